#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

struct Team;

// The program's artwork, drawn with QPainter and saved as 256-colour
// Windows bitmaps. The files are build outputs, written by the demo-data tool.
// Each picture is drawn once more at twice the size for screens with two
// device pixels to a logical one, as "name@2x.bmp" beside "name.bmp".
namespace Pictures {

// 450 x 40: "Quillomet" in pale yellow bold serif on green, framed in black.
QImage titleBanner(int scale = 1);
// 500 x 350: the ballpark seen from high behind home plate; the main menu
// sets its position buttons on the spots where each position plays.
QImage stadium(int scale = 1);
// 268 x 234: the field under the games-by-position diagram of the cards.
QImage fieldPicture(int scale = 1);
// 305 x 73: the club's city and nickname in its colours.
QImage teamBanner(const Team &team, int scale = 1);
// 305 x 73: the banner of a player without a club for 1998, drawn as a club's.
QImage freeAgentBanner(int scale = 1);

// The program's icon, size x size with a transparent corner: a baseball on
// a rounded square of grass.
QImage programIcon(int size);
// Draft Day's icon: the same with a gold dollar coin over it.
QImage draftDayIcon(int size);

// The name of a club's banner file, without ".bmp": the nickname, "A's" -> "AS".
QString bannerName(const QString &nickname);

// <installFolder>/pictures/title.bmp, stadium.bmp and field.bmp, each with
// its double-size version.
void writePictures(const QString &installFolder);
// One banner per club and the free agents' banner, each with its
// double-size version, in the install folder itself; the file names written.
QStringList writeTeamBanners(const QString &installFolder);
// The icon in the sizes of the desktop icon theme:
// <hicolorFolder>/<n>x<n>/apps/quillomet.png and quillomet-draft.png, n in
// the build's icon sizes.
void writeProgramIcons(const QString &hicolorFolder);

}
