/*
 * Paints a club's banner: a coloured field with two stripes, a baseball at the left and, beside
 * it, a small city line above a large nickname. teamBanner takes the colours from a static table
 * keyed by the team's key and derives the city line from the same key. freeAgentBanner uses fixed
 * slate colours and fixed text. Both go through drawBanner, which paints in fixed 305×73 units and
 * scales the painter by `scale`. Each text line is set at the largest size, up to its own ceiling,
 * that fits the text area.
 */
#include "artwork/Pictures.h"

#include "schema/Teams.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace Pictures {

namespace {

// A club's colours: the field of the banner, the nickname, and the trim.
struct ClubColours {
    QColor field;
    QColor lettering;
    QColor trim;
};

// The table is built once, on the first call. Keys must match Team::key exactly; a key not in the
// table gets default-constructed colours from QHash::value.
const QHash<QString, ClubColours> &clubColours()
{
    const QColor white(255, 255, 255);
    const QColor black(20, 20, 20);
    static const QHash<QString, ClubColours> colours = {
        {"BALTIMORE", {{223, 70, 1}, black, white}},
        {"BOSTON", {{12, 35, 64}, {189, 48, 57}, white}},
        {"NEW YORK(A)", {{12, 35, 64}, white, {196, 206, 211}}},
        {"TAMPA BAY", {{0, 70, 135}, {0, 150, 80}, {115, 60, 150}}},
        {"TORONTO", {{19, 74, 142}, white, {232, 41, 28}}},
        {"CHICAGO(A)", {black, white, {196, 206, 212}}},
        {"CLEVELAND", {{0, 56, 93}, {227, 25, 55}, white}},
        {"DETROIT", {{12, 35, 64}, {250, 70, 22}, white}},
        {"KANSAS CITY", {{0, 70, 135}, white, {189, 155, 96}}},
        {"MINNESOTA", {{0, 43, 92}, {211, 17, 69}, white}},
        {"ANAHEIM", {{0, 50, 120}, {186, 0, 33}, white}},
        {"OAKLAND", {{0, 56, 49}, {239, 178, 30}, white}},
        {"SEATTLE", {{12, 44, 86}, {0, 128, 128}, {196, 206, 212}}},
        {"TEXAS", {{0, 50, 120}, {192, 17, 31}, white}},
        {"ATLANTA", {{19, 39, 79}, {206, 17, 65}, white}},
        {"FLORIDA", {{0, 163, 173}, black, {196, 206, 212}}},
        {"MONTREAL", {{0, 48, 135}, {200, 16, 46}, white}},
        {"NEW YORK(N)", {{0, 45, 114}, {252, 89, 16}, white}},
        {"PHILADELPHIA", {{232, 24, 40}, white, {40, 72, 152}}},
        {"CHICAGO(N)", {{14, 51, 134}, {204, 52, 51}, white}},
        {"CINCINNATI", {{198, 1, 31}, white, black}},
        {"HOUSTON", {{0, 45, 98}, {220, 160, 30}, white}},
        {"MILWAUKEE", {{10, 35, 80}, {182, 146, 46}, white}},
        {"PITTSBURGH", {black, {253, 184, 39}, white}},
        {"SAINT LOUIS", {{196, 30, 58}, white, {12, 35, 64}}},
        {"ARIZONA", {{90, 40, 110}, {0, 128, 128}, {184, 115, 51}}},
        {"COLORADO", {{51, 0, 111}, {196, 206, 212}, black}},
        {"LOS ANGELES", {{0, 90, 156}, white, {239, 62, 66}}},
        {"SAN DIEGO", {{0, 45, 98}, {240, 120, 0}, white}},
        {"SAN FRANCISCO", {black, {253, 90, 30}, {239, 209, 159}}},
    };
    return colours;
}

// What a banner says: a small line above (the city) and the name in large letters.
struct BannerText {
    QString line;
    QString name;
};

// A player without a club: silver on slate, the lettering of no club.
const ClubColours freeAgentColours = {{84, 92, 102}, {255, 255, 255}, {196, 206, 212}};

// "NEW YORK(A)" -> "NEW YORK", "SAINT LOUIS" -> "ST. LOUIS".
QString cityOf(const Team &team)
{
    QString city = team.key;
    city.remove("(A)").remove("(N)");
    // Only the five letters are replaced, so the space after them stays: "SAINT LOUIS" becomes
    // "ST." plus " LOUIS".
    if (city.startsWith("SAINT "))
        city.replace(0, 5, "ST.");
    return city;
}

// The largest size up to `largest` pixels at which the text fits the width.
QFont fitted(QFont font, const QString &text, int width, int largest)
{
    // Tries each size from `largest` downward and stops at the first one that fits, e.g. 34, 33, …
    // down to 20. If nothing fits, the font is left at 9 pixels, the last size tried. If `largest`
    // is 8 or less, the font keeps the size it came with.
    for (int size = largest; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

void drawBall(QPainter &painter, const QPoint &centre, int radius, const QColor &trim)
{
    painter.setPen(QPen(trim, 2));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawEllipse(centre, radius, radius);
    // The two seams, stitched in red.
    painter.setPen(QPen(QColor(200, 30, 30), 2));
    painter.setBrush(Qt::NoBrush);
    // With radius 22 at (36,36), the left box spans x 3..25 and the right box 47..69. Each arc, in
    // sixteenths of a degree, is the side of its ellipse that faces the ball's centre, so both
    // seams curve inward across the ball.
    const QRect left(centre.x() - radius - radius / 2, centre.y() - radius, radius, 2 * radius);
    const QRect right(centre.x() + radius / 2, centre.y() - radius, radius, 2 * radius);
    painter.drawArc(left, -60 * 16, 120 * 16);
    painter.drawArc(right, 120 * 16, 120 * 16);
}

QImage drawBanner(const BannerText &text, const ClubColours &colours, int scale)
{
    // Logical coordinates stay 305×73 at every scale because the painter is scaled below.
    QImage image(305 * scale, 73 * scale, QImage::Format_RGB32);
    image.fill(colours.field);
    QPainter painter(&image);
    if (scale != 1)
        painter.scale(scale, scale);

    // Trim stripes top and bottom, in the lettering colour edged with the trim.
    painter.fillRect(0, 3, 305, 4, colours.lettering);
    painter.fillRect(0, 66, 305, 4, colours.lettering);
    // The one-pixel trim lines (y 7 and 65) lie on the inner edges of the stripes (y 3..6 and
    // 66..69).
    painter.fillRect(0, 7, 305, 1, colours.trim);
    painter.fillRect(0, 65, 305, 1, colours.trim);
    drawBall(painter, QPoint(36, 36), 22, colours.trim);

    painter.setRenderHint(QPainter::TextAntialiasing);
    // The text area starts at x 68, right of the ball, which ends at 58. It lies between the trim
    // lines.
    const QRect textArea(68, 9, 230, 55);
    QFont cityFont("DejaVu Sans");
    cityFont.setStyleHint(QFont::SansSerif);
    cityFont.setBold(true);
    cityFont.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(fitted(cityFont, text.line, textArea.width(), 13));
    painter.setPen(colours.trim);
    painter.drawText(textArea.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text.line);

    QFont nicknameFont("DejaVu Serif");
    nicknameFont.setStyleHint(QFont::Serif);
    nicknameFont.setBold(true);
    nicknameFont.setItalic(true);
    painter.setFont(fitted(nicknameFont, text.name, textArea.width(), 34));
    painter.setPen(colours.lettering);
    // The nickname is centred in the area below the city line, y 23..63.
    painter.drawText(textArea.adjusted(0, 14, 0, 0), Qt::AlignCenter, text.name);
    return image;
}

}

QImage teamBanner(const Team &team, int scale)
{
    // The same key gives both the colours and the city line.
    return drawBanner({cityOf(team), team.nickname}, clubColours().value(team.key), scale);
}

QImage freeAgentBanner(int scale)
{
    return drawBanner({QStringLiteral("NO CLUB FOR 1998"), QString::fromLatin1(FreeAgentTeam)}, freeAgentColours,
                      scale);
}

}
