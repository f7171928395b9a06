/*
 * Creates the QApplication with the program's names, runs the Draft Day window on the last draft
 * until it closes, and shows a critical message box when the window cannot start.
 */
#include "draftday/DraftDayApplication.h"

#include "draftday/DraftWindow.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

std::unique_ptr<QCoreApplication> DraftDayApplication::make(int &argc, char **argv)
{
    // The QApplication must exist before these setters and before any widget. make returns it so
    // that the caller owns its lifetime.
    auto application = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("quillomet"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillomet Draft Day"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillomet-draft"));
    return application;
}

int DraftDayApplication::run(const QString &installFolder)
{
    // The icon files installed beside the program's share folder (hicolor sizes).
    QIcon icon;
    const QDir icons(QDir(installFolder).filePath(QStringLiteral("../icons/hicolor")));
    // Each size folder under hicolor adds its PNG to the same icon, and Qt picks the size it
    // needs.
    for (const QString &size : icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        icon.addFile(icons.filePath(size + QStringLiteral("/apps/quillomet-draft.png")));
    QApplication::setWindowIcon(icon);
    DraftWindow window;
    window.show();
    window.openLastDraft();
    return QApplication::exec();
}

int DraftDayApplication::fail(const QString &reason)
{
    QMessageBox::critical(nullptr, QStringLiteral("Quillomet Draft Day"), reason);
    // The exit status the caller returns.
    return 1;
}
