#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

// quillomet-draft started without a command: the Draft Day window.
namespace DraftDayApplication {

std::unique_ptr<QCoreApplication> make(int &argc, char **argv);
// Shows the window on the draft the user had open last, and runs until it closes.
int run(const QString &installFolder);
// Says why the window cannot open; the exit status.
int fail(const QString &reason);

}
