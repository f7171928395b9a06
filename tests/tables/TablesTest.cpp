// quillomet-tables: export, import, check and reset, run in process and as
// the command a user types.
#include "SeasonFiles.h"

#include "schema/TableSchema.h"
#include "platform/db/TTable.h"
#include "platform/db/Database.h"
#include "platform/db/TableConnection.h"
#include "tools/tables/TableCheck.h"
#include "tools/tables/TableImport.h"
#include "tools/tables/ValueRules.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace SeasonFiles;

namespace {

// The header row of the hitter table, without its line end.
QByteArray hitterHeader() { return csv("BTRMAST", {}).trimmed(); }

// Runs SQL on a table file through a connection of its own.
void runSql(const QString &path, const QStringList &statements)
{
    // The connection is opened read-write so damage statements can change the file, and it lives
    // only for this call, so later readers open the file afresh.
    TableConnection connection(path, TableConnection::Mode::ReadWrite);
    for (const QString &sql : statements)
        connection.run(sql);
}

// The records of CSV text as the reader gives them: fields joined by "|",
// a quoted one in brackets.
QStringList readRecords(const QByteArray &text)
{
    // Brackets mark quoted fields, so an empty quoted field "[]" can be told from an empty bare
    // one; for example, "\"\",,z" gives "[]||z".
    QStringList records;
    for (const QList<CsvField> &record : readCsv(text)) {
        QStringList fields;
        for (const CsvField &field : record) {
            const QString shown = QString::fromUtf8(field.bytes);
            fields << (field.quoted ? '[' + shown + ']' : shown);
        }
        records << fields.join('|');
    }
    return records;
}

}

// init gives each test function and each data row a fresh ScratchSeason, and cleanup drops its
// temporary directory, so changes to work never reach the next test. Tests either run TableImport
// in process through import or start the built tool with runTool and the scratch data home.
class TablesTest : public QObject, ScratchSeason {
    Q_OBJECT

    QStringList import(const QStringList &files, Encoding encoding = Encoding::Utf8)
    {
        // The in-process import works on the work folder and checks team names against the banners
        // of the installed share. It returns the problems it found; an empty list means the files
        // were imported.
        ImportSettings settings;
        settings.folder = work;
        settings.banners = installedBanners(installFolder());
        settings.encoding = encoding;
        return TableImport(settings).run(files);
    }

    // A file beside the work folder, to import.
    QString csvFile(const QString &name, const QByteArray &bytes)
    {
        // The file goes in the scratch root beside work, not inside it, so contents(work) is
        // unchanged by writing it; its name decides the table it is imported into.
        write(path(name), bytes);
        return path(name);
    }

private slots:
    void init() { makeScratch(); }

    void cleanup() { scratch.reset(); }

    // Export, import, export: the same bytes, for the demo season and for
    // names as people write them.
    void exportImportExportGivesTheSameFiles_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("fixture");   // a hitter fixture imported first, or none
        // An empty fixture means no import before the first export.
        QTest::newRow("the demo season, all nine tables") << TableSchema::tableNames() << "";
        QTest::newRow("real-world names") << QStringList{"BTRMAST"} << "hitters.csv";
    }

    void exportImportExportGivesTheSameFiles()
    {
        QFETCH(QStringList, tables);
        QFETCH(QString, fixture);
        // The fixture is widened to every field before import, so the round trip starts from a
        // full-width hitter table.
        if (!fixture.isEmpty())
            QCOMPARE(import({csvFile("BTRMAST.csv", widened("BTRMAST", SeasonFiles::fixture(fixture)))}),
                     QStringList());

        // The first export comes from work; its files are imported into the empty folder again and
        // exported once more. Equal bytes per table show that export reads back exactly what
        // import wrote.
        const ToolRun first = runTool(QStringList{"export", "--data", work, path("first")} + tables, dataHome);
        QCOMPARE(first.status, 0);
        QStringList files;
        for (const QString &table : tables)
            files << path("first/" + table + ".csv");
        const QString again = path("again");
        QDir().mkpath(again);
        // An empty error stream shows the import raised no problem; its status is not compared
        // here.
        QCOMPARE(runTool(QStringList{"import", "--data", again} + files, dataHome).err, QString());
        QCOMPARE(runTool(QStringList{"export", "--data", again, path("second")} + tables, dataHome).status, 0);
        for (const QString &table : tables)
            QVERIFY2(read(path("first/" + table + ".csv")) == read(path("second/" + table + ".csv")),
                     qPrintable(table));

        const QByteArray hitters = read(path("first/BTRMAST.csv"));
        // The export begins with the full schema header and a CRLF line end.
        QVERIFY(hitters.startsWith(hitterHeader() + "\r\n"));
        if (!fixture.isEmpty()) {
            // These checks hold only for the fixture row: a text field is quoted only where it
            // needs to be, an inner quote is doubled, a line break stays inside its quoted field,
            // and an empty text is exported as "" rather than as an empty bare field.
            QVERIFY(hitters.contains("\"Martinez\"") == false);
            QVERIFY(
                hitters.contains("Martinez,Tino,SS,,,Cubs,\"Hit 44 home runs, drove in 141; called \"\"the best\"\" by "
                                 "his manager.\r\nSees a full season at short.\",,,0.296,44,"));
            QVERIFY(hitters.contains("\r\nSmith,\"\",SS,,,Cubs,\"\","));   // an empty text stays an empty text
            QVERIFY(hitters.contains("\r\nÁlvarez,Wilson,SS,"));
        }
    }

    // The four-year ERA: a real the import holds to no count of its row.
    void exportWritesEveryRealSoThatItReadsBack()
    {
        // The values are chosen because a decimal text can lose them: 0.1 + 0.2 is not exactly 0.3
        // in binary, and 1/3 has no end; 17 significant digits in the SQL literal carry each
        // double exactly.
        const double awkward[] = {0.1 + 0.2, 1.0 / 3, 4.5, 1e-7, 123456789.125};
        QStringList statements;
        for (const double value : awkward)
            statements << QString("UPDATE PITMAST SET ERA_TOT = %1 WHERE rowid = (SELECT MIN(rowid) FROM PITMAST)")
                              .arg(value, 0, 'g', 17);
        // Each value in turn is written to the first pitcher, exported, and imported into the same
        // again folder; comparing the two QVariants shows any rounding in the export as a
        // difference.
        for (const QString &statement : statements) {
            runSql(work + "/PITMAST.DB", {statement});
            QCOMPARE(runTool({"export", "--data", work, path("out"), "PITMAST"}, dataHome).status, 0);
            const QString again = path("again");
            QDir().mkpath(again);
            QCOMPARE(runTool({"import", "--data", again, path("out/PITMAST.csv")}, dataHome).status, 0);
            QCOMPARE(firstValue(again + "/PITMAST.DB", "SELECT ERA_TOT FROM PITMAST ORDER BY rowid LIMIT 1"),
                     firstValue(work + "/PITMAST.DB", "SELECT ERA_TOT FROM PITMAST ORDER BY rowid LIMIT 1"));
        }
    }

    // Each refused file leaves every table as it was, also the tables of the
    // sound files imported with it.
    void importRefusesBadData_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");   // the beginning of one of the messages

        // withHeader edits the bare header row, so those files hold a header and no record.
        const auto hitters = [](const QList<Record> &records) { return csv("BTRMAST", records); };
        const QByteArray header = hitterHeader();
        const auto withHeader = [&](const QByteArray &replaced, const QByteArray &by) {
            return QByteArray(header).replace(replaced, by) + "\r\n";
        };
        QTest::newRow("a field missing from the header")
            << "BTRMAST.csv" << withHeader(",BATS,", ",") << "BTRMAST.csv:1: BATS: missing: every field of BTRMAST";
        QTest::newRow("an unknown field") << "BTRMAST.csv" << withHeader(",BATS,", ",BATS,HEIGHT,")
                                          << "BTRMAST.csv:1: HEIGHT: not a field of BTRMAST";
        QTest::newRow("a repeated field") << "BTRMAST.csv" << withHeader(",BATS,", ",BATS,pos_97,")
                                          << "BTRMAST.csv:1: pos_97: repeated: column 3 already holds it";
        // The last schema field is empty in this record, so its line ends with a comma; removing
        // that comma drops one field, giving 74 of the 75. The header names never end in a comma,
        // so it is untouched.
        QTest::newRow("too few fields") << "BTRMAST.csv" << hitters({hitter()}).replace(",\r\n", "\r\n")
                                        << "BTRMAST.csv:2: 74 fields, expected 75";
        QTest::newRow("too many fields") << "BTRMAST.csv" << hitters({hitter(), hitter()}).replace(",\r\n", ",,\r\n")
                                         << "BTRMAST.csv:2: 76 fields, expected 75";
        QTest::newRow("text in a whole-number field") << "BTRMAST.csv" << hitters({hitter({{"AGE", "twenty"}})})
                                                      << "BTRMAST.csv:2: AGE: 'twenty' is not a whole number";
        // The value is quoted so its comma stays inside the field and reaches the number check.
        QTest::newRow("a decimal comma") << "BTRMAST.csv" << hitters({hitter({{"BATAVG_97", "\"0,287\""}})})
                                         << "BTRMAST.csv:2: BATAVG_97: '0,287' is not a number";
        QTest::newRow("text longer than the field")
            << "BTRMAST.csv" << hitters({hitter({{"LST_NM_97", "Saltalamacchia-Jones"}})})
            << "BTRMAST.csv:2: LST_NM_97: 'Saltalamacchia-Jones' has 20 characters; the field holds 15";
        QTest::newRow("no last name") << "BTRMAST.csv" << hitters({hitter({{"LST_NM_97", ""}})})
                                      << "BTRMAST.csv:2: LST_NM_97: empty: the cards order and find players by it";
        // A quoted empty value is an empty text; the row before leaves the field bare, and both
        // are refused.
        QTest::newRow("no position") << "BTRMAST.csv" << hitters({hitter({{"POS_97", "\"\""}})})
                                     << "BTRMAST.csv:2: POS_97: empty: a player without a position code is shown";
        QTest::newRow("a position code in lower case")
            << "BTRMAST.csv" << hitters({hitter(), hitter({{"POS_97", "ss"}})})
            << "BTRMAST.csv:3: POS_97: 'ss' is not a position code the hitter card shows; expected one of: C, 1B, 2B, "
               "3B, SS, OF, DH";
        QTest::newRow("a pitcher's code for a hitter") << "BTRMAST.csv" << hitters({hitter({{"POS_97", "SP"}})})
                                                       << "BTRMAST.csv:2: POS_97: 'SP' is not a position code";
        QTest::newRow("a hitter's code for a pitcher")
            << "PITMAST.csv" << csv("PITMAST", {{{"LAST_NM_97", "Smith"}, {"POS_97", "DH"}, {"TEAM_98", "Cubs"}}})
            << "PITMAST.csv:2: POS_97: 'DH' is not a position code the pitcher card shows; expected one of: SP, RP";
        QTest::newRow("a team with no banner") << "BTRMAST.csv" << hitters({hitter({{"TEAM_98", "Guardians"}})})
                                               << "BTRMAST.csv:2: TEAM_98: 'Guardians' names no banner bitmap; "
                                                  "expected one of: A's, Angels, Astros,";
        QTest::newRow("a team key twice")
            << "TEAMPLAT.csv" << csv("TEAMPLAT", {{{"Team", "BOSTON"}}, {{"Team", "TORONTO"}}, {{"Team", "BOSTON"}}})
            << "TEAMPLAT.csv:4: Team: 'BOSTON' is given twice (first at line 2)";
        QTest::newRow("a team key no button shows")
            << "TEAMPLAT.csv" << csv("TEAMPLAT", {{{"Team", "Boston"}}})
            << "TEAMPLAT.csv:2: Team: 'Boston' is not the key of a team button; "
               "expected one of: BALTIMORE, BOSTON, NEW YORK(A),";
        const auto pitchers = [](const Record &changes) {
            Record record = {{"LAST_NM_97", "Cone"}, {"POS_97", "SP"}, {"TEAM_98", "Mets"}};
            record.insert(changes);
            return csv("PITMAST", {record});
        };
        // In box-score notation 123.5 would mean five thirds, so it is refused.
        QTest::newRow("innings of a half") << "PITMAST.csv" << pitchers({{"INNGS_97", "123.5"}})
                                           << "PITMAST.csv:2: INNGS_97: '123.5' is not innings in box-score notation: "
                                              "the figure after the point counts thirds, so it is 0, 1 or 2";
        QTest::newRow("innings as a fraction") << "PITMAST.csv" << pitchers({{"IP_TOT", "123.333333"}})
                                               << "PITMAST.csv:2: IP_TOT: '123.333333' is not innings in box-score";
        QTest::newRow("a count below 0") << "BTRMAST.csv" << hitters({hitter({{"ATBATS_97", "-5"}})})
                                         << "BTRMAST.csv:2: ATBATS_97: '-5' is below 0: a count never is";
        QTest::newRow("an average above 1") << "BTRMAST.csv" << hitters({hitter({{"BATAVG_97", "1.5"}})})
                                            << "BTRMAST.csv:2: BATAVG_97: '1.5' is out of range: an average is between "
                                               "0 and 1";
        QTest::newRow("an average its own counts contradict")
            << "BTRMAST.csv" << hitters({hitter({{"ATBATS_97", "200"}, {"HITS_97", "50"}, {"BATAVG_97", "0.35"}})})
            << "BTRMAST.csv:2: BATAVG_97: '0.35' is not HITS_97 / ATBATS_97 (50 / 200 = 0.250 to 3 places)";
        QTest::newRow("an ERA its own counts contradict")
            << "PITMAST.csv" << pitchers({{"ERUNS_97", "50"}, {"INNGS_97", "150.1"}, {"ERA_97a", "4.5"}})
            << "PITMAST.csv:2: ERA_97a: '4.5' is not 9 × ERUNS_97 / INNGS_97 (9 × 50 / 150.1 = 2.99 to 2 places)";
        // The WHIP here (1.3 against 1.26) is also wrong; the row only needs the ERA message to be
        // among the problems.
        QTest::newRow("an ERA below 0")
            << "PITMAST.csv"
            << pitchers({{"HITS96", "150"}, {"BB96", "40"}, {"IP96", "150.1"}, {"WHIP_96", "1.3"}, {"ERA_96", "-1"}})
            << "PITMAST.csv:2: ERA_96: '-1' is below 0: an ERA or a WHIP never is";
        // Thirds again: (150 + 40) / 150.333 = 1.264, shown as 1.26.
        QTest::newRow("a WHIP its own counts contradict, alone")
            << "PITMAST.csv" << pitchers({{"HITS96", "150"}, {"BB96", "40"}, {"IP96", "150.1"}, {"WHIP_96", "1.3"}})
            << "PITMAST.csv:2: WHIP_96: '1.3' is not (HITS96 + BB96) / IP96 ((150 + 40) / 150.1 = 1.26 to 2 places)";
        QTest::newRow("a hitter table without a player")
            << "BTRMAST.csv" << hitters({}) << "BTRMAST.csv: holds no player: every card of BTRMAST needs at least one "
                                                "to show";
        QTest::newRow("lines of a quoted field count")
            << "BTRMAST.csv"
            << hitters({hitter({{"WRITE_UPS", "\"one\r\ntwo\nthree\""}}), hitter({{"AGE", "x"}})})
            << "BTRMAST.csv:5: AGE: 'x' is not a whole number";
        QTest::newRow("a quoted field never closed")
            << "BTRMAST.csv" << hitters({hitter({{"WRITE_UPS", "\"one"}}), hitter()})
            << "BTRMAST.csv:2: WRITE_UPS: a quoted field is not closed";
        QTest::newRow("a quote inside a field") << "BTRMAST.csv" << hitters({hitter({{"WRITE_UPS", "6'2\" tall"}})})
                                                << "BTRMAST.csv:2: WRITE_UPS: a quote inside a field that does not "
                                                   "begin with one";
        // The default encoding is UTF-8, and these bytes are not valid UTF-8, so the message
        // suggests the other encoding.
        QTest::newRow("windows-1252 read as UTF-8")
            << "BTRMAST.csv"
            << hitters({hitter({{"LST_NM_97", "Pe\xF1" "a"}})})
            << "BTRMAST.csv:2: LST_NM_97: not text in the file's encoding (for a "
               "file saved by an older spreadsheet, try --encoding windows-1252)";
        // A lead byte without its continuation before the field ends is refused as well, not
        // joined with the separator after it.
        QTest::newRow("a UTF-8 letter cut short at the end of a field")
            << "BTRMAST.csv" << hitters({hitter({{"LST_NM_97", "Pe\xC3"}})})
            << "BTRMAST.csv:2: LST_NM_97: not text in the file's encoding";
        QTest::newRow("an empty file") << "BTRMAST.csv" << QByteArray()
                                       << "BTRMAST.csv: the file is empty; expected a header row naming the fields of "
                                          "BTRMAST";
        // A file of blank lines counts as empty, just as one with no bytes does.
        QTest::newRow("blank lines only") << "BTRMAST.csv" << QByteArray("\r\n\n") << "BTRMAST.csv: the file is empty";
        // The text contains NUL bytes, and the length 20 keeps them, which QByteArray would
        // otherwise stop at.
        QTest::newRow("a binary file") << "BTRMAST.csv" << QByteArray("SQLite format 3\0\x10\0\x01", 20)
                                       << "BTRMAST.csv: a binary file, not CSV text";
        // The leading two bytes are the UTF-16 little-endian byte-order mark.
        QTest::newRow("UTF-16 text") << "BTRMAST.csv" << QByteArray("\xFF\xFEL\0S\0T\0", 8)
                                     << "BTRMAST.csv: UTF-16 text: save the file as CSV in UTF-8";
        QTest::newRow("not CSV at all") << "BTRMAST.csv" << QByteArray("Dear diary,\nno baseball today.\n")
                                        << "BTRMAST.csv:1: not a CSV file of BTRMAST: the first line names none of its "
                                           "fields (LST_NM_97, FRST_NM_97, POS_97, ...)";
        // Every name is present, but the line reads as one field, so no name matches and the
        // semicolons are pointed out.
        QTest::newRow("separated by semicolons")
            << "BTRMAST.csv" << QByteArray(header).replace(',', ';') + "\r\n"
            << "BTRMAST.csv:1: not a CSV file of BTRMAST: the first line names none "
               "of its fields (LST_NM_97, FRST_NM_97, POS_97, ...); fields are "
               "separated by commas, not semicolons";
        // With quoted names, only the hint about semicolons is expected at the start of the
        // message.
        QTest::newRow("separated by semicolons, names quoted")
            << "BTRMAST.csv" << '"' + QByteArray(header).replace(',', "\";\"") + "\"\r\n"
            << "BTRMAST.csv:1: fields are separated by commas, not semicolons";
        QTest::newRow("a plus and a minus") << "BTRMAST.csv" << hitters({hitter({{"AGE", "+-5"}})})
                                            << "BTRMAST.csv:2: AGE: '+-5' is not a whole number";
        // The expected message shows each control character as a backslash escape;
        // importRefusesBadData also checks that no problem holds a raw control character.
        QTest::newRow("control characters") << "BTRMAST.csv" << hitters({hitter({{"AGE", "\x1b]0;x\x07\xc2\x9b"}})})
                                            << "BTRMAST.csv:2: AGE: '\\x1b]0;x\\x07\\x9b' is not a whole number";
    }

    void importRefusesBadData()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        // A sound file of another table comes first: it is not imported either.
        const QString sound = csvFile("BIGMOVES.csv", csv("BIGMOVES", {{{"Move", "Traded"}, {"Result", "Nothing"}}}));
        const auto before = contents(work);

        // The sound file comes first, so a refusal of the second file must leave BIGMOVES
        // unchanged as well.
        const QStringList problems = import({sound, csvFile(file, content)});
        // Problems begin with the file's full path; expected holds the text after it, so path()
        // adds the scratch folder in front.
        QVERIFY2(std::any_of(problems.begin(), problems.end(),
                             [&](const QString &problem) { return problem.startsWith(path(expected)); }),
                 qPrintable(problems.join('\n')));
        QVERIFY(contents(work) == before);
        // Nothing from the file reaches a terminal as a control character.
        for (const QString &problem : problems)
            QVERIFY(std::none_of(problem.begin(), problem.end(),
                                 [](QChar c) { return c.category() == QChar::Other_Control; }));
    }

    void importStopsAfterTwentyProblems_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("last");
        QList<Record> records;
        // 30 records each with a bad AGE give more problems than the limit allows.
        for (int i = 0; i < 30; ++i)
            records << hitter({{"AGE", "old"}});
        QTest::newRow("in the records") << csv("BTRMAST", records)
                                        << ": stopped after 20 problems; the rest was not checked";
        QByteArray columns = hitterHeader();
        for (int i = 0; i < 400000; ++i)
            columns += ",X" + QByteArray::number(i);
        QTest::newRow("in the header") << columns + "\r\n"
                                       << ":1: stopped after 20 problems; the rest was not checked";
    }

    void importStopsAfterTwentyProblems()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, last);
        const QStringList problems = import({csvFile("BTRMAST.csv", content)});
        // The list holds the limit's problems plus one closing line saying the rest went
        // unchecked.
        QCOMPARE(problems.size(), TableImport::MaxProblemsPerFile + 1);
        QCOMPARE(problems.last(), path("BTRMAST.csv") + last);
    }

    // Quotes taken off each field where it stands leave the fields after it whole.
    void theReaderTakesQuotesOffInPlace_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("records");
        // Each row checks that removing quotes within a field leaves the fields after it intact;
        // the expected form is that of readRecords.
        QTest::newRow("doubled quotes, then more fields")
            << QByteArray("x,\"a \"\"b\"\" c\",d\r\n") << QStringList{"x|[a \"b\" c]|d"};
        QTest::newRow("only doubled quotes") << QByteArray("\"\"\"\"\"\",e\n") << QStringList{"[\"\"]|e"};
        QTest::newRow("a quoted field over two lines, then more")
            << QByteArray("\"one,\r\n\"\"two\"\"\",3\r\n4,5\r\n") << QStringList{"[one,\r\n\"two\"]|3", "4|5"};
        QTest::newRow("an empty quoted field beside an empty one") << QByteArray("\"\",,z\n") << QStringList{"[]||z"};
        QTest::newRow("a long record, then a short one")
            << QByteArray("\"a long \"\"first\"\" field\",b,c\nd,\"e\"\n")
            << QStringList{"[a long \"first\" field]|b|c", "d|[e]"};
    }

    void theReaderTakesQuotesOffInPlace()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, records);
        QCOMPARE(readRecords(text), records);
    }

    // What spreadsheets write: all of it reads as the same record.
    void importReadsWhatSpreadsheetsWrite_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("windows1252");
        // Every row holds this one record in another form, and the test checks the same stored
        // values for each.
        const QByteArray record = csv("BTRMAST", {hitter({{"LST_NM_97", "Peña"}})});
        QTest::newRow("UTF-8, CRLF") << record << false;
        QTest::newRow("UTF-8 with a byte-order mark") << "\xEF\xBB\xBF" + record << false;
        QTest::newRow("LF") << QByteArray(record).replace("\r\n", "\n") << false;
        // chopped(2) removes the final CRLF.
        QTest::newRow("no line end at the end") << record.chopped(2) << false;
        // 2 << 20 is 2097152 bytes, 2 MiB of one letter in a single quoted field.
        QTest::newRow("a write-up of 2 MiB")
            << csv("BTRMAST", {hitter({{"LST_NM_97", "Peña"}, {"WRITE_UPS", "\"" + QByteArray(2 << 20, 'w') + "\""}})})
            << false;
        // Only this row sets the flag that makes the import read windows-1252.
        QTest::newRow("windows-1252") << QByteArray(record).replace("Peña", "Pe\xF1" "a") << true;
        QTest::newRow("an accent as a combining character") << QByteArray(record).replace("Peña", "Pen\xCC\x83" "a")
                                                            << false;
        // A padded quoted number, a leading plus sign and two blank lines after the record are all
        // expected to import as the plain record.
        QTest::newRow("quoted and padded numbers, blank lines")
            << csv("BTRMAST", {hitter({{"LST_NM_97", "Peña"}, {"AGE", "\" 30 \""}, {"BATAVG_97", "+0.287"}})}) +
                   "\r\n\r\n"
            << false;
        // Prepending reverses the schema order, and the names are lowercased; the record keys
        // below are lowercased too, since csv looks fields up by the header's names.
        QStringList shuffled;
        for (const FieldDefinition &field : TableSchema::find("BTRMAST")->fields)
            shuffled.prepend(field.name.toLower());
        QTest::newRow("the header in other letters and order")
            << csv("BTRMAST", {hitter({{"lst_nm_97", "Peña"}, {"pos_97", "SS"}, {"team_98", "Cubs"}, {"age", "30"},
                                       {"batavg_97", "0.287"}, {"frst_nm_97", "Ozzie"}})},
                   shuffled)
            << false;
    }

    void importReadsWhatSpreadsheetsWrite()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, windows1252);
        // The file name is lower case and still names BTRMAST.
        QCOMPARE(import({csvFile("btrmast.csv", content)}, windows1252 ? Encoding::Windows1252 : Encoding::Utf8),
                 QStringList());
        TableConnection table(work + "/BTRMAST.DB", TableConnection::Mode::ReadOnly);
        // TEAM_97 is left empty in every row, so it should be stored as NULL. COUNT(*) of 1 shows
        // that blank lines and the other framings added no rows.
        QSqlQuery query = table.prepare("SELECT LST_NM_97, FRST_NM_97, AGE, BATAVG_97, TEAM_97, COUNT(*) FROM BTRMAST");
        table.exec(query);
        QVERIFY(query.next());
        QCOMPARE(query.value(0), QVariant("Peña"));
        QCOMPARE(query.value(1), QVariant("Ozzie"));
        // AGE is stored as an integer, so the comparison is with a 64-bit integer, not a string.
        QCOMPARE(query.value(2), QVariant(30LL));
        QCOMPARE(query.value(3), QVariant(0.287));
        QVERIFY(query.value(4).isNull());
        QCOMPARE(query.value(5), QVariant(1LL));
        query.finish();
    }

    // A table that cannot be put in place takes back those put in place before it.
    void aFailedReplacementLeavesEveryTable()
    {
        // A folder where PITMAST.DB belongs makes that table impossible to put in place; contents
        // lists it as "(folder)", so it is compared like the files.
        QFile::remove(work + "/PITMAST.DB");
        QDir(work).mkdir("PITMAST.DB");
        const auto before = contents(work);
        const QStringList problems = import(
            {csvFile("BTRMAST.csv", csv("BTRMAST", {hitter()})),
             csvFile("PITMAST.csv",
                     csv("PITMAST", {{{"LAST_NM_97", "Cone"}, {"POS_97", "SP"}, {"TEAM_98", "Mets"}}}))});
        // One problem is expected, ending with the note that the BTRMAST put in place was taken
        // back too.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().endsWith("; no table was changed"), qPrintable(problems.first()));
        QVERIFY(contents(work) == before);
    }

    // A program killed while it wrote a table leaves SQLite's journal beside
    // it; played into the new table it would damage it. The old table takes
    // its journal back before it is replaced.
    void aJournalLeftBesideATableStaysWithTheOldFile()
    {
        // Builds a journal as a killed writer would leave it: with a cache of one page SQLite
        // writes changed pages into the file before the commit, so the journal copied
        // mid-transaction holds the old pages. The rollback then removes the journal, and it is
        // copied back.
        const QString table = work + "/TEAMPLAT.DB";
        {
            TableConnection connection(table, TableConnection::Mode::ReadWrite);
            connection.run("PRAGMA cache_size = 1");
            connection.begin();
            connection.run("UPDATE TEAMPLAT SET Hitting = hex(randomblob(3000))");
            QVERIFY(QFile::copy(table + "-journal", path("journal")));
            connection.rollback();
        }
        QVERIFY(QFile::copy(path("journal"), table + "-journal"));   // as a killed writer leaves it

        // The import must succeed with the journal still beside the old TEAMPLAT.DB.
        QCOMPARE(import({csvFile("TEAMPLAT.csv", csv("TEAMPLAT", {{{"Team", "BOSTON"}, {"Hitting", "New"}}}))}),
                 QStringList());
        // No journal remains, and the new file passes SQLite's integrity check with the imported
        // value, so the old journal was not played into it.
        QVERIFY(!QFileInfo::exists(table + "-journal"));
        QCOMPARE(firstValue(table, "PRAGMA integrity_check"), QVariant("ok"));
        QCOMPARE(firstValue(table, "SELECT Hitting FROM TEAMPLAT"), QVariant("New"));
    }

    // Each problem the screens would meet, as check reports it; the cards
    // still step on a table without its index.
    void checkFindsWhatTheScreensWouldMeet_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("damage");     // SQL on the file
        QTest::addColumn<QStringList>("expected");   // the end of each problem
        // The undamaged demo table reports no problem.
        QTest::newRow("the demo season") << "BTRMAST.DB" << QStringList() << QStringList();
        QTest::newRow("no name index") << "BTRMAST.DB" << QStringList{"DROP INDEX BTRMAST_BY_NAME"}
                                       << QStringList{"no index on LST_NM_97, FRST_NM_97 ignoring letter case (COLLATE "
                                                      "NOCASE): the cards still work, but each step reads the whole "
                                                      "table"};
        QTest::newRow("no position index")
            << "PITMAST.DB" << QStringList{"DROP INDEX PITMAST_BY_POSITION"}
            << QStringList{"no index on POS_97, then LAST_NM_97, FRST_NM_97 ignoring letter case (COLLATE NOCASE): "
                           "the cards still work, but a position with few players reads the whole table"};
        QTest::newRow("an index that counts letter case")
            << "PITMAST.DB"
            << QStringList{"DROP INDEX PITMAST_BY_NAME", "CREATE INDEX byName ON PITMAST (LAST_NM_97, FRST_NM_97)"}
            << QStringList{"no index on LAST_NM_97, FRST_NM_97 ignoring letter case (COLLATE NOCASE): the cards still "
                           "work, but each step reads the whole table"};
        QTest::newRow("a field missing") << "BTRMAST.DB" << QStringList{"ALTER TABLE BTRMAST DROP COLUMN \"NEWAVG 96\""}
                                         << QStringList{"NEWAVG 96: missing"};
        QTest::newRow("another type") << "BIGMOVES.DB"
                                      << QStringList{"ALTER TABLE BIGMOVES RENAME TO OLD",
                                                     "CREATE TABLE BIGMOVES (Move TEXT, Result TEXT)", "DROP TABLE OLD"}
                                      << QStringList{"Move: declared TEXT, expected VARCHAR(120)"};
        QTest::newRow("a position no card shows")
            << "BTRMAST.DB" << QStringList{"UPDATE BTRMAST SET POS_97 = 'ss' WHERE rowid = 5"}
            << QStringList{"row 5: POS_97: 'ss' is not a position code the hitter card shows; expected one of: C, 1B, "
                           "2B, 3B, SS, OF, DH"};
        QTest::newRow("text in a number field") << "PITMAST.DB"
                                                << QStringList{"UPDATE PITMAST SET WIN_97 = 'n/a' WHERE rowid = 2"}
                                                << QStringList{"row 2: WIN_97: 'n/a' is not a number"};
        // Rebuilding TEAMPLAT with Team alone drops its key and every other field; the ": missing"
        // problems for those fields are filtered out below. The expected message names row 5 as
        // the second BOSTON, after the one set at row 3.
        QTest::newRow("a team key twice, without a key")
            << "TEAMPLAT.DB"
            << QStringList{"CREATE TABLE T (Team VARCHAR(15))", "INSERT INTO T SELECT Team FROM TEAMPLAT",
                           "DROP TABLE TEAMPLAT", "ALTER TABLE T RENAME TO TEAMPLAT",
                           "UPDATE TEAMPLAT SET Team = 'BOSTON' WHERE rowid = 3"}
            << QStringList{"Team: not the table's key: nothing keeps a team from being given twice",
                           "row 5: Team: 'BOSTON' is given twice (first at row 3): the screen would show only one of "
                           "them"};
        QTest::newRow("an average its counts contradict")
            << "BTRMAST.DB"
            << QStringList{"UPDATE BTRMAST SET ATBATS_97 = 200, HITS_97 = 50, BATAVG_97 = 0.35 WHERE rowid = 3"}
            << QStringList{"row 3: BATAVG_97: '0.35' is not HITS_97 / ATBATS_97 (50 / 200 = 0.250 to 3 places)"};
        QTest::newRow("innings of a half")
            << "PITMAST.DB" << QStringList{"UPDATE PITMAST SET IP96 = 123.5 WHERE rowid = 2"}
            << QStringList{"row 2: IP96: '123.5' is not innings in box-score notation: the figure after the point "
                           "counts thirds, so it is 0, 1 or 2 (183.2 is 183 2/3 innings)"};
        QTest::newRow("no player") << "PITMAST.DB" << QStringList{"DELETE FROM PITMAST"}
                                   << QStringList{"holds no player: every card of PITMAST needs at least one to show"};
        // "garbage" is a marker, not SQL: the file is overwritten with 8192 bytes of 'x'.
        QTest::newRow("not a database") << "TOP98.DB" << QStringList{"garbage"} << QStringList{"not a database"};
    }

    void checkFindsWhatTheScreensWouldMeet()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, damage);
        QFETCH(QStringList, expected);
        const QString table = work + '/' + file;
        if (damage == QStringList{"garbage"})
            write(table, QByteArray(8192, 'x'));
        else if (!damage.isEmpty())
            runSql(table, damage);

        // check runs in process against the installed banners, taking the table's schema from the
        // file name.
        QStringList problems = TableCheck(installedBanners(installFolder())).check(*TableSchema::find(file), table);
        if (file == "TEAMPLAT.DB")   // the fields the damage left out
            problems.erase(std::remove_if(problems.begin(), problems.end(),
                                          [](const QString &problem) { return problem.endsWith(": missing"); }),
                           problems.end());
        QCOMPARE(problems.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(problems[i].endsWith(expected[i]) && problems[i].contains(table), qPrintable(problems[i]));

        // For the row without the name index, a cursor ordered by name ignoring case still steps:
        // the second row's name sorts at or after the first's.
        if (QTest::currentDataTag() == QLatin1String("no name index")) {
            // Points the database name the cursor opens at the scratch copy.
            Database::setAliasPath("Baseball", work);
            TTable cursor;
            cursor.Open({.databaseName = "Baseball",
                         .tableName = file,
                         .indexFieldNames = "LST_NM_97;FRST_NM_97",
                         .ignoreCaseOrder = true});
            const QString first = cursor.FieldByName("LST_NM_97").asText();
            cursor.Next();
            QVERIFY(!cursor.Eof());
            QVERIFY(cursor.FieldByName("LST_NM_97").asText().compare(first, Qt::CaseInsensitive) >= 0);
        }
    }

    // Lineup cards and lists of another season: check warns about each name
    // no card holds, and still calls the tables sound.
    void checkWarnsAboutNamesNoCardHolds()
    {
        // The import replaces every hitter with one named Mine, so names on the lineup cards and
        // lists no longer match a hitter card.
        QCOMPARE(import({csvFile("BTRMAST.csv", csv("BTRMAST", {hitter({{"LST_NM_97", "Mine"}})}))}), QStringList());
        const ToolRun run = runTool({"check", "--data", work}, dataHome);
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.trimmed().split('\n');
        const QStringList warnings = lines.filter(QRegularExpression("^warning: "));
        QVERIFY(warnings.size() > 30);
        // Exactly one warning is expected for BALTIMORE's One field, whatever name it holds.
        QVERIFY(warnings.filter(QRegularExpression("^warning: " + QRegularExpression::escape(work)
                                                   + "/TEAMPLAT.DB: BALTIMORE: One: '.+' is no player of BTRMAST or "
                                                     "PITMAST$"))
                    .size()
                == 1);
        // PITMAST was not touched, so names of pitchers still match and give no warning.
        QVERIFY(warnings.filter("TEAMPLAT.DB: BALTIMORE: SP1:").isEmpty());   // the pitchers are still there
        QVERIFY(!warnings.filter(QRegularExpression("/BREAKOUT.DB: row 1: '.+' is no player")).isEmpty());
        // The status of 0 and the closing lines show that warnings alone leave the tables sound;
        // the count in the last line equals the warnings found.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"All nine tables are sound.",
                              QString("%1 warnings: names the lineup cards or the lists show that no player card "
                                      "holds.")
                                  .arg(warnings.size())}));
    }

    void theCommandLine_data()
    {
        // Usage errors exit with 2, work that fails with 1, and success with 0, as the rows below
        // expect.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");   // a line of standard output or error
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << "  export [--data DIR] OUTDIR [TABLE...]   write each table (all nine by default) to "
                                 "OUTDIR/TABLE.csv";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "quillomet-tables 1.0";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "quillomet-tables 1.0";
        QTest::newRow("no command") << QStringList() << 2 << "quillomet-tables: no command given";
        QTest::newRow("an unknown command") << QStringList{"load"} << 2 << "quillomet-tables: unknown command 'load'";
        QTest::newRow("an unknown option") << QStringList{"check", "--fast"} << 2
                                           << "quillomet-tables: Unknown option 'fast'.";
        QTest::newRow("an unknown table") << QStringList{"export", "out", "PLAYERS"} << 2
                                          << "quillomet-tables: PLAYERS is no table; the tables are BTRMAST PITMAST "
                                             "TEAMPLAT TOP98 PROSPECT PITPROS BREAKOUT BREAKPIT BIGMOVES";
        QTest::newRow("a file named after no table")
            << QStringList{"import", "players.csv"} << 2
            << "quillomet-tables: players.csv names no table: call the file after its table, as BTRMAST.csv (the "
               "tables are BTRMAST PITMAST TEAMPLAT TOP98 PROSPECT PITPROS BREAKOUT BREAKPIT BIGMOVES)";
        QTest::newRow("one table twice") << QStringList{"import", "a/BTRMAST.csv", "b/btrmast.csv"} << 2
                                         << "quillomet-tables: b/btrmast.csv is the second file for the table BTRMAST";
        QTest::newRow("an unknown encoding")
            << QStringList{"import", "--encoding", "latin-9", "BTRMAST.csv"} << 2
            << "quillomet-tables: unknown encoding 'latin-9'; use utf-8 or windows-1252";
        QTest::newRow("an encoding for an export") << QStringList{"export", "--encoding", "utf-8", "out"} << 2
                                                   << "quillomet-tables: only import takes --encoding";
        QTest::newRow("reset with --data") << QStringList{"reset", "--data", "."} << 2
                                           << "quillomet-tables: reset works on your data folder only; it takes no "
                                              "--data";
        QTest::newRow("a missing data folder")
            << QStringList{"check", "--data", "/nowhere"} << 2
            << "quillomet-tables: --data /nowhere: no such folder. To start a league "
               "folder, copy the nine tables into it:";
        QTest::newRow("the demo season checked") << QStringList{"check", "--data", "@demo"} << 0
                                                 << "All nine tables are sound.";
        QTest::newRow("a file that cannot be read") << QStringList{"import", "--data", "@work", "/nowhere/BTRMAST.csv"}
                                                    << 1 << "Nothing was imported: every table is as it was.";
        // An empty output means only the status is checked.
        QTest::newRow("a workbook that cannot be written")
            << QStringList{"workbook", "--data", "@demo", "/nowhere/x.xls"} << 1 << "";
    }

    void theCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        // replaceInStrings works on substrings, so the placeholders could also sit inside a longer
        // argument.
        arguments.replaceInStrings("@demo", demoBaseball());
        arguments.replaceInStrings("@work", work);
        const ToolRun run = runTool(arguments, dataHome);
        QCOMPARE(run.status, status);
        // Standard output and error are searched together, so a row need not say which stream the
        // line goes to.
        const QStringList lines = (run.out + run.err).split('\n');
        QVERIFY2(output.isEmpty() || lines.contains(output), qPrintable(run.out + run.err));
    }

    // Without --data: imports go to the user's data folder, never to the
    // shipped season, and reset takes them away.
    void theUsersOwnCopies()
    {
        const QString shipped = installFolder() + "/Baseball";
        // Snapshot of the shipped season, compared after the import to show that nothing there
        // changed.
        const auto shippedBefore = contents(shipped);
        const QString copies = dataHome + "/quillomet/Baseball";
        const QString mine = csvFile("BTRMAST.csv", csv("BTRMAST", {hitter({{"LST_NM_97", "Mine"}})}));

        // Without --data, the import writes to the quillomet/Baseball folder under the run's
        // XDG_DATA_HOME.
        const ToolRun imported = runTool({"import", mine}, dataHome);
        QCOMPARE(imported.status, 0);
        QCOMPARE(imported.out, "Imported " + mine + " as " + copies + "/BTRMAST.DB\n");
        QVERIFY(contents(shipped) == shippedBefore);

        QCOMPARE(runTool({"export", path("out")}, dataHome).status, 0);
        // The export without --data reads the user's copy in place of the shipped table.
        QVERIFY(read(path("out/BTRMAST.csv")).contains("\r\nMine,Ozzie,SS,"));
        const ToolRun checked = runTool({"check"}, dataHome);
        QCOMPARE(checked.status, 0);

        // reset removes the user's copy; a second reset finds nothing to remove, and a later
        // export gives the shipped hitters again.
        const ToolRun reset = runTool({"reset"}, dataHome);
        QCOMPARE(reset.out, "Removed " + copies + "/BTRMAST.DB\n");
        QVERIFY(!QFile::exists(copies + "/BTRMAST.DB"));
        QCOMPARE(runTool({"reset", "BTRMAST"}, dataHome).out, "No copy to remove in " + copies + "\n");
        QCOMPARE(runTool({"export", path("shipped"), "BTRMAST"}, dataHome).status, 0);
        QVERIFY(!read(path("shipped/BTRMAST.csv")).contains("\r\nMine,"));
    }
};

// QTEST_GUILESS_MAIN runs the test object under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TablesTest)
#include "TablesTest.moc"
