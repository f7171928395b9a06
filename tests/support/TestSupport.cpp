/*
 * Helpers shared by the tests. TestInstall is a temporary install folder whose table files are
 * made or queried through connections of their own. MessageRecorder takes the application's
 * failure messages, and further helpers read, check and capture what widgets show. TestInstall's
 * constructor points InstallFolder and the UserTables alias at the temporary folder, so the code
 * under test finds its tables there. Any Failure while a fixture table is made or read ends the
 * whole test program through qFatal.
 */
#include "TestSupport.h"

#include "shell/InstallFolder.h"
#include "platform/Failure.h"
#include "platform/db/Database.h"
#include "platform/db/UserTables.h"
#include "platform/db/TableConnection.h"
#include "platform/forms/Application.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QWidget>

namespace {

// A fixture that cannot be made or read ends the test program: nothing after
// it could be trusted.
template <typename F>
void withConnection(const QString &path, TableConnection::Mode mode, F work)
{
    // The connection exists only for the duration of work and is closed when it returns or throws.
    try {
        TableConnection connection(path, mode);
        work(connection);
    } catch (const Failure &failure) {
        qFatal("%s", qPrintable(failure.text()));
    }
}

// What a memo puts between two characters that its lines must not break between.
constexpr QChar joiner(0x200D);

}

TestInstall::TestInstall()
{
    // The Baseball subfolder is made before the alias is pointed at it.
    QDir(m_dir.path()).mkpath("Baseball");
    InstallFolder::setPath(m_dir.path());
    Database::setAliasPath(UserTables::alias, baseballPath());
}

// QTemporaryDir removes the folder and everything in it when the install is destroyed.
TestInstall::~TestInstall() = default;

// Both paths end with '/', so callers append file names directly.
QString TestInstall::path() const { return m_dir.path() + '/'; }
QString TestInstall::baseballPath() const { return path() + "Baseball/"; }

void TestInstall::createTable(const QString &fileName, const QStringList &columns,
                              const QList<QVariantList> &rows, const QStringList &extraSql) const
{
    // The table is named after the file's base name: "BTRMAST.DB" gives BTRMAST.
    const QString table = QFileInfo(fileName).baseName();
    withConnection(baseballPath() + fileName, TableConnection::Mode::Create, [&](TableConnection &connection) {
        // Column definitions are inserted as written; only the table name is quoted.
        connection.run(QString("CREATE TABLE %1 (%2)").arg(TableConnection::quote(table), columns.join(", ")));
        // extraSql runs after the table exists and before any row is inserted, outside the
        // transaction.
        for (const QString &sql : extraSql)
            connection.run(sql);
        // All rows go in under one transaction; the placeholder count follows each row's size, so
        // a row of three values gives "?, ?, ?".
        connection.begin();
        for (const QVariantList &row : rows)
            connection.run(QString("INSERT INTO %1 VALUES (%2)")
                               .arg(TableConnection::quote(table), QStringList(row.size(), "?").join(", ")),
                           row);
        connection.commit();
    });
}

QList<QVariantList> TestInstall::query(const QString &fileName, const QString &sql) const
{
    // Each returned row is a list of its values in column order; a statement that yields no rows,
    // such as ALTER TABLE, gives an empty list.
    QList<QVariantList> result;
    withConnection(baseballPath() + fileName, TableConnection::Mode::ReadWrite, [&](TableConnection &connection) {
        QSqlQuery query = connection.prepare(sql);
        connection.exec(query);
        while (query.next()) {
            QVariantList row;
            for (int c = 0; c < query.record().count(); ++c)
                row << query.value(c);
            result << row;
        }
    });
    return result;
}

void TestInstall::writeBitmap(const QString &fileName, int width, int height) const
{
    // An 8 by 4 dark blue image by default; a file that cannot be saved ends the test program.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    if (!image.save(path() + fileName, "BMP"))
        qFatal("cannot write %s", qPrintable(fileName));
}

MessageRecorder::MessageRecorder()
{
    // The handler points at this recorder; the destructor removes it, so no message reaches a
    // recorder that no longer exists.
    Application::instance().setMessageHandler([this](const QString &text) { messages << text; });
}

MessageRecorder::~MessageRecorder() { Application::instance().setMessageHandler(nullptr); }

QString MessageRecorder::takeOne()
{
    // The test is marked failed when the count is not one, yet the first message is still returned
    // if there is one, and an empty string if there is none.
    if (messages.size() != 1)
        QTest::qFail(qPrintable("expected one message, got: " + messages.join(" | ")), __FILE__, __LINE__);
    return messages.isEmpty() ? QString() : messages.takeFirst();
}

bool screenshotsWanted() { return !qEnvironmentVariableIsEmpty("QUILLOMET_SCREENSHOTS"); }

bool textClearOfEdges(QWidget *widget, const QRect &area)
{
    // The background is found in one pass: it starts as the top-left pixel and changes to any
    // colour whose running count passes the current background's count.
    const QImage image = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> uses;
    QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (++uses[image.pixel(x, y)] > uses.value(background))
                background = image.pixel(x, y);
    // Only the leftmost and rightmost columns are checked, so text touching the top or bottom edge
    // passes.
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(0, y) != background || image.pixel(image.width() - 1, y) != background)
            return false;
    return true;
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    // Does nothing unless QUILLOMET_SCREENSHOTS is set; the folder is created if needed.
    if (!screenshotsWanted())
        return;
    const QString folder = qEnvironmentVariable("QUILLOMET_SCREENSHOTS");
    QDir().mkpath(folder);
    const QString file = folder + '/' + name + ".png";
    if (!widget->grab().save(file))
        QTest::qFail(qPrintable("cannot save " + file), __FILE__, __LINE__);
}

// Uses native separators, so on Windows the slashes of the path come out as backslashes.
QString cannotOpen(const QString &path) { return "Cannot open file " + QDir::toNativeSeparators(path); }

// The zero-width joiners are removed, so the text compares as it reads.
QString shownText(const QPlainTextEdit *box) { return box->toPlainText().remove(joiner); }

QStringList textLines(const QPlainTextEdit *box)
{
    QStringList lines;
    // Each text block is one hard line; soft wraps do not split it.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        lines << block.text().remove(joiner);
    return lines;
}
