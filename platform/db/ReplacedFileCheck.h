#pragma once

#include <QString>

class TableConnection;

// Whether the file a connection has open is still the file at its path. A
// tool that replaced the table since it was opened leaves the program
// holding the old file, which SQLite then refuses to write as "attempt to
// write a readonly database"; the write is refused first, saying what
// happened and what to do.
namespace ReplacedFileCheck {

// A TWriteRefused when the file at `path` is no longer the one the
// connection has open.
void refuseIfReplaced(const TableConnection &connection, const QString &path);

}
