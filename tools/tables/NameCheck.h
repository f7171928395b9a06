#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Warns about names the team and list screens show that no player card
// holds: a lineup card or a list still naming players of another season.
// Nothing a screen fails on, so `check` only warns.
//
// A list's player is found by his first and last name; a lineup name
// ("R. Johnson") by a player's last name, alone or after his first name
// or its initial. Letter case and the composition of accents are ignored.
class NameCheck {
public:
    // The file of a table in use, by its file name ("BTRMAST.DB").
    using TableLocator = std::function<QString(const QString &fileName)>;

    explicit NameCheck(TableLocator locateTable);

    // "warning: FILE: WHERE: 'NAME' is no player of BTRMAST or PITMAST";
    // none when a table cannot be read, which check reports as a problem.
    QStringList warnings() const;

private:
    TableLocator m_locateTable;
};
