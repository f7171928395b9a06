/*
 * Tests the BIFF5 workbook writer, the compound file around it and the Draftday builder by writing
 * real files. The files are then read back with an independent Python reader (xlrd), started
 * through QProcess, whose JSON output SheetReadBack wraps. initTestCase probes for the reader and
 * writes a small fixture season into a scratch folder. It then builds the Draftday workbook once,
 * so the draftday tests share one read-back in m_draftday. Tests that need the reader skip through
 * REQUIRE_READER when it is missing. The others check record bytes, thrown Failure exceptions or
 * the workbook tool's exit codes directly.
 */
#include "platform/Failure.h"
#include "platform/db/TableConnection.h"
#include "tools/workbook/Biff5Workbook.h"
#include "tools/workbook/CompoundFile.h"
#include "tools/workbook/DraftdayBuilder.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// What the independent reader (xlrd) found in a file, or why it could not read it.
struct ReadBack {
    // The reader's whole JSON answer; empty when error is set.
    QJsonObject json;
    // Empty exactly when the read succeeded.
    QString error;
};

// mode picks what the reader reports: "streams" for compound file streams, "cells" for workbook
// contents.
ReadBack readBack(const QString &mode, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(WORKBOOK_TEST_PYTHON),
                  {QStringLiteral(READ_WORKBOOK_SCRIPT), mode, path});
    // -1 waits with no time limit; false means the process could not run to an end.
    if (!process.waitForFinished(-1))
        return {{}, process.errorString()};
    // A crash or a non-zero exit hands back the reader's error output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {{}, QString::fromLocal8Bit(process.readAllStandardError())};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput(), &parseError);
    if (!document.isObject())
        return {{}, parseError.errorString()};
    // The reader passes over much that it finds odd, but says so.
    const QString complaints = document.object().value("log").toString();
    // Any logged complaint counts as a failure, so records the reader quietly skipped still fail
    // the test.
    if (!complaints.isEmpty())
        return {{}, "xlrd: " + complaints};
    return {document.object(), {}};
}

// One sheet as the reader returned it: rows of cells, null for an empty cell.
class SheetReadBack {
public:
    explicit SheetReadBack(const QJsonObject &sheet) : m_sheet(sheet) {}

    // Read afresh on each call; empty when the sheet object has no rows.
    QJsonArray rows() const { return m_sheet.value("rows").toArray(); }
    QJsonValue cell(int row, int column) const
    {
        // An index past a row or past the sheet gives an undefined value, distinct from the null
        // of an empty cell.
        return rows().at(row).toArray().at(column);
    }
    QStringList firstColumn() const
    {
        QStringList texts;
        for (const QJsonValue &row : rows())
            texts.append(row.toArray().at(0).toString());
        return texts;
    }
    // Matching on both names tells namesakes apart, such as Adams Bob and Adams Al.
    int rowOf(const QString &lastName, const QString &firstName) const
    {
        const QJsonArray all = rows();
        for (int row = 0; row < all.size(); ++row)
            if (cell(row, 0) == lastName && cell(row, 1) == firstName)
                return row;
        return -1;
    }
    int columnOf(const QString &heading) const
    {
        // Headings come from the first row whose first cell is "Last Name"; with no such row
        // indexOf gives -1, at(-1) gives an empty row, and the result is -1.
        const QJsonArray headings = rows().at(firstColumn().indexOf("Last Name")).toArray();
        for (int column = 0; column < headings.size(); ++column)
            if (headings.at(column) == heading)
                return column;
        return -1;
    }
    bool isBold(int row, int column) const
    {
        // "bold" lists [row, column] pairs.
        return m_sheet.value("bold").toArray().contains(QJsonArray{row, column});
    }
    // The number format of a number cell; empty for "General" and for text.
    QString numberFormat(int row, int column) const
    {
        // "formats" entries are [row, column, format].
        for (const QJsonValue &entry : m_sheet.value("formats").toArray())
            if (entry[0] == row && entry[1] == column)
                return entry[2].toString();
        return QString();
    }

private:
    QJsonObject m_sheet;
};

QStringList sheetNames(const QJsonObject &book)
{
    QStringList names;
    for (const QJsonValue &sheet : book.value("sheets").toArray())
        names.append(sheet.toObject().value("name").toString());
    return names;
}

SheetReadBack sheetNamed(const QJsonObject &book, const QString &name)
{
    for (const QJsonValue &sheet : book.value("sheets").toArray())
        if (sheet.toObject().value("name") == name)
            return SheetReadBack(sheet.toObject());
    // A missing sheet comes back empty: no rows, every cell undefined.
    return SheetReadBack({});
}

// The player tables of a small season, with the columns the workbook reads
// (for the values too: ages, the 1995 season, games at each position). One
// column uses other capitals than the name the builder asks for.
const QStringList textColumns = {"FRST_NM_97", "POS_97", "TEAM_98"};
// The first name in each list is the last-name column; "Newavg 96" has a blank and mixed capitals.
const QStringList hitterColumns = {
    "LST_NM_97", "FRST_NM_97", "POS_97", "TEAM_98", "ATBATS_97", "BATAVG_97", "HRS_97",
    "RBI_97", "STOLEN_97", "RUNS_97", "HITS_97", "DOUBLES_97", "TRIPLES_97", "WALKS_97",
    "CAUGHT_97", "AB_96", "Newavg 96", "HR_96", "RBI_96", "SB_96", "R_96", "H_96", "2B_96",
    "3B_96", "BB_96", "CS_96", "AGE", "AB_95", "Hits_95", "2b_95", "3B_95", "HR_95", "Runs_95",
    "RBI_95", "SB_95", "CS_95", "BB_95", "CT_97", "B1_97", "B2_97", "B3_97", "SS_97", "LF_97",
    "CF_97", "RF_97"};
// The pitchers' last-name column is LAST_NM_97 rather than the hitters' LST_NM_97.
const QStringList pitcherColumns = {
    "LAST_NM_97", "FRST_NM_97", "POS_97", "TEAM_98", "ERA_97a", "WIN_97", "LOSS_97",
    "STRKOUT_97", "SAVE_97", "WHIP_97", "INNGS_97", "HITSAGN_97", "BB_97", "ERUNS_97",
    "RUNSALW_97", "ERA_96", "WINS96", "LOSSES96", "SO96", "SV96", "WHIP_96", "IP96", "HITS96",
    "BB96", "ER96", "RUNS96", "AGE", "IP95", "HITS95", "BB95", "ER95", "SO95", "WINS95", "SV95"};

// The name, position and club overwrite any keys of the same name in stats.
QVariantMap player(const QString &lastNameField, const QString &last, const QString &first,
                   const QString &position, const QVariant &team, QVariantMap stats = {})
{
    stats[lastNameField] = last;
    stats["FRST_NM_97"] = first;
    stats["POS_97"] = position;
    stats["TEAM_98"] = team;
    return stats;
}

QVariantMap hitter(const QString &last, const QString &first, const QString &position,
                   const QVariant &team, const QVariantMap &stats = {})
{
    return player("LST_NM_97", last, first, position, team, stats);
}

QVariantMap pitcher(const QString &last, const QString &first, const QString &position,
                    const QVariant &team, const QVariantMap &stats = {})
{
    return player("LAST_NM_97", last, first, position, team, stats);
}

// Able sorts before the two Adams, who differ only by first name; Cole has no club and Eaton a
// club outside both leagues, so both land under free agents; Fox's lowercase "of" keeps him off
// the OF sheet.
const QList<QVariantMap> fixtureHitters = {
    hitter("Adams", "Bob", "C", "Yankees",
           {{"ATBATS_97", 450}, {"BATAVG_97", 0.287}, {"Newavg 96", 0.301}, {"AB_96", 402},
            {"2B_96", 31}, {"CAUGHT_97", 4}}),
    hitter("Baker", "Carl", "C", "Mets"),
    hitter("Adams", "Al", "C", "Rangers"),
    hitter("Able", "Dan", "C", "Red Sox", {{"ATBATS_97", 120}}),
    hitter("Cole", "Ed", "OF", QVariant(), {{"HRS_97", 22}}),
    hitter("Drew", "Fred", "OF", "Dodgers"),
    hitter("Eaton", "Gus", "OF", "Zephyrs"),
    hitter("Fox", "Hal", "of", "Dodgers"),
    hitter("Gray", "Ian", "DH", "A's", {{"HR_96", 40}}),
};

// King has no club, so he is the relief sheet's free agent; Hale carries the values the formatted
// columns are checked on.
const QList<QVariantMap> fixturePitchers = {
    pitcher("Irwin", "Ken", "SP", "Orioles"),
    pitcher("Hale", "Jim", "SP", "Braves",
            {{"ERA_97a", 3.12}, {"WINS96", 14}, {"WHIP_96", 1.21}, {"INNGS_97", 201.1}}),
    pitcher("Jones", "Lou", "RP", "Cubs", {{"SAVE_97", 30}}),
    pitcher("King", "Max", "RP", QVariant()),
};

// Writes a table file holding one table; fails the test on any database error.
void writeTable(const QString &path, const QString &table, const QStringList &columns,
                const QList<QVariantMap> &rows)
{
    TableConnection file(path, TableConnection::Mode::Create);
    QVector<QPair<QString, QString>> declarations;
    for (const QString &column : columns) {
        // The last-name column and the three text columns are VARCHAR(20); everything else is
        // NUMERIC.
        const bool text = column == columns.first() || textColumns.contains(column);
        declarations.append({column, text ? "VARCHAR(20)" : "NUMERIC"});
    }
    file.createTable(table, declarations);
    QStringList quotedColumns;
    for (const QString &column : columns)
        quotedColumns.append(file.column(column));
    // One prepared insert is reused for every row; three columns give "?, ?, ?".
    QSqlQuery insert = file.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(file.table(), quotedColumns.join(", "),
                                             QStringList(columns.size(), "?").join(", ")));
    for (const QVariantMap &row : rows) {
        QVariantList values;
        for (const QString &column : columns)
            values.append(row.value(column));
        file.exec(insert, values);
    }
}

void writeFixtureSeason(const QString &installFolder)
{
    // Both tables go into the Baseball subfolder of the install folder.
    QDir(installFolder).mkpath("Baseball");
    writeTable(installFolder + "/Baseball/BTRMAST.DB", "BTRMAST", hitterColumns, fixtureHitters);
    writeTable(installFolder + "/Baseball/PITMAST.DB", "PITMAST", pitcherColumns, fixturePitchers);
}

const QStringList positionSheets = {"C", "1B", "2B", "3B", "SS", "OF", "DH", "SP", "RP"};
// The expected workbook holds the nine position sheets, then these eight: 17 sheets.
const QStringList valueSheets = {"1998 Hitters", "1998 C",  "1998 1B", "1998 2B",
                                 "1998 3B",      "1998 SS", "1998 OF", "1998 Pitchers"};

QByteArray sampleBytes(qsizetype size)
{
    // Rounds up to whole words and then trims: size 5 fills 2 words, 8 bytes, and keeps the first
    // 5; size 0 fills none.
    QList<quint32> words((size + 3) / 4);
    // The fixed seed gives the same bytes on every run, so a failure repeats.
    QRandomGenerator(1998).fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.constData()), size);
}

quint32 headerField(const QByteArray &file, int offset)
{
    // offset plus four must lie inside file.
    return qFromLittleEndian<quint32>(file.constData() + offset);
}

// Byte offsets of the header's FAT and DIFAT sector counts, read through headerField.
constexpr int HeaderFatSectorCount = 44;
constexpr int HeaderDifatSectorCount = 72;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class WorkbookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void streamReadsBack_data();
    void streamReadsBack();
    void workbookReadsBack();
    void largeSheetReadsBack();
    void longRecordGoesOnInContinueRecords_data();
    void longRecordGoesOnInContinueRecords();
    void cellOutsideSheetFails_data();
    void cellOutsideSheetFails();
    void sheetNameRefused_data();
    void sheetNameRefused();

    void draftdayHasPositionAndValueSheets();
    void draftdayGroupsPlayersByLeague_data();
    void draftdayGroupsPlayersByLeague();
    void draftdayShowsTableValues_data();
    void draftdayShowsTableValues();
    void draftdayHeadingsAreBold();
    void unreadableTableFails_data();
    void unreadableTableFails();

    void toolWritesDraftday();
    void toolReportsFailure();

private:
    // Empty when python3 with xlrd can read files back.
    QString m_readerProblem;
    // Removed with the test object; holds the season, the built workbook and the sample files.
    QTemporaryDir m_scratch;
    // Install folder of the fixture season.
    QString m_season;
    // Reader output for the built Draftday workbook; filled only when the reader works.
    QJsonObject m_draftday;
};

// The do-while(false) lets the macro stand as one statement; QSKIP leaves the test at once.
#define REQUIRE_READER()                                                                           \
    do {                                                                                           \
        if (!m_readerProblem.isEmpty())                                                            \
            QSKIP(qPrintable(m_readerProblem));                                                    \
    } while (false)

void WorkbookTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QProcess probe;
    // The reader works only if python can import xlrd.
    probe.start(QStringLiteral(WORKBOOK_TEST_PYTHON), {"-c", "import xlrd"});
    if (!probe.waitForFinished(-1) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        m_readerProblem = QStringLiteral("python3 with xlrd (Debian package python3-xlrd) is needed "
                                         "to read workbooks back; tried \"%1\"")
                              .arg(WORKBOOK_TEST_PYTHON);

    m_season = m_scratch.filePath("season");
    writeFixtureSeason(m_season);
    const QString built = m_scratch.filePath("built.xls");
    // The build runs even without the reader; only reading it back needs one.
    DraftdayBuilder(m_season).build().save(built);
    if (m_readerProblem.isEmpty()) {
        // Read once here and shared by every draftday test.
        const ReadBack book = readBack("cells", built);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        m_draftday = book.json;
    }
}

void WorkbookTest::streamReadsBack_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("usesDifat");
    QTest::newRow("empty") << qsizetype(0) << false;
    QTest::newRow("one byte") << qsizetype(1) << false;
    QTest::newRow("mini stream") << qsizetype(3000) << false;
    // 4095 and 4096 sit on either side of the size at which a stream leaves the mini stream.
    QTest::newRow("longest mini stream") << qsizetype(4095) << false;
    QTest::newRow("shortest regular stream") << qsizetype(4096) << false;
    QTest::newRow("several FAT sectors") << qsizetype(1'500'000) << false;
    // With 512-byte sectors one FAT sector maps 128 sectors, 64 KiB: 1,500,000 bytes needs about
    // 23 FAT sectors, while 8,000,000 needs over 122, more than the 109 the header can list, so
    // DIFAT sectors must appear.
    QTest::newRow("more FAT sectors than the header lists") << qsizetype(8'000'000) << true;
}

void WorkbookTest::streamReadsBack()
{
    REQUIRE_READER();
    QFETCH(qsizetype, size);
    QFETCH(bool, usesDifat);

    const QByteArray stream = sampleBytes(size);
    const QByteArray file = CompoundFile("Book", stream).bytes();
    // The eight signature bytes of a compound file.
    QVERIFY(file.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
    // The file is made of whole 512-byte sectors.
    QCOMPARE(file.size() % 512, 0);
    // DIFAT sectors appear exactly in the row that expects them.
    QCOMPARE(headerField(file, HeaderDifatSectorCount) > 0, usesDifat);

    const QString path = m_scratch.filePath("stream.cfb");
    QVERIFY(writeFile(path, file));
    const ReadBack document = readBack("streams", path);
    QVERIFY2(document.error.isEmpty(), qPrintable(document.error));
    QCOMPARE(document.json.value("root").toString(), QStringLiteral("Root Entry"));
    const QJsonObject streams = document.json.value("streams").toObject();
    // The root holds the one stream and nothing else.
    QCOMPARE(streams.keys(), QStringList{"Book"});
    // Size and SHA-1 together prove the content came back byte for byte.
    QCOMPARE(streams.value("Book")["size"].toInteger(), size);
    QCOMPARE(streams.value("Book")["sha1"].toString(),
             QString::fromLatin1(QCryptographicHash::hash(stream, QCryptographicHash::Sha1).toHex()));
}

void WorkbookTest::workbookReadsBack()
{
    REQUIRE_READER();
    Biff5Workbook workbook;
    Worksheet &texts = workbook.addSheet("Texts");
    // A sheet with no cells still has to be listed and read back.
    workbook.addSheet("Empty");
    Worksheet &numbers = workbook.addSheet("Numbers");
    texts.setText(0, 0, "Plain");
    texts.setText(0, 1, "Heading", CellStyle::Heading);
    texts.setText(1, 0, "Title", CellStyle::Title);
    texts.setText(2, 3, QStringLiteral("Caf\u00e9"));
    // The code page's own characters survive; one it lacks becomes '?'.
    texts.setText(3, 0, QStringLiteral("O\u2019Neil \u2013 5\u20ac \u03a9"));
    // Read back as 255 characters at 1012: the text is cut to that length.
    texts.setText(4, 0, QString(300, 'x'));
    texts.setText(5, 2, "replaced");
    // A number set on a filled cell replaces the text.
    texts.setNumber(5, 2, 7);
    // The last column index is accepted.
    texts.setText(0, Worksheet::ColumnCount - 1, "last column");
    texts.setColumnWidth(0, 20);
    numbers.setNumber(0, 0, -1.5);
    numbers.setNumber(0, 1, 0.1);
    numbers.setNumber(1, 0, 1e15);
    // Writing the last row makes the reader see RowCount rows.
    numbers.setNumber(Worksheet::RowCount - 1, 0, 0.287);
    numbers.setNumber(2, 0, 0.28749, CellStyle::Plain, "0.000");
    numbers.setNumber(2, 1, 3.125, CellStyle::Plain, "0.00");
    numbers.setNumber(2, 2, 201.1, CellStyle::Heading, "0.0");
    // A Heading number keeps both its bold and its format.
    numbers.setNumber(2, 3, 12, CellStyle::Heading, "0.000");

    const QString path = m_scratch.filePath("sample.xls");
    workbook.save(path);
    const ReadBack book = readBack("cells", path);
    QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
    // 50 is the reader's mark for BIFF5; 1252 the code page the writer declares.
    QCOMPARE(book.json.value("biffVersion").toInt(), 50);
    QCOMPARE(book.json.value("codepage").toInt(), 1252);
    QCOMPARE(sheetNames(book.json), (QStringList{"Texts", "Empty", "Numbers"}));

    const SheetReadBack readTexts = sheetNamed(book.json, "Texts");
    QCOMPARE(readTexts.cell(0, 0), QJsonValue("Plain"));
    QCOMPARE(readTexts.cell(0, 1), QJsonValue("Heading"));
    QCOMPARE(readTexts.cell(1, 0), QJsonValue("Title"));
    // A cell never set reads as null.
    QCOMPARE(readTexts.cell(1, 1), QJsonValue());
    QCOMPARE(readTexts.cell(2, 3), QJsonValue(QStringLiteral("Caf\u00e9")));
    QCOMPARE(readTexts.cell(3, 0), QJsonValue(QStringLiteral("O\u2019Neil \u2013 5\u20ac ?")));
    QCOMPARE(readTexts.cell(4, 0), QJsonValue(QString(255, 'x')));
    QCOMPARE(readTexts.cell(5, 2), QJsonValue(7));
    QCOMPARE(readTexts.cell(0, Worksheet::ColumnCount - 1), QJsonValue("last column"));
    QVERIFY(!readTexts.isBold(0, 0));
    QVERIFY(readTexts.isBold(0, 1));
    QVERIFY(readTexts.isBold(1, 0));

    QVERIFY(sheetNamed(book.json, "Empty").rows().isEmpty());

    const SheetReadBack readNumbers = sheetNamed(book.json, "Numbers");
    QCOMPARE(readNumbers.cell(0, 0), QJsonValue(-1.5));
    QCOMPARE(readNumbers.cell(0, 1), QJsonValue(0.1));
    QCOMPARE(readNumbers.cell(1, 0), QJsonValue(1e15));
    QCOMPARE(readNumbers.rows().size(), Worksheet::RowCount);
    QCOMPARE(readNumbers.cell(Worksheet::RowCount - 1, 0), QJsonValue(0.287));
    // Formats change how a figure reads, not the figure.
    QCOMPARE(readNumbers.cell(2, 0), QJsonValue(0.28749));
    const QList<std::pair<int, QString>> formats = {{0, "0.000"}, {1, "0.00"}, {2, "0.0"}, {3, "0.000"}};
    for (const auto &[column, format] : formats)
        QCOMPARE(readNumbers.numberFormat(2, column), format);
    QVERIFY(readNumbers.isBold(2, 3));
    // A number without a format has no format entry.
    QCOMPARE(readNumbers.numberFormat(0, 0), QString());
}

void WorkbookTest::longRecordGoesOnInContinueRecords_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("parts");
    // An empty body still yields one record with length 0.
    QTest::newRow("empty") << 0 << QList<int>{0};
    QTest::newRow("as long as allowed") << Biff5::MaxRecordBody << QList<int>{Biff5::MaxRecordBody};
    QTest::newRow("one byte more") << Biff5::MaxRecordBody + 1 << QList<int>{Biff5::MaxRecordBody, 1};
    // 5000 bytes split as 2080 + 2080 + 840: every part but the last is full.
    QTest::newRow("several parts") << 5000 << QList<int>{2080, 2080, 840};
}

void WorkbookTest::longRecordGoesOnInContinueRecords()
{
    QFETCH(int, size);
    QFETCH(QList<int>, parts);
    const QByteArray body = sampleBytes(size);
    QByteArray out;
    // The first part keeps the given type; every later part carries 0x003C, the continue record.
    Biff5::appendRecord(out, 0x0204, body);

    QByteArray joined;
    qsizetype at = 0;
    // Each part is a 2-byte type, a 2-byte length and then the body; for 5000 bytes at moves 0,
    // 2084, 4168, 5012.
    for (int i = 0; i < parts.size(); ++i) {
        QVERIFY(at + 4 <= out.size());
        QCOMPARE(qFromLittleEndian<quint16>(out.constData() + at), quint16(i == 0 ? 0x0204 : 0x003C));
        const quint16 length = qFromLittleEndian<quint16>(out.constData() + at + 2);
        QCOMPARE(int(length), parts.at(i));
        joined += out.mid(at + 4, length);
        at += 4 + length;
    }
    // No bytes follow the last part.
    QCOMPARE(at, out.size());
    // The parts joined give back the original body.
    QCOMPARE(joined, body);
}

void WorkbookTest::largeSheetReadsBack()
{
    REQUIRE_READER();
    constexpr int Rows = 13'000;
    constexpr int Columns = 5;
    // 13,000 rows of 5 give 65,000 distinct values; row 2, column 3 holds 2 * 5 + 3 + 0.25 =
    // 13.25, and quarters are exact in binary, so != compares safely.
    const auto valueAt = [](int row, int column) { return row * Columns + column + 0.25; };
    Biff5Workbook workbook;
    Worksheet &sheet = workbook.addSheet("Large");
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            sheet.setNumber(row, column, valueAt(row, column));

    // Taken as bytes so the header can be read before saving.
    const QByteArray file = workbook.fileBytes();
    // The sheet outgrows the 64 KiB a single FAT sector maps.
    QVERIFY(headerField(file, HeaderFatSectorCount) > 1);
    const QString path = m_scratch.filePath("large.xls");
    QVERIFY(writeFile(path, file));
    const ReadBack book = readBack("cells", path);
    QVERIFY2(book.error.isEmpty(), qPrintable(book.error));

    const QJsonArray rows = sheetNamed(book.json, "Large").rows();
    QCOMPARE(rows.size(), Rows);
    for (int row = 0; row < Rows; ++row) {
        const QJsonArray cells = rows.at(row).toArray();
        QCOMPARE(cells.size(), Columns);
        for (int column = 0; column < Columns; ++column)
            if (cells.at(column).toDouble(-1) != valueAt(row, column))
                QFAIL(qPrintable(QStringLiteral("row %1, column %2 reads %3")
                                     .arg(row).arg(column).arg(cells.at(column).toDouble(-1))));
    }
}

void WorkbookTest::cellOutsideSheetFails_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::newRow("negative row") << -1 << 0 << 1.0;
    QTest::newRow("row past the sheet") << Worksheet::RowCount << 0 << 1.0;
    QTest::newRow("column past the sheet") << 0 << Worksheet::ColumnCount << 1.0;
    // NaN and infinity are refused like positions off the sheet.
    QTest::newRow("not a number") << 0 << 0 << std::nan("");
    QTest::newRow("infinite") << 0 << 0 << std::numeric_limits<double>::infinity();
}

void WorkbookTest::cellOutsideSheetFails()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(double, value);
    Worksheet sheet("Sheet");
    QVERIFY_THROWS_EXCEPTION(Failure, sheet.setNumber(row, column, value));
    // A refused number leaves no cell behind.
    QVERIFY(sheet.cells().empty());
}

void WorkbookTest::sheetNameRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    // 32 characters is too long.
    QTest::newRow("too long") << QString(32, 'N');
    QTest::newRow("slash") << "1B/2B";
    QTest::newRow("bracket") << "SP[1]";
    // Names are compared without regard to capitals, so "of" clashes with "OF".
    QTest::newRow("taken in other capitals") << "of";
}

void WorkbookTest::sheetNameRefused()
{
    QFETCH(QString, name);
    Biff5Workbook workbook;
    workbook.addSheet("OF");
    QVERIFY_THROWS_EXCEPTION(Failure, workbook.addSheet(name));
    // A refused name adds no sheet.
    QCOMPARE(workbook.sheets().size(), std::size_t(1));
}

void WorkbookTest::draftdayHasPositionAndValueSheets()
{
    REQUIRE_READER();
    QCOMPARE(m_draftday.value("biffVersion").toInt(), 50);
    QCOMPARE(sheetNames(m_draftday), positionSheets + valueSheets);
    // Too few players for the standard league: each value sheet says so.
    for (const QString &name : valueSheets)
        QVERIFY(sheetNamed(m_draftday, name).cell(1, 0).toString().startsWith("No values: the tables are too small"));
}

void WorkbookTest::draftdayGroupsPlayersByLeague_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("firstColumn");
    // Able sorts first and the Adams pair follows; a FREE AGENTS section appears only on sheets
    // with such a player, as the C, 2B and SP rows show.
    QTest::newRow("catchers, sorted by last then first name")
        << "C" << QStringList{"1998 Draft Day: Catchers", "", "AMERICAN LEAGUE", "Last Name",
                              "Able", "Adams", "Adams", "", "NATIONAL LEAGUE", "Last Name", "Baker"};
    // An empty league keeps its heading rows and its blank separator.
    QTest::newRow("position without players")
        << "2B" << QStringList{"1998 Draft Day: Second Basemen", "", "AMERICAN LEAGUE", "Last Name",
                               "", "NATIONAL LEAGUE", "Last Name"};
    QTest::newRow("unknown or no club last; other capitals of the code left out")
        << "OF" << QStringList{"1998 Draft Day: Outfielders", "", "AMERICAN LEAGUE", "Last Name",
                               "", "NATIONAL LEAGUE", "Last Name", "Drew", "",
                               "FREE AGENTS", "Last Name", "Cole", "Eaton"};
    QTest::newRow("starting pitchers")
        << "SP" << QStringList{"1998 Draft Day: Starting Pitchers", "", "AMERICAN LEAGUE",
                               "Last Name", "Irwin", "", "NATIONAL LEAGUE", "Last Name", "Hale"};
    QTest::newRow("relief pitchers")
        << "RP" << QStringList{"1998 Draft Day: Relief Pitchers", "", "AMERICAN LEAGUE",
                               "Last Name", "", "NATIONAL LEAGUE", "Last Name", "Jones", "",
                               "FREE AGENTS", "Last Name", "King"};
}

void WorkbookTest::draftdayGroupsPlayersByLeague()
{
    REQUIRE_READER();
    QFETCH(QString, sheet);
    QFETCH(QStringList, firstColumn);
    // The whole first column is compared, headings and blanks included.
    QCOMPARE(sheetNamed(m_draftday, sheet).firstColumn(), firstColumn);
}

void WorkbookTest::draftdayShowsTableValues_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QJsonValue>("expected");
    QTest::addColumn<QString>("format");
    // Averages take "0.000", ERA and WHIP "0.00", innings "0.0"; counts and text have no format.
    QTest::newRow("team") << "C" << "Adams" << "Bob" << "Team 98" << QJsonValue("Yankees") << QString();
    QTest::newRow("at-bats 97") << "C" << "Adams" << "Bob" << "AB 97" << QJsonValue(450) << QString();
    QTest::newRow("average 97") << "C" << "Adams" << "Bob" << "AVG 97" << QJsonValue(0.287) << "0.000";
    // The "Newavg 96" column shows under "AVG 96".
    QTest::newRow("average 96: blank in the name, other capitals")
        << "C" << "Adams" << "Bob" << "AVG 96" << QJsonValue(0.301) << "0.000";
    QTest::newRow("at-bats 96") << "C" << "Adams" << "Bob" << "AB 96" << QJsonValue(402) << QString();
    QTest::newRow("doubles 96") << "C" << "Adams" << "Bob" << "2B 96" << QJsonValue(31) << QString();
    QTest::newRow("caught stealing 97") << "C" << "Adams" << "Bob" << "CS 97" << QJsonValue(4) << QString();
    // A statistic the fixture left out reads empty, with no format.
    QTest::newRow("null stays empty") << "C" << "Adams" << "Bob" << "HR 96" << QJsonValue() << QString();
    // Adams Al shows his own empty at-bats, not Bob's 450.
    QTest::newRow("namesake keeps his own values")
        << "C" << "Adams" << "Al" << "AB 97" << QJsonValue() << QString();
    QTest::newRow("club with an apostrophe") << "DH" << "Gray" << "Ian" << "Team 98" << QJsonValue("A's") << QString();
    QTest::newRow("home runs 96") << "DH" << "Gray" << "Ian" << "HR 96" << QJsonValue(40) << QString();
    QTest::newRow("free agent's home runs") << "OF" << "Cole" << "Ed" << "HR 97" << QJsonValue(22) << QString();
    QTest::newRow("ERA 97") << "SP" << "Hale" << "Jim" << "ERA 97" << QJsonValue(3.12) << "0.00";
    QTest::newRow("wins 96") << "SP" << "Hale" << "Jim" << "W 96" << QJsonValue(14) << QString();
    QTest::newRow("WHIP 96") << "SP" << "Hale" << "Jim" << "WHIP 96" << QJsonValue(1.21) << "0.00";
    QTest::newRow("innings 97") << "SP" << "Hale" << "Jim" << "IP 97" << QJsonValue(201.1) << "0.0";
    QTest::newRow("saves 97") << "RP" << "Jones" << "Lou" << "SV 97" << QJsonValue(30) << QString();
    // A null club reads as an empty cell.
    QTest::newRow("no club") << "RP" << "King" << "Max" << "Team 98" << QJsonValue() << QString();
}

void WorkbookTest::draftdayShowsTableValues()
{
    REQUIRE_READER();
    QFETCH(QString, sheet);
    QFETCH(QString, lastName);
    QFETCH(QString, firstName);
    QFETCH(QString, heading);
    QFETCH(QJsonValue, expected);
    QFETCH(QString, format);
    const SheetReadBack read = sheetNamed(m_draftday, sheet);
    const int row = read.rowOf(lastName, firstName);
    const int column = read.columnOf(heading);
    // rowOf and columnOf give -1 when not found, which fails here.
    QVERIFY(row >= 0);
    QVERIFY(column >= 0);
    QCOMPARE(read.cell(row, column), expected);
    QCOMPARE(read.numberFormat(row, column), format);
}

void WorkbookTest::draftdayHeadingsAreBold()
{
    REQUIRE_READER();
    const QStringList headingRows = {"AMERICAN LEAGUE", "NATIONAL LEAGUE", "FREE AGENTS", "Last Name"};
    for (const QString &name : positionSheets) {
        const SheetReadBack sheet = sheetNamed(m_draftday, name);
        const QJsonArray rows = sheet.rows();
        for (int row = 0; row < rows.size(); ++row) {
            // Row 0 and the league, free-agent and "Last Name" rows are heading rows; every filled
            // cell in them must be bold and every other filled cell plain.
            const bool heading = row == 0 || headingRows.contains(sheet.cell(row, 0).toString());
            for (int column = 0; column < rows.at(row).toArray().size(); ++column)
                if (!sheet.cell(row, column).isNull() && sheet.isBold(row, column) != heading)
                    QFAIL(qPrintable(QStringLiteral("sheet %1, row %2, column %3: bold should be %4")
                                         .arg(name).arg(row).arg(column).arg(heading)));
        }
    }
}

// The ways the hitters table is spoiled for unreadableTableFails.
enum class TableDamage { MissingFile, MissingColumn, NotADatabase, OtherTableName };

void WorkbookTest::unreadableTableFails_data()
{
    QTest::addColumn<TableDamage>("damage");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("missing file") << TableDamage::MissingFile << "Cannot open file";
    // Drops "Newavg 96"; the failure names it as "NEWAVG 96".
    QTest::newRow("missing column") << TableDamage::MissingColumn << "NEWAVG 96";
    QTest::newRow("not a database") << TableDamage::NotADatabase << "not a database";
    QTest::newRow("table of another name") << TableDamage::OtherTableName << "BTRMAST";
}

void WorkbookTest::unreadableTableFails()
{
    QFETCH(TableDamage, damage);
    QFETCH(QString, expectedText);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir(folder.path()).mkpath("Baseball");
    const QString hitters = folder.filePath("Baseball/BTRMAST.DB");
    switch (damage) {
    case TableDamage::MissingFile:
        break;
    case TableDamage::MissingColumn: {
        QStringList columns = hitterColumns;
        columns.removeAll("Newavg 96");
        writeTable(hitters, "BTRMAST", columns, fixtureHitters);
        break;
    }
    case TableDamage::NotADatabase:
        // 4096 bytes of 'x' are no database file.
        QVERIFY(writeFile(hitters, QByteArray(4096, 'x')));
        break;
    case TableDamage::OtherTableName:
        // Right file, wrong table name inside.
        writeTable(hitters, "HITTERS", hitterColumns, fixtureHitters);
        break;
    }

    try {
        DraftdayBuilder(folder.path()).build();
        QFAIL("the build did not fail");
    } catch (const Failure &failure) {
        // The failure must name both the hitters file and the cause.
        QVERIFY2(failure.text().contains(hitters), qPrintable(failure.text()));
        QVERIFY2(failure.text().contains(expectedText), qPrintable(failure.text()));
    }
    // A failed build leaves the file as it was: an existing one stays, a missing one is not
    // created.
    QCOMPARE(QFile::exists(hitters), damage != TableDamage::MissingFile);
}

void WorkbookTest::toolWritesDraftday()
{
    REQUIRE_READER();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFixtureSeason(folder.path());
    QProcess tool;
    // The tool is given the install folder and writes Draftday.xls into it.
    tool.start(QStringLiteral(WORKBOOK_TOOL), {folder.path()});
    QVERIFY(tool.waitForFinished(-1));
    QCOMPARE(tool.exitCode(), 0);

    const ReadBack book = readBack("cells", folder.filePath("Draftday.xls"));
    QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
    QCOMPARE(sheetNames(book.json), positionSheets + valueSheets);
}

void WorkbookTest::toolReportsFailure()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess tool;
    // An empty folder has no tables to read.
    tool.start(QStringLiteral(WORKBOOK_TOOL), {folder.path()});
    QVERIFY(tool.waitForFinished(-1));
    // Exit code 1 with the cause on the error output, and no workbook left behind.
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(tool.readAllStandardError()).contains("Cannot open file"));
    QVERIFY(!QFile::exists(folder.filePath("Draftday.xls")));
}

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(WorkbookTest)
#include "WorkbookTest.moc"
