// A season of one's own, tried as a new user would: names as people write
// them found on the real player cards, a changed player imported and seen on
// his card, and the workbook rebuilt from the imported tables.
#include "SeasonFiles.h"
#include "TestSupport.h"

#include "shell/InstallFolder.h"
#include "shell/Selection.h"
#include "platform/controls/TDBMemo.h"
#include "platform/controls/TDataSource.h"
#include "platform/controls/TDBNavigator.h"
#include "platform/controls/TDBText.h"
#include "platform/controls/TImage.h"
#include "platform/db/Database.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/cards/Tsecbase.h"
#include "screens/cards/Tstarters.h"
#include "tools/tables/CsvValues.h"
#include "tools/tables/TableImport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace SeasonFiles;

namespace {

// A CSV file as a table of texts, and back, through the tool's own reader
// and writer.
struct CsvTable {
    // Column names from the first record that has any field, in file order; value() and set() look
    // them up here.
    QStringList header;
    // Every later record, each holding its fields in the header's column order.
    QList<QStringList> records;

    // Reads the bytes with readCsv and turns each field's bytes into text as UTF-8. The first
    // record with at least one field becomes the header and the rest become records, so an empty
    // file gives an empty header and no records.
    static CsvTable parse(const QByteArray &bytes)
    {
        CsvTable table;
        // Each record is a list of CsvField, whose raw bytes are kept in field.bytes.
        for (const QList<CsvField> &record : readCsv(bytes)) {
            QStringList fields;
            for (const CsvField &field : record)
                fields << QString::fromUtf8(field.bytes);
            if (table.header.isEmpty())
                table.header = fields;
            else
                table.records << fields;
        }
        return table;
    }

    // Writes the header and then every record. Fields are joined by commas and each record ends in
    // CR LF, so a record {"x", ""} comes out as x, a bare comma and then CR LF.
    QByteArray bytes() const
    {
        QByteArray text;
        // Putting the header in front as a record of its own means one loop writes both.
        for (const QStringList &record : QList<QStringList>{header} + records) {
            for (int i = 0; i < record.size(); ++i) {
                if (i > 0)
                    text += ',';
                // An empty field stays a missing value.
                if (!record[i].isEmpty())
                    CsvValues::appendText(text, record[i].toUtf8());
            }
            // CR LF after every record, the last one included.
            text += "\r\n";
        }
        return text;
    }

    // Finds the column as the first header entry equal to field, then reads that column from the
    // given record.
    QString value(int record, const QString &field) const { return records[record][header.indexOf(field)]; }
    // Uses the same column lookup as value(); the record changes only in memory until bytes() is
    // written out.
    void set(int record, const QString &field, const QString &value) { records[record][header.indexOf(field)] = value; }
};

// What xlrd reads from a workbook: its sheets by name, each a list of rows.
QJsonObject readWorkbook(const QString &path)
{
    // The Python interpreter and script paths come from build-time macros; "cells" asks the script
    // for every sheet's rows.
    QProcess process;
    process.start(QStringLiteral(WORKBOOK_TEST_PYTHON), {QStringLiteral(READ_WORKBOOK_SCRIPT), "cells", path});
    // Waits up to 60000 ms. A timeout or a nonzero exit stops the whole run with the script's
    // error output, so no test goes on with half a workbook.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("xlrd could not read %s: %s", qPrintable(path), process.readAllStandardError().constData());
    // The output is a JSON object whose "sheets" array holds {name, rows} objects. They are
    // re-keyed by name here, so a later sheet with the same name replaces an earlier one.
    QJsonObject sheets;
    for (const QJsonValue sheet : QJsonDocument::fromJson(process.readAllStandardOutput())["sheets"].toArray())
        sheets.insert(sheet["name"].toString(), sheet["rows"]);
    return sheets;
}

}

// Each test builds its cards on a fresh TestInstall and MessageRecorder from init(), and cleanup()
// tears them down.
class OwnSeasonTest : public QObject {
    Q_OBJECT

    Application &app = Application::instance();
    // Recreated in init() for every test function and every data row, so no test sees another's
    // imported tables.
    std::unique_ptr<TestInstall> install;
    // Tests end by comparing its messages with an empty list, so a card that posts any message
    // fails the test.
    std::unique_ptr<MessageRecorder> recorder;

    // The form is looked up by name and cast without a check, so only the names of PlayerCard
    // forms ("secbase", "starters") may be passed.
    PlayerCard *card(const QString &name) { return static_cast<PlayerCard *>(app.form(name)); }

    // The menu is added first and shown once the two player cards exist. Every test that opens a
    // card calls this after its data folder is in place.
    void createCards()
    {
        // The menu form must be the first one added, before either player card.
        TForm *menu = app.addForm(std::make_unique<TForm>("MMenu", "Quillomet"));
        app.addForm(std::make_unique<Tsecbase>());
        app.addForm(std::make_unique<Tstarters>());
        app.show(menu);
    }

    // The position code is set before show(), so the card can read it as it opens.
    void open(PlayerCard *card, const QString &code)
    {
        // A card already on screen is closed first, so that show() opens it anew with the new code
        // instead of leaving the old position listed.
        if (card->isVisible())
            card->Close();
        Selection::setPositionCode(code);
        app.show(card);
    }

    // Reads the text of the named TDBText child. A name the card lacks gives a null pointer here,
    // so only fields present on the card may be asked for.
    static QString field(PlayerCard *card, const QString &name) { return card->findChild<TDBText *>(name)->text(); }

    // The name header: "Last First".
    static QString player(PlayerCard *card)
    {
        // The two cards name the last-name field differently: "LST_NM_97" on secbase and
        // "LAST_NM_97" on the other card.
        const QString last = field(card, card->objectName() == "secbase" ? "LST_NM_97" : "LAST_NM_97");
        // trimmed() removes the trailing space when the first name is empty, so last name "Smith"
        // with no first name gives "Smith", as the navigator test expects.
        return QString("%1 %2").arg(last, field(card, "FRST_NM_97")).trimmed();
    }

    static void search(PlayerCard *card, const QString &typed)
    {
        // Cleared first so the typed text replaces any earlier search rather than adding to it.
        card->Edit1->clear();
        // Key by key, with the text each key gives: keyClicks() knows ASCII only.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, card->Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The search runs on the button click, not on each key.
        QTest::mouseClick(card->Button1, Qt::LeftButton);
    }

    // The hand-written fixtures of real-world names, imported into the install folder.
    void importFixtures()
    {
        // The temporary folder and its CSV files are removed when this function returns, so the
        // import has to finish reading them first.
        QTemporaryDir files;
        // widened() is given the table name together with the hand-written fixture text, and the
        // result is written under the name the importer expects.
        write(files.filePath("BTRMAST.csv"), widened("BTRMAST", fixture("hitters.csv")));
        write(files.filePath("PITMAST.csv"), widened("PITMAST", fixture("pitchers.csv")));
        // The import goes straight into the test install's baseball folder, which the cards then
        // open.
        ImportSettings settings;
        settings.folder = install->baseballPath();
        // The three banners the fixtures' teams use; each gets a bitmap in the install below.
        settings.banners = {"A's", "Cubs", "Red Sox"};
        const QStringList problems =
            TableImport(settings).run({files.filePath("BTRMAST.csv"), files.filePath("PITMAST.csv")});
        // Any import problem stops the run, because every test that calls this needs the whole
        // fixture set.
        if (!problems.isEmpty())
            qFatal("the fixtures do not import: %s", qPrintable(problems.join('\n')));
        for (const char *banner : {"AS.bmp", "Cubs.bmp", "Red Sox.bmp"})
            install->writeBitmap(banner);
    }

private slots:
    // Runs once before all tests, so cards and screenshots lay out with the same fonts.
    void initTestCase() { Look::installFonts(); }

    void init()
    {
        install = std::make_unique<TestInstall>();
        recorder = std::make_unique<MessageRecorder>();
    }

    void cleanup()
    {
        // Forms go first, while the install folder they were opened on still exists; the folder
        // itself goes last.
        app.destroyForms();
        Selection::reset();
        recorder.reset();
        install.reset();
    }

    // The search box turns every letter into a capital; the order and the
    // search ignore letter case, so a name is found however it is stored.
    void theSearchFindsNamesAsPeopleWriteThem_data()
    {
        // One row per search: which card, which position code, what is typed, and the "Last First"
        // header expected after the search.
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("lower case: the first Martinez by first name")
            << "secbase" << "SS" << "martinez" << "MARTINEZ Dave";
        QTest::newRow("capitals") << "secbase" << "SS" << "MARTINEZ" << "MARTINEZ Dave";
        QTest::newRow("the first letters") << "secbase" << "SS" << "Mart" << "MARTINEZ Dave";
        QTest::newRow("another position's Martinez, stored in lower case")
            << "secbase" << "1B" << "MARTINEZ" << "martinez Alex";
        QTest::newRow("spaces") << "secbase" << "SS" << "de la" << "de la Maza Roberto";
        QTest::newRow("spaces, further on") << "secbase" << "SS" << "de la r" << "De La Rosa Jorge";
        // "de la …" sorts before "del" because a space comes before a letter, so the search lands
        // on Delgado.
        QTest::newRow("a space sorts before a letter") << "secbase" << "SS" << "del" << "Delgado Carlos";
        QTest::newRow("an apostrophe") << "secbase" << "SS" << "d'a" << "D'Amico Jeff";
        // The search lands on the first name at or after the typed text. "d'amico" comes before
        // "damico", and "dami" comes before "damo", so "damico" finds Damon.
        QTest::newRow("an apostrophe left out") << "secbase" << "SS" << "damico" << "Damon Johnny";
        QTest::newRow("an apostrophe further in") << "secbase" << "SS" << "o'n" << "O'Neill Paul";
        QTest::newRow("a hyphen") << "secbase" << "SS" << "kiner-f" << "Kiner-Falefa Isiah";
        QTest::newRow("a name in two words") << "secbase" << "SS" << "van p" << "Van Poppel Todd";
        QTest::newRow("a name in one word") << "secbase" << "SS" << "vanl" << "VanLandingham William";
        QTest::newRow("a suffix") << "secbase" << "SS" << "alomar jr" << "Alomar Jr. Sandy";
        QTest::newRow("an accent typed") << "secbase" << "SS" << "álvarez" << "Álvarez Wilson";
        // Álvarez sorts after every plain name, so "alvarez" lands on the next name in order after
        // Alomar Jr., which is D'Amico.
        QTest::newRow("an accent left out: the next name") << "secbase" << "SS" << "alvarez" << "D'Amico Jeff";
        QTest::newRow("an accent inside") << "secbase" << "SS" << "peña" << "Peña Tony";
        // Nothing plain comes after "zzz", so the first name past it is the one with the accented
        // first letter.
        QTest::newRow("beyond every plain name: an accented first letter")
            << "secbase" << "SS" << "zzz" << "Álvarez Wilson";
        QTest::newRow("pitchers in mixed case") << "starters" << "SP" << "mcd" << "McDowell Jack";
        QTest::newRow("pitchers in capitals") << "starters" << "RP" << "mcdowell" << "MCDOWELL Roger";
        QTest::newRow("pitchers, without the accent") << "starters" << "SP" << "hernandez" << "Hernandez Orlando";
        QTest::newRow("pitchers, with the accent") << "starters" << "SP" << "hernández" << "Hernández Livan";
        QTest::newRow("pitchers, a full stop") << "starters" << "RP" << "st. c" << "St. Claire Randy";
    }

    void theSearchFindsNamesAsPeopleWriteThem()
    {
        QFETCH(QString, cardName);
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        // The fixtures are imported anew for each data row, because init() gives every row a fresh
        // install.
        importFixtures();
        createCards();
        PlayerCard *c = card(cardName);
        open(c, code);
        // Every search starts from the last record, so finding an earlier name means moving back
        // to it.
        c->DBNavigator1->button(TDBNavigator::nbLast)->click();
        // Messages from opening and stepping are dropped, so only the search itself is checked.
        recorder->messages.clear();

        search(c, typed);
        QCOMPARE(player(c), found);
        // The box holds capitals after typing, whatever case was typed.
        QCOMPARE(c->Edit1->text(), typed.toUpper());
        QCOMPARE(recorder->messages, QStringList());
    }

    // Stepping shows the shortstops in name order, letter case ignored;
    // names that begin with an accented letter come last.
    void theNavigatorStepsInNameOrder()
    {
        importFixtures();
        createCards();
        PlayerCard *c = card("secbase");
        open(c, "SS");
        // The first shortstop shown on opening starts the list.
        QStringList order{player(c)};
        // Clicking Next on the last record leaves it showing while Eof becomes true. A name equal
        // to the previous one is therefore skipped, so each player appears once.
        while (!c->findChild<TDataSource *>("DataSource1")->DataSet()->Eof()) {
            c->DBNavigator1->button(TDBNavigator::nbNext)->click();
            if (player(c) != order.last())
                order << player(c);
        }
        QCOMPARE(order, (QStringList{"Abbott Kurt", "Alomar Jr. Sandy", "D'Amico Jeff", "Damon Johnny",
                                     "de la Maza Roberto", "De La Rosa Jorge", "Delgado Carlos", "Kiner-Falefa Isiah",
                                     "MARTINEZ Dave", "Martinez Edgar", "Martinez Tino", "Núñez Abraham",
                                     "O'Neill Paul", "Peña Tony", "Smith", "Van Poppel Todd", "VanLandingham William",
                                     "Zeile Todd", "Álvarez Wilson"}));
        QCOMPARE(recorder->messages, QStringList());

        search(c, "MARTINEZ");
        // From MARTINEZ Dave, two steps go past Martinez Edgar to Martinez Tino.
        c->DBNavigator1->button(TDBNavigator::nbNext)->click();
        c->DBNavigator1->button(TDBNavigator::nbNext)->click();
        QCOMPARE(player(c), "Martinez Tino");
        // The write-up keeps its quotes and its line break as imported.
        QCOMPARE(c->DBMemo1->toPlainText(), "Hit 44 home runs, drove in 141; called \"the best\" by his manager.\n"
                                            "Sees a full season at short.");
        QCOMPARE(field(c, "HRS_97"), "44");
        QCOMPARE(field(c, "BATAVG_97"), "0.296");
        // An empty value shows as empty text, not as zero.
        QCOMPARE(field(c, "RBI_97"), "");
        saveScreenshot(c->client(), "own-season-names");
    }

    // Export the shipped season, change a player in the CSV file, import
    // it, and find the change on his card and in the rebuilt workbook.
    void aChangedPlayerShowsOnHisCardAndInTheWorkbook()
    {
        // Everything this test writes, including the tool's home folder, lives under this folder
        // and is removed at the end.
        QTemporaryDir scratch;
        const QString folder = scratch.filePath("season");
        QDir().mkpath(folder);
        // Exports the shipped season to CSV files that the import below reads back.
        QCOMPARE(
            runTool({"export", "--data", demoBaseball(), scratch.filePath("csv")}, scratch.filePath("home")).status, 0);

        // A shortstop whose last name no other shortstop has.
        CsvTable hitters = CsvTable::parse(read(scratch.filePath("csv/BTRMAST.csv")));
        int chosen = -1;
        // Takes the first shortstop in file order; the loop stops once one is chosen.
        for (int i = 0; i < hitters.records.size() && chosen < 0; ++i) {
            if (hitters.value(i, "POS_97") != "SS")
                continue;
            // The count includes the shortstop himself, so 1 means no other shortstop has his last
            // name in any letter case, and the search by last name below can only land on him.
            int namesakes = 0;
            for (int j = 0; j < hitters.records.size(); ++j)
                namesakes +=
                    hitters.value(j, "POS_97") == "SS" &&
                    hitters.value(j, "LST_NM_97").compare(hitters.value(i, "LST_NM_97"), Qt::CaseInsensitive) == 0;
            if (namesakes == 1)
                chosen = i;
        }
        QVERIFY(chosen >= 0);
        const QString last = hitters.value(chosen, "LST_NM_97");
        const QString first = hitters.value(chosen, "FRST_NM_97");
        hitters.set(chosen, "HRS_97", "61");
        // The quotes and the comma make the writer quote this field, so the round trip through the
        // import is tested on it.
        hitters.set(chosen, "WRITE_UPS", "Changed by hand, \"for the record\".");
        write(scratch.filePath("csv/BTRMAST.csv"), hitters.bytes());
        // Imports into an empty folder, so the card and the workbook below see only what the CSV
        // files held.
        const ToolRun imported = runTool({"import", "--data", folder, scratch.filePath("csv/BTRMAST.csv"),
                                          scratch.filePath("csv/PITMAST.csv")},
                                         scratch.filePath("home"));
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.status, 0);
        // Only lines of the check output that name BTRMAST are kept; the edited table must give
        // none.
        QCOMPARE(runTool({"check", "--data", folder}, scratch.filePath("home")).out.split('\n').filter("BTRMAST"),
                 QStringList());

        // The real hitter card on the imported folder, banners from the shipped season.
        InstallFolder::setPath(installFolder());
        // Points the cards' "Baseball" alias at the imported folder, while banners still come from
        // the install folder set above.
        Database::setAliasPath("Baseball", folder);
        createCards();
        PlayerCard *c = card("secbase");
        open(c, "SS");
        search(c, last);
        QCOMPARE(player(c), last + ' ' + first);
        QCOMPARE(field(c, "HRS_97"), "61");
        QCOMPARE(c->DBMemo1->toPlainText(), "Changed by hand, \"for the record\".");
        QCOMPARE(recorder->messages, QStringList());
        saveScreenshot(c->client(), "own-season-hitter-card");

        // The workbook rebuilt from the imported tables, read by xlrd.
        const QString workbook = scratch.filePath("Draftday.xls");
        QCOMPARE(runTool({"workbook", "--data", folder, workbook}, scratch.filePath("home")).status, 0);
        const QJsonArray shortstops = readWorkbook(workbook)["SS"].toArray();
        int headings = -1;
        bool found = false;
        for (int row = 0; row < shortstops.size(); ++row) {
            const QJsonArray cells = shortstops[row].toArray();
            // A row of more than three cells beginning with "Last Name" is a heading row. Later
            // matches replace earlier ones, so the nearest heading above a player is used.
            if (cells.size() > 3 && cells[0] == "Last Name")
                headings = row;
            if (headings >= 0 && cells[0] == last && cells[1] == first) {
                const QJsonArray titles = shortstops[headings].toArray();
                int column = 0;
                // Finds the "HR 97" column in that heading row, because its position is not fixed.
                while (column < titles.size() && titles[column] != "HR 97")
                    ++column;
                // The workbook stores numbers, so the edited "61" reads back as 61.0.
                QCOMPARE(cells[column].toDouble(), 61.0);
                found = true;
            }
        }
        QVERIFY(found);
    }

    // The databank's files in a folder, one command, then every position's
    // card stepped from first to last, names searched, the free agent's
    // banner, and the workbook listing him under neither league.
    void aDatabankSeasonOnTheCardsAndInTheWorkbook()
    {
        QTemporaryDir scratch;
        const QString folder = scratch.filePath("season");
        // The demo season is copied first, and the databank conversion then runs on the copy.
        copyFolder(demoBaseball(), folder);
        const ToolRun converted =
            runTool({"databank", "--data", folder, fixturePath("databank")}, scratch.filePath("home"));
        QCOMPARE(converted.err, QString());

        InstallFolder::setPath(installFolder());
        Database::setAliasPath("Baseball", folder);
        createCards();
        // Each position with the names its card should step through, in order. Twoway Ted is
        // listed both as an outfielder and as a relief pitcher.
        const QList<QPair<QString, QStringList>> positions = {
            {"C", {"Catcher Carl"}},           {"1B", {"Freeman Frank"}}, {"2B", {"O'Dallan Oscar"}},
            {"SS", {"Rookie Roy"}},            {"OF", {"Trader Tom", "Twoway Ted"}}, {"DH", {"Designer Dave"}},
            {"SP", {"Batter Bart", "Thirds Theo"}}, {"RP", {"Peñalosa Pedro", "Twoway Ted", "Zero Zeb"}},
        };
        for (const auto &[code, expected] : positions) {
            // Pitching codes end in P and open the starters card; every other code opens the
            // hitter card.
            PlayerCard *c = card(code.endsWith('P') ? "starters" : "secbase");
            open(c, code);
            QStringList shown{player(c)};
            // At most ten Next clicks, so a card that never reaches Eof still ends the loop.
            for (int step = 0; step < 10 && !c->findChild<TDataSource *>("DataSource1")->DataSet()->Eof(); ++step) {
                c->DBNavigator1->button(TDBNavigator::nbNext)->click();
                if (player(c) != shown.last())
                    shown << player(c);
            }
            QCOMPARE(shown, expected);
            // Closed, so that no card of a position it does not show comes back to the front.
            c->Close();
        }
        QCOMPARE(recorder->messages, QStringList());

        PlayerCard *pitchers = card("starters");
        open(pitchers, "RP");
        // Typed in capitals with an accent, this finds the pitcher whose last name begins "Peña".
        search(pitchers, "PEÑA");
        QCOMPARE(player(pitchers), "Peñalosa Pedro");
        PlayerCard *hitters = card("secbase");
        open(hitters, "1B");
        search(hitters, "free");
        QCOMPARE(player(hitters), "Freeman Frank");
        // Both images are converted to RGB32, so only the pixels are compared, not the stored
        // formats.
        QCOMPARE(hitters->Image2->Picture().convertToFormat(QImage::Format_RGB32),
                 QImage(installFolder() + "/Free Agent.bmp").convertToFormat(QImage::Format_RGB32));
        saveScreenshot(hitters->client(), "own-season-free-agent");

        const QString workbook = scratch.filePath("Draftday.xls");
        QCOMPARE(runTool({"workbook", "--data", folder, workbook}, scratch.filePath("home")).status, 0);
        QString block;
        QStringList firstBasemen;
        // A first cell ending in "LEAGUE" or equal to "FREE AGENTS" starts a block. Each later
        // player row is recorded as block, last name and third cell, and heading rows and empty
        // rows are skipped.
        for (const QJsonValue row : readWorkbook(workbook)["1B"].toArray()) {
            const QString first = row.toArray().isEmpty() ? QString() : row[0].toString();
            if (first.endsWith("LEAGUE") || first == "FREE AGENTS")
                block = first;
            else if (!block.isEmpty() && !first.isEmpty() && first != "Last Name")
                firstBasemen << block + ": " + first + ", " + row[2].toString();
        }
        // The one first baseman appears only under FREE AGENTS, with "Free Agent" in his third
        // cell.
        QCOMPARE(firstBasemen, QStringList{"FREE AGENTS: Freeman, Free Agent"});
    }

    // The workbook lists names as people write them in the cards' order.
    void theWorkbookOrdersNamesAsTheCardsDo()
    {
        // Only the tables are needed here, so no cards are created.
        importFixtures();
        QTemporaryDir scratch;
        const QString workbook = scratch.filePath("Draftday.xls");
        const ToolRun run = runTool({"workbook", "--data", install->baseballPath(), workbook},
                                    scratch.filePath("home"));
        QCOMPARE(run.status, 0);
        QStringList names;
        // Keeps rows whose first two cells are both text, apart from heading rows, and joins them
        // as "Last First".
        for (const QJsonValue row : readWorkbook(workbook)["SS"].toArray())
            if (row.toArray().size() > 1 && row[0].isString() && row[1].isString() && row[0] != "Last Name")
                names << row[0].toString() + ' ' + row[1].toString();
        // The American League first (Red Sox, A's), then the National (Cubs).
        const QStringList expected = {"D'Amico Jeff", "Damon Johnny", "de la Maza Roberto", "Delgado Carlos",
                                      "Martinez Edgar", "Núñez Abraham", "O'Neill Paul", "Peña Tony",
                                      "Van Poppel Todd", "Abbott Kurt", "Alomar Jr. Sandy", "De La Rosa Jorge",
                                      "Kiner-Falefa Isiah", "MARTINEZ Dave", "Martinez Tino", "VanLandingham William",
                                      "Zeile Todd", "Álvarez Wilson"};
        QCOMPARE(names, expected);
    }
};

// Builds the program's main(), which runs every private slot of this class as a test.
QTEST_MAIN(OwnSeasonTest)
#include "OwnSeasonTest.moc"
