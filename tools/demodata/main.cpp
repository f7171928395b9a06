// quillomet-demodata <installFolder> [<bannerList>]: writes the demo
// database into <installFolder>/Baseball, the team banners into
// <installFolder> and the pictures into <installFolder>/pictures. The names
// of the banner files, one a line, go to bannerList: the install rules read
// it, as the set of banners follows from the data.

#include "assets/Pictures.h"
#include "data/DemoData.h"
#include "platform/Failure.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

void writeLines(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write((lines.join('\n') + '\n').toUtf8());
    if (!file.commit())
        throw Failure(QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

}

int main(int argc, char *argv[])
{
    // The tool draws pictures but never shows a window: it runs without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        err << "usage: quillomet-demodata <installFolder> [<bannerList>]\n";
        return 2;
    }
    const QString installFolder = arguments.at(1);
    try {
        DemoData::writeDatabase(QDir(installFolder).filePath("Baseball"));
        const QStringList banners = Pictures::writeTeamBanners(installFolder);
        Pictures::writePictures(installFolder);
        if (arguments.size() == 3)
            writeLines(arguments.at(2), banners);
    } catch (const Failure &failure) {
        err << failure.text() << '\n';
        return 1;
    }
    return 0;
}
