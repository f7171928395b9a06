// The floor for the program's start-up: the least a Qt Widgets program does
// to show the main menu's stadium picture in a maximized window. The program
// is measured against it (bench/startup.py).
#include "platform/forms/QuitAfterFirstPaint.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window;
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setPixmap(
        QPixmap(QDir(QApplication::applicationDirPath()).filePath("../share/quillomet/pictures/stadium.bmp")));
    QuitAfterFirstPaint::watchIfAsked(&window);
    window.showMaximized();
    return QApplication::exec();
}
