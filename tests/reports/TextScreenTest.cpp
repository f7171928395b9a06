/*
 * Checks the five text screens, each built by its instance name through factories(). Most
 * data-driven tests use the row tag as that name, so their tags must be factory keys;
 * aboutScreenShownAgainIsTheSameWindowInFront names the screen in a column instead. init puts a
 * main-menu form beneath each screen. cleanup fails the test on any recorded message and then
 * destroys all forms. box finds a screen's text box by object name.
 */
#include "TestSupport.h"

#include "screens/reports/Texts.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "screens/reports/TextScreen.h"

#include <QApplication>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <functional>
#include <memory>

// The five text screens as the user meets them: shown over a main screen,
// closed again, resized.
class TextScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensMaximizedOrAtItsDesignedPlace_data();
    void opensMaximizedOrAtItsDesignedPlace();
    void boxHoldsItsTextLineByLine_data();
    void boxHoldsItsTextLineByLine();
    void tipsShowTenNumberedTips();
    void helpShowsItsFiveSectionsInOrder();
    void textBoxComesFirstAndTabLeavesIt_data();
    void textBoxComesFirstAndTabLeavesIt();
    void mainMenuHidesTheScreenKeepingWhatWasTyped_data();
    void mainMenuHidesTheScreenKeepingWhatWasTyped();
    void windowScrollBarsOnlyWhereAllowed_data();
    void windowScrollBarsOnlyWhereAllowed();
    void aboutScreenShownAgainIsTheSameWindowInFront_data();
    void aboutScreenShownAgainIsTheSameWindowInFront();
    void aboutBoxFollowsTheWindowHeightAtItsWidth_data();
    void aboutBoxFollowsTheWindowHeightAtItsWidth();
    void caretBringsOverflowingTextIntoViewWithoutScrollBar();
    void screenshots();

private:
    // Builds the screen named by instance and adds it to the Application, which owns it.
    TForm *create(const QString &instance);
    // Returns the named QPlainTextEdit, or records a failure and returns null when the screen has
    // none.
    QPlainTextEdit *box(TForm *screen, const QString &name);

    TForm *m_menu = nullptr;
    MessageRecorder *m_messages = nullptr;
};

namespace {

// Built once on first call. value() on an unknown name gives an empty std::function, and calling
// that throws std::bad_function_call, so every name passed to create must be one of these keys.
const QMap<QString, std::function<std::unique_ptr<TForm>()>> &factories()
{
    static const QMap<QString, std::function<std::unique_ptr<TForm>()>> all = {
        {"Form3", [] { return std::make_unique<TForm3>(); }},
        {"Help", [] { return std::make_unique<THelp>(); }},
        {"Form5", [] { return std::make_unique<TForm5>(); }},
        {"About", [] { return std::make_unique<TAbout>(); }},
        {"Abpros", [] { return std::make_unique<TAbpros>(); }},
    };
    return all;
}

} // namespace

void TextScreenTest::initTestCase() { Look::installFonts(); }

void TextScreenTest::init()
{
    m_messages = new MessageRecorder;
    // The main screen lies under every text screen, so closing one uncovers
    // it instead of ending the program.
    m_menu = Application::instance().addForm(std::make_unique<TForm>("MMenu", "Quillomet"));
    m_menu->Show();
}

void TextScreenTest::cleanup()
{
    QVERIFY2(m_messages->messages.isEmpty(), qPrintable(m_messages->messages.join(" | ")));
    delete m_messages;
    Application::instance().destroyForms();
}

TForm *TextScreenTest::create(const QString &instance)
{
    return Application::instance().addForm(factories().value(instance)());
}

QPlainTextEdit *TextScreenTest::box(TForm *screen, const QString &name)
{
    auto *found = screen->findChild<QPlainTextEdit *>(name);
    if (!found)
        QTest::qFail(qPrintable("no text box " + name), __FILE__, __LINE__);
    return found;
}

void TextScreenTest::opensMaximizedOrAtItsDesignedPlace_data()
{
    QTest::addColumn<bool>("maximized");
    // The tips and help screens open maximized; the three about screens open at their designed
    // place.
    QTest::newRow("Form3") << true;
    QTest::newRow("Help") << true;
    QTest::newRow("Form5") << false;
    QTest::newRow("About") << false;
    QTest::newRow("Abpros") << false;
}

void TextScreenTest::opensMaximizedOrAtItsDesignedPlace()
{
    QFETCH(bool, maximized);
    TForm *screen = create(QTest::currentDataTag());
    screen->Show();
    // Waiting for exposure lets the window system apply the placement before pos is read.
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QCOMPARE(screen->isMaximized(), maximized);
    if (!maximized)
        QCOMPARE(screen->pos(), screen->designedGeometry().topLeft());
}

void TextScreenTest::boxHoldsItsTextLineByLine_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QStringList>("lines");
    // Only the tips screen names its box Tips; the other four use Memo1.
    QTest::newRow("Form3") << "Tips" << Texts::tips();
    QTest::newRow("Help") << "Memo1" << Texts::help();
    QTest::newRow("Form5") << "Memo1" << Texts::aboutProduct();
    QTest::newRow("About") << "Memo1" << Texts::aboutBreakout();
    QTest::newRow("Abpros") << "Memo1" << Texts::aboutProspects();
}

void TextScreenTest::boxHoldsItsTextLineByLine()
{
    QFETCH(QString, boxName);
    QFETCH(QStringList, lines);
    QPlainTextEdit *text = box(create(QTest::currentDataTag()), boxName);
    // box returns null when the name is missing, so this stops the test before null is used.
    QVERIFY(text);
    // Each line is one paragraph of its own: a hard break, tabs kept.
    QCOMPARE(textLines(text), lines);
}

void TextScreenTest::tipsShowTenNumberedTips()
{
    auto *tips = static_cast<TForm3 *>(create("Form3"));
    // Matches digits followed by ")" at the start of a line, so "3) ..." counts as tip 3 and lines
    // where the digits are not followed by ")" are skipped.
    const QRegularExpression heading("^(\\d+)\\)");
    QList<int> numbers;
    for (const QString &line : textLines(tips->Tips)) {
        const QRegularExpressionMatch match = heading.match(line);
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    // Exactly 1 to 10 in order, with none missing or repeated.
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

void TextScreenTest::helpShowsItsFiveSectionsInOrder()
{
    auto *help = static_cast<THelp *>(create("Help"));
    const QStringList lines = textLines(help->Memo1);
    // indexOf gives -1 when the line is missing; requiring more than 0 also rules out the contents
    // heading being the very first line.
    qsizetype at = lines.indexOf("Table of Contents");
    QVERIFY(at > 0);
    for (const char *heading : {"1) Overview", "2) Positions", "3) Teams", "4) Reports", "5) The Spreadsheet"}) {
        // Each search starts after the previous match, so the headings must come in this order; a
        // missing heading gives -1 and fails the check.
        const qsizetype next = lines.indexOf(heading, at + 1);
        QVERIFY2(next > at, heading);
        // Two empty lines set each section apart from what comes before it.
        QCOMPARE(lines.mid(next - 2, 2), (QStringList{QString(), QString()}));
        at = next;
    }
}

void TextScreenTest::textBoxComesFirstAndTabLeavesIt_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::newRow("Form3") << "Tips";
    QTest::newRow("Help") << "Memo1";
}

void TextScreenTest::textBoxComesFirstAndTabLeavesIt()
{
    QFETCH(QString, boxName);
    TForm *screen = create(QTest::currentDataTag());
    screen->Show();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QPlainTextEdit *text = box(screen, boxName);
    QCOMPARE(QApplication::focusWidget(), text);

    const QString before = text->toPlainText();
    QTest::keyClick(text, Qt::Key_Tab);
    // Tab leaves the box for Button1 instead of typing a tab into the text.
    QCOMPARE(QApplication::focusWidget(), screen->findChild<QPushButton *>("Button1"));
    QCOMPARE(text->toPlainText(), before);
}

void TextScreenTest::mainMenuHidesTheScreenKeepingWhatWasTyped_data()
{
    // Same rows as the focus test: the tips and help screens.
    textBoxComesFirstAndTabLeavesIt_data();
}

void TextScreenTest::mainMenuHidesTheScreenKeepingWhatWasTyped()
{
    QFETCH(QString, boxName);
    TForm *screen = create(QTest::currentDataTag());
    screen->Show();
    QPlainTextEdit *text = box(screen, boxName);
    QTest::keyClicks(text, "my notes ");
    const QString typed = text->toPlainText();
    QVERIFY(typed.startsWith("my notes "));
    // setValue clamps to the bar's range, so a value above 0 proves the text is taller than the
    // box.
    text->verticalScrollBar()->setValue(5);
    const int scrolled = text->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    QTest::mouseClick(screen->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    QVERIFY(!screen->isVisible());
    QCOMPARE(Application::instance().stack(), QList<TForm *>{m_menu});
    QCOMPARE(Application::instance().activeForm(), m_menu);

    // The same object is shown again, so the typed text and scroll position show that hiding keeps
    // the widget as it was.
    screen->Show();
    QCOMPARE(text->toPlainText(), typed);
    QCOMPARE(text->verticalScrollBar()->value(), scrolled);
}

void TextScreenTest::windowScrollBarsOnlyWhereAllowed_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("Form3") << false;
    QTest::newRow("Help") << true;
}

void TextScreenTest::windowScrollBarsOnlyWhereAllowed()
{
    QFETCH(bool, shown);
    TForm *screen = create(QTest::currentDataTag());
    screen->Show();
    // Leaves the maximized state so the resize to 300 by 200 applies.
    screen->showNormal();
    screen->resize(300, 200);
    QCoreApplication::processEvents();
    // The screen's central widget is a scroll area; at this small size help shows both bars and
    // tips shows neither.
    auto *area = qobject_cast<QScrollArea *>(screen->centralWidget());
    QVERIFY(area);
    QCOMPARE(area->verticalScrollBar()->isVisible(), shown);
    QCOMPARE(area->horizontalScrollBar()->isVisible(), shown);
}

void TextScreenTest::aboutScreenShownAgainIsTheSameWindowInFront_data()
{
    QTest::addColumn<QString>("instance");
    // These tags are not factory keys, so the instance name comes from the column.
    QTest::newRow("about the product") << "Form5";
    QTest::newRow("about breakout") << "About";
    QTest::newRow("about prospects") << "Abpros";
}

void TextScreenTest::aboutScreenShownAgainIsTheSameWindowInFront()
{
    QFETCH(QString, instance);
    TForm *about = create(instance);
    // A plain form shown over the about screen, so the second Show has to bring it back up.
    TForm *report = Application::instance().addForm(std::make_unique<TForm>("Breakbat", "Breakout Batters"));

    about->Show();
    about->move(about->pos() + QPoint(40, 30));   // the user drags it aside
    const QRect dragged = about->frameGeometry();
    report->Show();
    // Shown again, the about screen moves to the top of the stack instead of being added twice,
    // and keeps its dragged frame.
    about->Show();

    QCOMPARE(Application::instance().stack(), (QList<TForm *>{m_menu, report, about}));
    QCOMPARE(Application::instance().activeForm(), about);
    QCOMPARE(about->frameGeometry(), dragged);
    // Counts the top-level widgets named after the instance; exactly one means no second window
    // was made.
    int windows = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        windows += top->objectName() == instance;
    QCOMPARE(windows, 1);
}

void TextScreenTest::aboutBoxFollowsTheWindowHeightAtItsWidth_data()
{
    QTest::addColumn<int>("width");
    // Each about box has a fixed width: 273, 337 and 345.
    QTest::newRow("Form5") << 273;
    QTest::newRow("About") << 337;
    QTest::newRow("Abpros") << 345;
}

void TextScreenTest::aboutBoxFollowsTheWindowHeightAtItsWidth()
{
    QFETCH(int, width);
    TForm *about = create(QTest::currentDataTag());
    about->Show();
    QPlainTextEdit *text = box(about, "Memo1");
    // Wider than the box, only 10 more than it, then back to the designed size. For the Form5 row
    // the first size is 333 by 420, and the box still stays 273 wide at the top left and as tall
    // as the central widget.
    for (const QSize size : {QSize(width + 60, 420), QSize(width + 10, 90), about->designedGeometry().size()}) {
        about->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(text->geometry(), QRect(0, 0, width, about->centralWidget()->height()));
    }
}

void TextScreenTest::caretBringsOverflowingTextIntoViewWithoutScrollBar()
{
    auto *about = static_cast<TAbout *>(create("About"));
    about->Show();
    // 70 pixels high is too short for the text, so it overflows the box.
    about->resize(about->width(), 70);
    QCoreApplication::processEvents();
    // Ctrl+End moves the caret to the end of the text; the view scrolls there (value above 0)
    // while the bar stays hidden.
    QTest::keyClick(about->Memo1, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(!about->Memo1->verticalScrollBar()->isVisible());
    QVERIFY(about->Memo1->verticalScrollBar()->value() > 0);
    QVERIFY(about->Memo1->viewport()->rect().contains(about->Memo1->cursorRect()));
}

void TextScreenTest::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    // QMap keys come in sorted order; each screen is shown, captured under its instance name and
    // closed before the next is created.
    for (const QString &instance : factories().keys()) {
        TForm *screen = create(instance);
        screen->Show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QCoreApplication::processEvents();
        saveScreenshot(screen, instance);
        screen->Close();
    }
}

QTEST_MAIN(TextScreenTest)
#include "TextScreenTest.moc"
