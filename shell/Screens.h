#pragma once

#include <QString>

class TForm;

// The screen registry: screens reach one another by instance name only.
namespace Screens {

// The screen of that instance name, or null when it is not part of the set.
TForm *find(const QString &instanceName);
// Shows the screen. A name that is not part of the set is a fault of the
// caller: a failure naming it, which the default failure handler shows.
void show(const QString &instanceName);

}
