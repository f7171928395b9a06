#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QTemporaryDir>

#include <memory>

// Files for the tests of a season of one's own: the demo season the build
// made, the hand-written fixtures, CSV files put together field by field,
// and runs of quillomet-tables itself.
namespace SeasonFiles {

QString installFolder();   // the build's share folder: the demo season and its banners
QString demoBaseball();
QByteArray fixture(const QString &name);
QString fixturePath(const QString &name);   // a file or folder among the fixtures

// One record of a CSV file: field name -> the field exactly as written in the file.
using Record = QMap<QString, QByteArray>;

// A CSV file of a table: the header names every field of the table (or
// those given), and each record leaves the fields it does not name empty.
QByteArray csv(const QString &table, const QList<Record> &records, const QStringList &header = {});
// A field of CSV text as the tool's own reader gives it.
struct CsvField {
    QByteArray bytes;   // without its quotes
    bool quoted = false;
};
// The records of CSV text, read with the tool's own reader.
QList<QList<CsvField>> readCsv(const QByteArray &text);

// A valid hitter record, with the given fields changed.
Record hitter(const Record &changes = {});
// A fixture naming some fields of its table, widened to all of them.
QByteArray widened(const QString &table, const QByteArray &partialCsv);

// The first column of the first row a query gives on a table file; none when it gives no row.
QVariant firstValue(const QString &path, const QString &sql);

void write(const QString &path, const QByteArray &bytes);
QByteArray read(const QString &path);
// Every file in a folder, hidden ones too, with its bytes; the lock file
// left out.
QMap<QString, QByteArray> contents(const QString &folder);
void copyFolder(const QString &from, const QString &to);

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};
// The environment of a run of quillomet-tables: this one, with
// $XDG_DATA_HOME at dataHome.
QProcessEnvironment toolEnvironment(const QString &dataHome);
// Runs quillomet-tables with $XDG_DATA_HOME at dataHome, or in the given environment.
ToolRun runTool(const QStringList &arguments, const QString &dataHome);
ToolRun runTool(const QStringList &arguments, const QProcessEnvironment &environment);
// The program itself, for a test that starts it.
QString toolProgram();

// A test's scratch folder, made anew for each test function: a copy of the
// demo season to work on, and the $XDG_DATA_HOME of the tool runs.
struct ScratchSeason {
    std::unique_ptr<QTemporaryDir> scratch;
    QString dataHome;   // $XDG_DATA_HOME of the tool runs
    QString work;       // a copy of the demo season

    QString path(const QString &name) const { return scratch->filePath(name); }
    void makeScratch();
};

}
