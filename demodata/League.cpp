/*
 * Turns the capitalised names a Person stores into display forms, and answers two roster
 * questions: which clubs are new in 1998, and which positions a club fills every day.
 */
#include "demodata/League.h"

namespace {

// "KELLINGTON" -> "Kellington", "MCALLEN" stays plain: invented names need no
// special casing beyond the first letter of each word.
QString titleCase(const QString &capitals)
{
    QString text = capitals.toLower();
    bool wordStart = true;
    for (QChar &c : text) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        // An apostrophe keeps the word going, so "O'NEIL" becomes "O'neil", while a space or
        // hyphen starts a new capital.
        wordStart = !c.isLetter() && c != '\'';
    }
    return text;
}

}

QString Person::firstName() const { return titleCase(first); }
QString Person::lastName() const { return titleCase(last); }
QString Person::fullName() const { return firstName() + ' ' + lastName(); }
QString Person::lineupName() const { return first.left(1) + ". " + last; }

bool joinedIn1998(const Team &team)
{
    return team.key == "ARIZONA" || team.key == "TAMPA BAY";
}

QStringList startingPositions(const Team &team)
{
    QStringList positions = {"C", "1B", "2B", "3B", "SS", "OF", "OF", "OF"};
    if (team.league == Team::League::American)
        positions << "DH";
    return positions;
}
