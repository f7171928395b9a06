#include "app/Startup.h"

#include "shell/InstallFolder.h"
#include "app/ScreenSet.h"
#include "platform/forms/Application.h"
#include "platform/forms/EndSignals.h"
#include "platform/forms/Look.h"
#include "platform/forms/QuitAfterFirstPaint.h"
#include "platform/forms/TForm.h"
#include "platform/Failure.h"
#include "platform/db/UserTables.h"

#include <QApplication>
#include <QEvent>

namespace {

// The tables of this run; false, with the message shown, when the program
// cannot go on (a missing data folder, an import under way).
bool openTables(Application &application, const QString &dataFolder)
{
    try {
        const QString readOnly = UserTables::openDatabase(InstallFolder::path(), dataFolder);
        if (!readOnly.isEmpty())
            application.showMessage(readOnly + "\n\nQuillomet runs read-only: changes to the team breakdowns are "
                                               "not saved.");
        return true;
    } catch (const Failure &failure) {
        application.showMessage(failure.text());
        return false;
    }
}

}

bool Startup::begin(const QString &installFolder, const QString &dataFolder)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Look::installFonts();
    InstallFolder::setPath(installFolder);

    Application &application = Application::instance();
    EndSignals::install([&application] { application.endProgram(); });
    if (!openTables(application, dataFolder))
        return false;
    const QString failure = createScreenSet();
    if (!failure.isEmpty()) {
        application.showMessage(failure);
        return false;
    }
    // Qt would polish each new widget in the event loop's first pass; a
    // window is polished with all its children when it is first shown, so
    // the screens built hidden are left until then.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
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
