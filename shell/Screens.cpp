/*
 * Looks screens up by instance name in the application's form set and shows them, turning a failed
 * lookup in show into a Failure that carries the name.
 */
#include "shell/Screens.h"

#include "platform/Failure.h"
#include "platform/forms/Application.h"
#include "platform/forms/TForm.h"

TForm *Screens::find(const QString &instanceName) { return Application::instance().form(instanceName); }

void Screens::show(const QString &instanceName)
{
    TForm *form = find(instanceName);
    if (!form)
        throw Failure(QStringLiteral("There is no screen named \"%1\".").arg(instanceName));
    form->Show();
}
