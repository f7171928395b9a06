#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct TableDefinition;

// The rules a table's values follow where the screens depend on them: a
// text no longer than its field, a value in every field a screen keys on,
// position codes, team keys and banner names exactly as a screen matches
// them, and a team key only once. And the figures a season can have: no
// count below 0, innings in thirds, an average within 0 and 1, and no
// ratio that its own counts contradict. Import and check apply the same rules.
class ValueRules {
public:
    struct FieldProblem {
        int field;
        QString reason;
    };

    // banners: the team values that name an installed banner bitmap.
    ValueRules(const TableDefinition &table, QStringList banners);

    // What is wrong with a value of a field (by its index in the
    // definition); empty when nothing is.
    QString problem(int field, const QVariant &value) const;
    // What the values of one record, each sound on its own, contradict
    // among them: a ratio its own counts do not give. Values by field index;
    // a null value contradicts nothing.
    QVector<FieldProblem> recordProblems(const QVector<QVariant> &values) const;
    // What is wrong with the table as a whole once all its records are read.
    QString tableProblem(qint64 records) const;
    // For the table's key field: what is wrong when the value came before,
    // at `where` ("line 3"); the value is remembered with `where` otherwise.
    QString repeatedKey(const QVariant &value, const QString &where);
    int keyField() const { return m_keyField; }

private:
    // A ratio field and the fields of the counts it comes from, by index.
    struct RatioCheck {
        int ratio;
        QVector<int> numerator;   // summed
        int denominator;          // at-bats, or innings
        int rule;                 // in the table of ratio rules
        double tolerance;         // how far the stored ratio may be from the exact one
    };

    QString ratioProblem(const RatioCheck &check, const QVector<QVariant> &values) const;

    const TableDefinition &m_table;
    QVector<RatioCheck> m_ratios;
    QVector<QStringList> m_allowed;   // per field; empty: any value
    int m_keyField = -1;
    QHash<QString, QString> m_keysSeen;
};

// The team values with a banner bitmap in the install folder: the bitmaps'
// names, with "A's" for AS.bmp as the cards load it.
QStringList installedBanners(const QString &installFolder);
