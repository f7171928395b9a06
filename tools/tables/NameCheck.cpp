/*
 * Warns about names on the team and list tables that match no player of the two master tables.
 * warnings first reads every first and last name of BTRMAST and PITMAST into Players, folded for
 * comparison. It then checks each filled lineup, rotation and closer field of TEAMPLAT against the
 * lineup forms, and each row of five list tables against full names. If any table read throws
 * Failure, the result is empty.
 */
#include "tools/tables/NameCheck.h"

#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "tools/tables/CsvValues.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// The end of every warning line, after the quoted name.
const char *const noPlayer = "is no player of BTRMAST or PITMAST";

QString folded(const QString &name)
{
    // Composes accents (NFC), collapses runs of whitespace and trims, then folds case. A
    // decomposed and a composed accent, or a doubled space, therefore compare equal.
    return name.normalized(QString::NormalizationForm_C).simplified().toCaseFolded();
}

// Each record's values of the given fields, read to the end.
QVector<QStringList> records(const QString &path, const QStringList &fields)
{
    const TableConnection table(path, TableConnection::Mode::ReadOnly);
    QStringList columns;
    for (const QString &field : fields)
        columns << table.column(field);
    QSqlQuery query = table.prepare(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(", "), table.table()));
    table.exec(query);
    QVector<QStringList> rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < fields.size(); ++i)
            row << query.value(i).toString();
        rows << row;
    }
    query.finish();
    return rows;
}

// The names of the players of both master tables, in every form a screen may show.
struct Players {
    QSet<QString> fullNames;     // "first last"
    QSet<QString> lineupNames;   // "last", "f. last", "first last"

    // With no first name, full folds " last" and simplified drops the leading space, so the last
    // name alone still counts as a full name.
    void add(const QString &first, const QString &last)
    {
        const QString full = folded(first + ' ' + last);
        fullNames.insert(full);
        lineupNames << full << folded(last) << folded(first.left(1) + ". " + last);
    }
};

}

NameCheck::NameCheck(TableLocator locateTable) : m_locateTable(std::move(locateTable)) {}

QStringList NameCheck::warnings() const
{
    try {
        Players players;
        // The two master tables spell their last-name field differently, so each is read with its
        // own.
        for (const auto &[file, lastName] :
             {std::pair("BTRMAST.DB", "LST_NM_97"), std::pair("PITMAST.DB", "LAST_NM_97")})
            for (const QStringList &row : records(m_locateTable(file), {"FRST_NM_97", lastName}))
                players.add(row[0], row[1]);

        QStringList warnings;
        const auto warn = [&](const QString &file, const QString &where, const QString &name) {
            warnings << QStringLiteral("warning: %1: %2: %3 %4").arg(file, where, CsvValues::quoted(name), noPlayer);
        };

        // Nine batting slots, then SP1 to SP5, then Closer. In each row read below, Team sits at
        // index 0, so a field's value is at its index plus one.
        QStringList lineupFields = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
        for (int slot = 1; slot <= 5; ++slot)
            lineupFields << "SP" + QString::number(slot);
        lineupFields << "Closer";
        const QString teams = m_locateTable("TEAMPLAT.DB");
        for (const QStringList &row : records(teams, QStringList{"Team"} + lineupFields))
            for (int field = 0; field < lineupFields.size(); ++field)
                if (const QString &name = row[field + 1];
                    !name.trimmed().isEmpty() && !players.lineupNames.contains(folded(name)))
                    warn(teams, row[0] + ": " + lineupFields[field], name);

        for (const char *list : {"TOP98.DB", "PROSPECT.DB", "PITPROS.DB", "BREAKOUT.DB", "BREAKPIT.DB"}) {
            const QString path = m_locateTable(list);
            int rowNumber = 0;
            // Row numbers start at 1 and follow the order the SELECT returns.
            for (const QStringList &row : records(path, {"First Name", "Last Name"})) {
                ++rowNumber;
                // Trimmed for the message so a missing first name does not leave a leading space;
                // the lookup folds the untrimmed name, and folded trims it anyway.
                const QString name = (row[0] + ' ' + row[1]).trimmed();
                if (!players.fullNames.contains(folded(row[0] + ' ' + row[1])))
                    warn(path, QStringLiteral("row %1").arg(rowNumber), name);
            }
        }
        return warnings;
    } catch (const Failure &) {
        return {};
    }
}
