#pragma once

#include <QString>
#include <QStringList>

struct TableDefinition;

// Checks a table file as the screens use it: that it opens, that SQLite
// finds it sound, that it has every field of its definition with the
// declared type, the index the cards step on, a unique team key, and values
// that follow the rules an import applies. Each problem names the file.
class TableCheck {
public:
    static constexpr int MaxValueProblems = 20;

    // banners: the team values with an installed banner bitmap.
    explicit TableCheck(QStringList banners);

    QStringList check(const TableDefinition &table, const QString &path) const;

private:
    QStringList m_banners;
};
