/*
 * Draws the title banner and the field picture with QPainter, and saves them along with the
 * stadium and team banners as 256-colour BMP files. Each drawing function takes a scale, makes an
 * image that many times larger and scales the painter, so every coordinate stays in 1x pixels. The
 * @2x file is therefore the same picture drawn sharper, not an enlargement. Both writers create
 * their folder first, and any folder or file that cannot be written throws Failure naming its
 * native path.
 */
#include "artwork/Pictures.h"

#include "artwork/IndexedImage.h"
#include "schema/Teams.h"
#include "platform/Failure.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <functional>

namespace Pictures {

namespace {

const QColor titleGreen(0, 123, 0);
const QColor titleYellow(255, 255, 189);
const QColor titleShadow(0, 64, 0);

const QColor fieldGreen(0, 128, 0);
const QColor fieldDirt(128, 0, 0);

void save(const QImage &image, const QString &path)
{
    // The image is reduced to an 8-bit palette first; a false result from save throws, so a
    // missing file cannot pass unnoticed.
    if (!toIndexed8(image).save(path, "BMP"))
        throw Failure(QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(path)));
}

// The picture as "<name>.bmp" and its double-size version beside it as
// "<name>@2x.bmp", the name the picture box looks for on a dense screen.
void saveBothSizes(const std::function<QImage(int scale)> &draw, const QString &folder, const QString &name)
{
    // Both files come from the same draw function, called at scale 1 and then at scale 2.
    save(draw(1), QDir(folder).filePath(name + ".bmp"));
    save(draw(2), QDir(folder).filePath(name + "@2x.bmp"));
}

void makeFolder(const QString &folder)
{
    // mkpath also returns true for a folder that already exists, so writing over an existing
    // install folder works.
    if (!QDir().mkpath(folder))
        throw Failure(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(folder)));
}

}

QImage titleBanner(int scale)
{
    // 450x40 times scale in device pixels; everything below is drawn in 1x coordinates through
    // painter.scale.
    QImage image(450 * scale, 40 * scale, QImage::Format_RGB32);
    image.fill(titleGreen);
    QPainter painter(&image);
    if (scale != 1)
        painter.scale(scale, scale);
    // The serif style hint lets Qt fall back to another serif face when DejaVu Serif is absent; 30
    // pixels fills most of the 40-pixel height.
    QFont font("DejaVu Serif");
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(30);
    painter.setFont(font);
    const QRect area(0, 0, 450, 40);
    painter.setPen(titleShadow);
    // The shadow is the same text two pixels right and down, drawn first so the yellow text covers
    // it except along its lower-right edge.
    painter.drawText(area.translated(2, 2), Qt::AlignCenter, "Quillomet");
    painter.setPen(titleYellow);
    painter.drawText(area, Qt::AlignCenter, "Quillomet");
    // A two-pixel black frame.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Four filled bars: top at y 0, bottom at y 38, left at x 0 and right at x 448, all inside the
    // 450x40 area.
    painter.drawRect(0, 0, 450, 2);
    painter.drawRect(0, 38, 450, 2);
    painter.drawRect(0, 0, 2, 40);
    painter.drawRect(448, 0, 2, 40);
    return image;
}

QImage fieldPicture(int scale)
{
    QImage image(268 * scale, 234 * scale, QImage::Format_RGB32);
    image.fill(fieldGreen);
    QPainter painter(&image);
    if (scale != 1)
        painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);

    const QPoint home(135, 189);
    const QPoint first(177, 147);
    const QPoint second(135, 111);
    const QPoint third(93, 147);

    // The fan of infield dirt between the foul lines, and the grass inside the base paths.
    constexpr int dirtRadius = 104;
    painter.setBrush(fieldDirt);
    // Angles are in sixteenths of a degree, so 45*16 to 45*16 + 90*16 is the quarter circle from
    // 45 to 135 degrees: the fan pointing straight up from home, radius 104.
    painter.drawPie(QRect(home.x() - dirtRadius, home.y() - dirtRadius, 2 * dirtRadius, 2 * dirtRadius), 45 * 16,
                    90 * 16);
    painter.setBrush(fieldGreen);
    // Each corner is inset 8 or 9 pixels from home or a base, so dirt base paths show around the
    // grass.
    painter.drawPolygon(
        QPolygon({home + QPoint(0, -9), first + QPoint(-8, 0), second + QPoint(0, 8), third + QPoint(8, 0)}));

    // The circle around home plate and the mound.
    painter.setBrush(fieldDirt);
    painter.drawEllipse(home, 13, 13);
    // The mound at y 150 sits between home at y 189 and second base at y 111.
    painter.drawEllipse(QPoint(135, 150), 6, 6);

    // Foul lines from home plate to the edges, about a quarter of the way down.
    painter.setPen(QPen(Qt::white, 2));
    // Both lines run at 45 degrees. From home (135,189) the left line meets x 0 at y 189 - 135 =
    // 54, and the right line meets x 267 at y 189 - 132 = 57.
    painter.drawLine(home, QPoint(0, home.y() - home.x()));
    painter.drawLine(home, QPoint(267, home.y() - (267 - home.x())));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPoint &base : {first, second, third})
        painter.drawRect(base.x() - 3, base.y() - 3, 6, 6);
    // A five-sided plate: a flat top at y -4, sides down to y 1, and a point at y 4 facing the
    // viewer.
    painter.drawPolygon(QPolygon({home + QPoint(-4, -4), home + QPoint(4, -4), home + QPoint(4, 1), home + QPoint(0, 4),
                                  home + QPoint(-4, 1)}));
    return image;
}

QString bannerName(const QString &nickname)
{
    // Only "A's" is changed, to a name without the apostrophe; every other nickname becomes the
    // file name as it is.
    return nickname == "A's" ? QStringLiteral("AS") : nickname;
}

void writePictures(const QString &installFolder)
{
    const QString folder = QDir(installFolder).filePath("pictures");
    makeFolder(folder);
    saveBothSizes(titleBanner, folder, "title");
    saveBothSizes(stadium, folder, "stadium");
    saveBothSizes(fieldPicture, folder, "field");
}

QStringList writeTeamBanners(const QString &installFolder)
{
    // Team banners go into the install folder itself, not its pictures subfolder.
    makeFolder(installFolder);
    QStringList written;
    // Each call adds two names to the list, so N clubs plus the free agents give 2N + 2 file
    // names.
    const auto write = [&](const QString &name, const std::function<QImage(int scale)> &draw) {
        saveBothSizes(draw, installFolder, name);
        written << name + ".bmp" << name + "@2x.bmp";
    };
    for (const Team &team : allTeams())
        write(bannerName(team.nickname), [&team](int scale) { return teamBanner(team, scale); });
    // The free agents' banner is named after FreeAgentTeam, converted from Latin-1.
    write(QString::fromLatin1(FreeAgentTeam), freeAgentBanner);
    return written;
}

}
