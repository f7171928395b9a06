#pragma once

#include <QString>
#include <QStringList>

// Where the user's drafts are: one file a draft, named after it, in
// drafts/ of the user's data folder ($XDG_DATA_HOME/quillomet/drafts/),
// never in the install folder, whatever tables are in use.
namespace DraftFolder {

QString path();   // ends with '/'
// Creates the folder when it is not there; a failure naming it otherwise.
void make();

// The drafts there, by name, in alphabetical order.
QStringList names();
// The file of a draft of that name.
QString fileOf(const QString &name);
// Why a name cannot name a draft file (empty, a path, a hidden file, too
// long); empty when it can.
QString nameProblem(const QString &name);

// Renames or deletes a draft that no program has open; a failure saying
// why otherwise. A draft's unsaved log goes with it.
void rename(const QString &name, const QString &newName);
void remove(const QString &name);

}
