/*
 * Checks the multi-line text box in three ways. Shown lines break only after blanks, even in text
 * with points, hyphens, slashes and brackets. Text() and the clipboard return the given text
 * unchanged. SetText with the same text keeps the cursor and scroll position, while new text
 * resets the cursor. Line breaks are read from the text layout of each block in the box's
 * document.
 */
#include "platform/controls/TMemo.h"
#include "platform/forms/Look.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// The multi-line box: lines break at blanks only, the text reads back and
// copies as given, and the same text again leaves the box as it is.
class TMemoTest : public QObject {
    Q_OBJECT

    // The shown lines of a box, as laid out at its width.
    static QStringList shownLines(TMemo &memo)
    {
        // Each block's layout gives the start and length of its shown lines, which cut the block's
        // text into the lines as drawn.
        QStringList lines;
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i)
                lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        }
        return lines;
    }

private slots:
    void initTestCase() { Look::installFonts(); }

    void linesBreakAtBlanksOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a number after its point") << "Hit for power and could hit .278 against lefties this year";
        QTest::newRow("hyphens") << "A well-known four-year starter, left-handed, one-of-a-kind in the field";
        QTest::newRow("slashes") << "Plays 3B/SS and/or DH, and hit .300/.400/.500 in his last full season";
        QTest::newRow("brackets and signs") << "Signed for $1.5M (a two-year deal) after 12-14 with a 3.45 ERA";
    }
    void linesBreakAtBlanksOnly()
    {
        QFETCH(QString, text);
        TMemo memo;
        memo.setFont(Look::sansFont(16));
        // At 130 pixels wide, each sample must take more than three lines.
        memo.resize(130, 400);
        memo.SetText(text);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        const QStringList lines = shownLines(memo);
        QVERIFY2(lines.size() > 3, qPrintable(lines.join('|')));
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].endsWith(' '), qPrintable(lines.join('|')));
        // The shown text may carry U+200D characters that the given text lacks; they are removed
        // before the comparison.
        QCOMPARE(lines.join(QString()).remove(QChar(0x200D)), text);
    }

    void theTextReadsAndCopiesAsGiven()
    {
        const QString text = "Could hit .278 in a well-known role, 3B/SS.\nA second line.";
        TMemo memo;
        memo.SetText(text);
        // Text() gives back the text as set, without anything the box added for display.
        QCOMPARE(memo.Text(), text);
        memo.selectAll();
        memo.copy();
        QCOMPARE(QApplication::clipboard()->text(), text);

        // A text that joins its own characters is shown as it is.
        const QString joined = QString("a well-") + QChar(0x200D) + "known name";
        // A text that already holds its own U+200D comes back from wrappedAtBlanks unchanged.
        QCOMPARE(TMemo::wrappedAtBlanks(joined), joined);
    }

    void theSameTextLeavesTheBoxAsItIs()
    {
        TMemo memo;
        memo.resize(100, 40);
        // Eight copies of the sentence run well past the bottom of a 100 by 40 box, so the box can
        // scroll.
        const QString text = QString("A long write-up that runs past the bottom of the box. ").repeated(8);
        memo.SetText(text);
        memo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&memo));
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(20);
        memo.setTextCursor(cursor);
        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
        const int scrolled = memo.verticalScrollBar()->value();
        QVERIFY(scrolled > 0);

        // Setting the same text again must keep both the cursor at 20 and the scroll position.
        memo.SetText(text);
        QCOMPARE(memo.textCursor().position(), 20);
        QCOMPARE(memo.verticalScrollBar()->value(), scrolled);

        memo.SetText("Another player.");
        QCOMPARE(memo.toPlainText(), QString("Another player."));
        // A different text is loaded afresh, with the cursor at the start.
        QCOMPARE(memo.textCursor().position(), 0);
    }
};

QTEST_MAIN(TMemoTest)
#include "TMemoTest.moc"
