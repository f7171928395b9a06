/*
 * Checks the sheet screen's layout, focus order and its two buttons. Each test starts with a
 * main-menu form and the sheet, both added to the Application and shown in that order, so the
 * sheet is on top. cleanup fails the test if any message was recorded, then destroys every form.
 * The launch tests give the sheet a RecordingLauncher, so the button's request is captured instead
 * of run; one test keeps the sheet's default launcher.
 */
#include "TestSupport.h"

#include "platform/ProgramLauncher.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/reports/TSheet.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

// The spreadsheet screen and what its launch button asks of the system.
class TSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenIsMaximizedWithMemo1Focused();
    void launchAsksForTheSpreadsheetProgramOnTheWorkbook();
    void everyClickIsANewRequest();
    void launchWithoutTheProgramShowsNothingAndChangesNothing();
    void mainMenuHidesTheScreen();
    void screenshots();

private:
    // Both form pointers are owned by the Application through addForm and are invalid after
    // cleanup's destroyForms until init sets them again.
    TForm *m_menu = nullptr;
    TSheet *m_sheet = nullptr;
    // Created by init and deleted by cleanup; cleanup fails the test unless it is empty.
    MessageRecorder *m_messages = nullptr;
};

namespace {

// Keeps the requests instead of starting anything.
class RecordingLauncher : public ProgramLauncher {
public:
    // The three arguments of one start call, kept in call order in requests.
    struct Request {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    QList<Request> requests;

    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder) override
    {
        requests.append({program, arguments, workingFolder});
        // Reports that nothing was started; the tests only read the recorded requests.
        return false;
    }
};

} // namespace

// Runs once, before the first init, so every test measures text with the installed fonts.
void TSheetTest::initTestCase() { Look::installFonts(); }

void TSheetTest::init()
{
    m_messages = new MessageRecorder;
    // The main screen lies beneath, so "Main Menu" uncovers it.
    m_menu = Application::instance().addForm(std::make_unique<TForm>("MMenu", "Quillomet"));
    // Added after the menu, so the sheet lies above it in the stack.
    m_sheet = Application::instance().addForm(std::make_unique<TSheet>());
    m_menu->Show();
    m_sheet->Show();
}

void TSheetTest::cleanup()
{
    // Checked before the forms are destroyed; a failure lists every recorded message joined by " |
    // ".
    QVERIFY2(m_messages->messages.isEmpty(), qPrintable(m_messages->messages.join(" | ")));
    delete m_messages;
    Application::instance().destroyForms();
}

void TSheetTest::screenIsMaximizedWithMemo1Focused()
{
    // Focus checks further on need the window to be active, not just shown.
    QVERIFY(QTest::qWaitForWindowActive(m_sheet));
    QCOMPARE(m_sheet->objectName(), QString("Sheet"));
    QCOMPARE(m_sheet->windowTitle(), QString("About the Spreadsheet"));
    QVERIFY(m_sheet->isMaximized());
    // The designed rectangle is kept even though the window is maximized.
    QCOMPARE(m_sheet->designedGeometry(), QRect(187, 104, 435, 300));
    QCOMPARE(m_sheet->client()->palette().color(QPalette::Window), Look::buttonFace);
    // Both texts are read whole, line for line as written: nothing runs past
    // the bottom of its box (which has no scroll bar) and no line wraps.
    for (const QPlainTextEdit *memo : {m_sheet->Memo1, m_sheet->Memo2}) {
        // A maximum of 0 means the text is no taller than the box's view.
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        // Each QTextBlock is one written line, and a layout line count of 1 means it did not wrap.
        for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
            QVERIFY2(line.layout()->lineCount() == 1, qPrintable(memo->objectName() + ": " + line.text()));
    }
    QCOMPARE(m_sheet->Button1->text(), QString("Main Menu"));
    QCOMPARE(m_sheet->Button2->text(), QString("Launch the Spreadsheet"));
    // The first text box has focus on show, and Tab moves it to the Main Menu button.
    QCOMPARE(QApplication::focusWidget(), m_sheet->Memo1);
    QTest::keyClick(m_sheet->Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_sheet->Button1);
}

void TSheetTest::launchAsksForTheSpreadsheetProgramOnTheWorkbook()
{
    // Installed before the click, so the click's request reaches this recorder.
    RecordingLauncher launcher;
    m_sheet->setLauncher(launcher);
    QTest::mouseClick(m_sheet->Button2, Qt::LeftButton);

    QCOMPARE(launcher.requests.size(), 1);
    const RecordingLauncher::Request &request = launcher.requests.first();
    QCOMPARE(request.program, QString("C:\\MSOffice\\Excel\\Excel.exe"));
    // The workbook path is the one argument, unquoted, whether or not it exists.
    QCOMPARE(request.arguments, QStringList{"C:\\Progra~1\\Brantell\\Quillo~1\\Draftday.xls"});
    // The working folder is the folder that holds the program.
    QCOMPARE(request.workingFolder, QString("C:\\MSOffice\\Excel"));
}

void TSheetTest::everyClickIsANewRequest()
{
    RecordingLauncher launcher;
    m_sheet->setLauncher(launcher);
    QTest::mouseClick(m_sheet->Button2, Qt::LeftButton);
    QTest::mouseClick(m_sheet->Button2, Qt::LeftButton);
    QCOMPARE(launcher.requests.size(), 2);
    // The second click repeats the first request unchanged.
    QCOMPARE(launcher.requests[1].program, launcher.requests[0].program);
    QCOMPARE(launcher.requests[1].arguments, launcher.requests[0].arguments);
}

void TSheetTest::launchWithoutTheProgramShowsNothingAndChangesNothing()
{
    // The system's own launcher: there is no such program here.
    QTest::keyClicks(m_sheet->Memo1, "typed ");
    const QString memo1 = m_sheet->Memo1->toPlainText();
    const QString memo2 = m_sheet->Memo2->toPlainText();
    const QList<TForm *> stack = Application::instance().stack();
    const qsizetype windows = QApplication::topLevelWidgets().size();

    QTest::mouseClick(m_sheet->Button2, Qt::LeftButton);
    // Lets any queued window or message appear before the checks below.
    QCoreApplication::processEvents();

    QVERIFY(m_messages->messages.isEmpty());
    // An unchanged count of top-level widgets means no dialog or other window opened.
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QVERIFY(m_sheet->isVisible());
    QCOMPARE(Application::instance().stack(), stack);
    QCOMPARE(Application::instance().activeForm(), m_sheet);
    QCOMPARE(m_sheet->Memo1->toPlainText(), memo1);
    QCOMPARE(m_sheet->Memo2->toPlainText(), memo2);
    QCOMPARE(m_sheet->windowTitle(), QString("About the Spreadsheet"));
}

void TSheetTest::mainMenuHidesTheScreen()
{
    QTest::mouseClick(m_sheet->Button1, Qt::LeftButton);
    QVERIFY(!m_sheet->isVisible());
    // Only the menu remains in the stack, and it becomes the active form.
    QCOMPARE(Application::instance().stack(), QList<TForm *>{m_menu});
    QCOMPARE(Application::instance().activeForm(), m_menu);
}

void TSheetTest::screenshots()
{
    // Returns early unless screenshots are enabled.
    SKIP_UNLESS_SCREENSHOTS();
    QVERIFY(QTest::qWaitForWindowActive(m_sheet));
    QCoreApplication::processEvents();
    saveScreenshot(m_sheet, "Sheet");
}

// Creates the QApplication and runs each private slot with init before it and cleanup after it.
QTEST_MAIN(TSheetTest)
#include "TSheetTest.moc"
