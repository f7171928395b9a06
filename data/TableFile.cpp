#include "data/TableFile.h"

#include <QDir>
#include <QFileInfo>

TableFile::TableFile(const QString &folder, const QString &fileName, const QVector<QPair<QString, QString>> &columns)
    : m_connection(QDir(folder).filePath(fileName), TableConnection::Mode::Create)
{
    // The file is written once from scratch: a crash leaves a file that the
    // next run replaces anyway, so no journal is needed.
    m_connection.run(QStringLiteral("PRAGMA journal_mode = OFF"));
    m_connection.run(QStringLiteral("PRAGMA synchronous = OFF"));
    m_connection.createTable(QFileInfo(fileName).completeBaseName(), columns);

    QStringList names;
    for (const auto &[name, type] : columns) {
        names << m_connection.column(name);
        // Named placeholders: Qt binds them without formatting a name for every value.
        m_placeholders << ":v" + QString::number(m_placeholders.size());
    }
    m_connection.begin();
    m_insert.emplace(m_connection.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(m_connection.table(), names.join(", "), m_placeholders.join(", "))));
}

TableFile::~TableFile() = default;

void TableFile::append(const QVector<QVariant> &values)
{
    // Binding costs more than inserting; a value already bound from the row
    // before (a NULL season, a zero, the same club) stays bound.
    const bool firstRow = m_bound.isEmpty();
    m_bound.resize(values.size());
    for (int index = 0; index < values.size(); ++index) {
        const QVariant &value = values[index];
        QVariant &bound = m_bound[index];
        if (firstRow || bound.metaType() != value.metaType() || bound.isNull() != value.isNull() || bound != value) {
            m_insert->bindValue(m_placeholders[index], value);
            bound = value;
        }
    }
    m_connection.exec(*m_insert);
}

void TableFile::addIndex(const QString &name, const QStringList &columns)
{
    // The cards read names ignoring letter case: the index has their collation.
    QStringList quoted;
    for (const QString &column : columns)
        quoted << m_connection.column(column) + " COLLATE NOCASE";
    m_connection.run(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                         .arg(TableConnection::quote(name), m_connection.table(), quoted.join(", ")));
}

void TableFile::finish()
{
    m_insert.reset();
    m_connection.commit();
}
