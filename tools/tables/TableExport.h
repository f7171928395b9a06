#pragma once

#include <QString>

// Writes a table file as a CSV file: UTF-8, a header row of the table's
// field names in its order, then one record per row in the table's own
// order, quoted as RFC 4180 asks. The file appears whole or not at all.
// Throws a Failure naming the file that could not be read or written.
void exportTable(const QString &tablePath, const QString &csvPath);
