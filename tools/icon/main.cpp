// quillomet-icon <hicolorFolder>: writes the program's icon into the
// desktop icon theme's folders, <hicolorFolder>/<n>x<n>/apps/quillomet.png.

#include "artwork/Pictures.h"
#include "tools/DrawingTool.h"

int main(int argc, char *argv[])
{
    return runDrawingTool(argc, argv, "quillomet-icon <hicolorFolder>", 1, 1,
                          [](const QStringList &arguments) { Pictures::writeProgramIcons(arguments.at(0)); });
}
