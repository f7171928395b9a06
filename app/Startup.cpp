#include "app/Startup.h"

#include "shell/DataFolders.h"
#include "shell/InstallFolder.h"
#include "app/ScreenSet.h"
#include "platform/forms/Application.h"
#include "platform/forms/EndSignals.h"
#include "platform/forms/Look.h"
#include "platform/forms/QuitAfterFirstPaint.h"
#include "platform/forms/TForm.h"

#include <QApplication>

bool Startup::begin(const QString &installFolder, const QString &dataFolder)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Look::installFontSubstitutions();
    InstallFolder::setPath(installFolder);

    Application &application = Application::instance();
    EndSignals::install([&application] { application.endProgram(); });
    const QString readOnly = DataFolders::openDatabase(InstallFolder::path(), dataFolder);
    if (!readOnly.isEmpty())
        application.showMessage(readOnly);
    const QString failure = createScreenSet();
    if (!failure.isEmpty()) {
        application.showMessage(failure);
        return false;
    }
    application.show(application.mainForm());
    return true;
}

int Startup::run(const QString &installFolder, const QString &dataFolder)
{
    if (!begin(installFolder, dataFolder))
        return 1;
    QuitAfterFirstPaint::watchIfAsked(Application::instance().mainForm());
    const int status = QApplication::exec();
    Application::instance().destroyForms();
    return status;
}
