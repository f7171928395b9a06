#pragma once

#include <QStringList>
#include <QVariantList>

#include <memory>

class TestInstall;
class TTable;

// "HITTERS.DB": a dozen hitters stored out of last-name order, with the
// positions the record filter is tried on, opened as the player cards open
// their table.
namespace HitterTable {

extern const QStringList columns;
extern const QList<QVariantList> rows;

void create(const TestInstall &install, const QList<QVariantList> &records = rows);

// The table in last-name, first-name order, read-only; while filtered it
// accepts the hitters whose position is the whole of `code`, as `code` reads
// when the filter asks. With declareMatch the table is told so, as the cards
// tell theirs.
std::unique_ptr<TTable> open(const QString &code, bool declareMatch = false);

QString lastName(const TTable &table);
QString fullName(const TTable &table);   // "TED MOORE"; empty on an empty view

}
