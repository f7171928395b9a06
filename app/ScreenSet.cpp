/*
 * Builds every screen in a fixed order and hands each one to the Application singleton. Each table
 * entry is a factory called exactly once; listReport(name) supplies the factories for the named
 * list reports. A Failure thrown while any screen is built destroys every form added so far and
 * returns the failure's text. The caller therefore gets either a complete set with an empty
 * string, or no forms with a message.
 */
#include "app/ScreenSet.h"

#include "platform/Failure.h"
#include "platform/forms/Application.h"
#include "screens/cards/Tsecbase.h"
#include "screens/cards/Tstarters.h"
#include "screens/menu/TMMenu.h"
#include "screens/reports/ListReport.h"
#include "screens/reports/TMoves.h"
#include "screens/reports/TSheet.h"
#include "screens/reports/TextScreen.h"
#include "screens/teams/TForm2.h"
#include "screens/teams/TTeammenu.h"

#include <functional>
#include <memory>

namespace {

// The screens in the order they are created; the first is the main screen.
const std::function<std::unique_ptr<TForm>()> screenFactories[] = {
    [] { return std::make_unique<TMMenu>(); },
    [] { return std::make_unique<Tsecbase>(); },
    [] { return std::make_unique<Tstarters>(); },
    [] { return std::make_unique<TForm2>(); },
    listReport("tp98"),
    listReport("Prospec"),
    [] { return std::make_unique<TForm3>(); },
    listReport("Breakbat"),
    listReport("Breakpit"),
    [] { return std::make_unique<TAbout>(); },
    [] { return std::make_unique<TAbpros>(); },
    [] { return std::make_unique<TForm5>(); },
    [] { return std::make_unique<TMoves>(); },
    [] { return std::make_unique<TSheet>(); },
    listReport("pitpros"),
    [] { return std::make_unique<THelp>(); },
    [] { return std::make_unique<TTeammenu>(); },
};

} // namespace

QString createScreenSet()
{
    Application &application = Application::instance();
    for (const auto &create : screenFactories) {
        try {
            application.addForm(create());
        } catch (const Failure &failure) {
            // All or nothing: no partial set of forms stays behind for mainForm() to show.
            application.destroyForms();
            return failure.text();
        }
    }
    // The empty string is the success signal that Startup::begin tests with isEmpty().
    return QString();
}
