/*
 * Draws the desktop icons: a baseball on a rounded grass square, and a second version with a gold
 * dollar coin on top. Both are drawn antialiased on a 256-unit canvas that is scaled to the
 * requested pixel size. drawSeam paints each red seam and, when the icon is detailed, its
 * stitches. Below 32 pixels the infield and the stitches are left out and the ball's outline is
 * drawn thicker. writeProgramIcons saves both icons as PNG for every build icon size in the
 * hicolor folder layout.
 */
#include "artwork/Pictures.h"

#include "platform/Failure.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {

namespace {

const QColor grass(0, 123, 0);
const QColor grassEdge(0, 64, 0);
const QColor infield(222, 184, 135);
const QColor leather(250, 250, 244);
const QColor leatherShade(190, 190, 180);
const QColor seam(200, 16, 32);

// One seam of the ball: a curve near the edge with stitches across it.
void drawSeam(QPainter &painter, bool left, bool stitches)
{
    // side mirrors the curve about the centre line x 128: -1 gives the left seam, +1 the right.
    const double side = left ? -1 : 1;
    QPainterPath path;
    path.moveTo(128 + side * 40, 66);
    // The ends lie 40 units off centre at y 66 and y 190, inside the ball of radius 70 around
    // (128,128); the control points pull the middle in to 12 units off centre.
    path.cubicTo(128 + side * 12, 100, 128 + side * 12, 156, 128 + side * 40, 190);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(seam, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(path);
    if (!stitches)
        return;
    painter.setPen(QPen(seam, 5, Qt::SolidLine, Qt::RoundCap));
    // t takes 0.1, 0.26, 0.42, 0.58, 0.74 and 0.9: six stitches along the curve, keeping clear of
    // both ends.
    for (double t = 0.1; t < 0.95; t += 0.16) {
        const QPointF at = path.pointAtPercent(t);
        const double angle = path.angleAtPercent(t);
        // Each stitch is an 11-unit tick across the seam, turned 25 degrees off the perpendicular,
        // and the other way on the opposite seam.
        QLineF tick = QLineF::fromPolar(11, angle + 90 + side * 25);
        // fromPolar starts the line at the origin; shifting it by at minus its centre puts the
        // middle of the tick on the curve.
        tick.translate(at - tick.center());
        painter.drawLine(tick);
    }
}

}

QImage programIcon(int size)
{
    // Premultiplied ARGB filled with transparent leaves the corners outside the rounded square
    // see-through.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256-unit square; small sizes leave out the fine detail.
    painter.scale(size / 256.0, size / 256.0);
    // For example, a 16-pixel icon is drawn without the infield and stitches.
    const bool detailed = size >= 32;

    painter.setPen(QPen(grassEdge, 8));
    painter.setBrush(grass);
    // The square is inset by 8 so the 8-wide edge pen, half of which falls outside the path, stays
    // on the canvas.
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    if (detailed) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(infield);
        painter.drawPolygon(QPolygonF({{128, 34}, {222, 128}, {128, 222}, {34, 128}}));
    }

    // A 10-unit outline is still about 0.6 of a pixel at 16 pixels (10 * 16 / 256).
    painter.setPen(QPen(leatherShade, detailed ? 4 : 10));
    painter.setBrush(leather);
    painter.drawEllipse(QPointF(128, 128), 70, 70);
    drawSeam(painter, true, detailed);
    drawSeam(painter, false, detailed);
    return image;
}

QImage draftDayIcon(int size)
{
    // Starts from the finished program icon, so the coin is painted over the ball and the grass.
    QImage image = programIcon(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    // A gold coin over the ball's lower right: the auction's dollars.
    painter.setPen(QPen(QColor(120, 84, 0), 8));
    painter.setBrush(QColor(244, 196, 48));
    // The coin has radius 62 at (184,184) and reaches 246 units, just inside the 256-unit canvas.
    painter.drawEllipse(QPointF(184, 184), 62, 62);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(92);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(120, 84, 0));
    // The text box from 122 to 246 is the coin's bounding square, so AlignCenter puts the dollar
    // sign at the coin's centre.
    painter.drawText(QRectF(122, 122, 124, 124), Qt::AlignCenter, QStringLiteral("$"));
    return image;
}

void writeProgramIcons(const QString &hicolorFolder)
{
    // Each file name is paired with the function that draws it; every size gets both files.
    const std::pair<const char *, QImage (*)(int)> icons[] = {{"quillomet.png", programIcon},
                                                              {"quillomet-draft.png", draftDayIcon}};
    // The sizes come from the build; WindowIcon reads the same list back and loads only the files
    // up to 64 pixels.
    for (const int size : {QUILLOMET_ICON_SIZES}) {
        const QString folder = QDir(hicolorFolder).filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder))
            throw Failure(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(folder)));
        for (const auto &[name, draw] : icons) {
            const QString path = QDir(folder).filePath(name);
            // Saved as full-colour PNG so the transparent corners survive, unlike the 256-colour
            // bitmaps.
            if (!draw(size).save(path, "PNG"))
                throw Failure(QStringLiteral("Cannot write file %1").arg(QDir::toNativeSeparators(path)));
        }
    }
}

}
