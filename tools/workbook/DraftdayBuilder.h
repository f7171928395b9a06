#pragma once

#include "tools/workbook/Biff5Workbook.h"

#include <QString>

#include <functional>

// Builds the workbook "Draftday.xls" from the two player tables of the
// database `Baseball` in an install folder: one sheet per position, each with
// the players of the American League, then those of the National League, then
// those without a club, in last-name order, their 1997 and 1996 statistics in
// columns made for sorting; then the sheets of 1998 values (ValueSheets).
class DraftdayBuilder {
public:
    static constexpr const char *FileName = "Draftday.xls";

    // The file of a table ("BTRMAST.DB") to read.
    using TableLocator = std::function<QString(const QString &fileName)>;

    // From the tables in <installFolder>/Baseball.
    explicit DraftdayBuilder(QString installFolder);
    // From the tables wherever they are in use.
    explicit DraftdayBuilder(TableLocator locateTable);

    // Fails with the table's path and the database's message when a table
    // cannot be read.
    Biff5Workbook build() const;

private:
    TableLocator m_locateTable;
};
