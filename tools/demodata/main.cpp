// quillomet-demodata <installFolder> [<bannerList>]: writes the demo
// database into <installFolder>/Baseball, the team banners into
// <installFolder> and the pictures into <installFolder>/pictures. The names
// of the banner files, one a line, go to bannerList: the install rules read
// it, as the set of banners follows from the data.

#include "artwork/Pictures.h"
#include "demodata/DemoData.h"
#include "platform/Failure.h"
#include "tools/DrawingTool.h"

#include <QDir>
#include <QSaveFile>

namespace {

void writeLines(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write((lines.join('\n') + '\n').toUtf8());
    if (!file.commit())
        throw Failure(
            QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

}

int main(int argc, char *argv[])
{
    return runDrawingTool(argc, argv, "quillomet-demodata <installFolder> [<bannerList>]", 1, 2,
                          [](const QStringList &arguments) {
                              const QString &installFolder = arguments.at(0);
                              DemoData::writeDatabase(QDir(installFolder).filePath("Baseball"));
                              const QStringList banners = Pictures::writeTeamBanners(installFolder);
                              Pictures::writePictures(installFolder);
                              if (arguments.size() == 2)
                                  writeLines(arguments.at(1), banners);
                          });
}
