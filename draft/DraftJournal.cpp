/*
 * Stores a draft in a SQLite file with three tables: draft holds the settings as name and value,
 * teams holds each team's place, name and turn, and picks holds every pick in seq order with a
 * done flag. create builds the file under a .new name and renames it into place. open takes the
 * lock file, or falls back to read-only without it, and then connect checks the format and reads
 * the setup. history splits the picks by their flag. Each record call runs inside change as one
 * transaction, which is refused when the draft is read-only and rolled back on failure.
 */
#include "draft/DraftJournal.h"

#include "draft/LeagueOptions.h"
#include "platform/db/TableConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Marks a SQLite file as a draft (PRAGMA application_id), and the layout of
// its tables (user_version).
constexpr int draftFileId = 0x51445246;   // "QDRF"
constexpr int draftFormat = 1;

// Shared by recordPick's insert and history's select, so its order must match pickValues and
// pickFrom's indexes 0 to 10; history adds done as column 11.
const QString pickColumns = QStringLiteral("team, price, keeper, player_table, player_row, last_name, first_name, "
                                           "club, position, age, eligible");

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// The engine's own reason, or the failure's text after the file it names.
QString reasonOf(const Failure &failure)
{
    // Other failures are cut after their last quote-colon-space, e.g. `Cannot open "a.draft": disk
    // full` gives `disk full`.
    if (const auto *engine = dynamic_cast<const EngineFailure *>(&failure))
        return engine->reason();
    const QString &text = failure.text();
    const int cut = int(text.lastIndexOf(QStringLiteral("\": ")));
    return cut < 0 ? text : text.mid(cut + 3);
}

QString draftFileText(const QString &path, const QString &what)
{
    return QStringLiteral("Draft file %1: %2").arg(native(path), what);
}

[[noreturn]] void notADraft(const QString &path, const QString &what) { throw NotADraft(draftFileText(path, what)); }

int pragma(const TableConnection &file, const QString &name)
{
    QSqlQuery query = file.prepare(QStringLiteral("PRAGMA %1").arg(name));
    file.exec(query);
    return query.next() ? query.value(0).toInt() : 0;
}

QVariantList pickValues(const Pick &pick)
{
    const PlayerKey &p = pick.player;
    // keeper is stored as 0 or 1, the table by its name and the eligible positions as their codes.
    return {pick.team,  pick.price,  pick.keeper ? 1 : 0, tableName(p.table), p.row, p.lastName, p.firstName,
            p.team,     p.position,  p.age,               allPositionCodes(pick.eligible)};
}

Pick pickFrom(const QSqlQuery &row)
{
    Pick pick;
    pick.team = row.value(0).toInt();
    pick.price = row.value(1).toLongLong();
    pick.keeper = row.value(2).toInt() != 0;
    // Any table name other than the pitchers' reads as hitters.
    pick.player.table = row.value(3).toString() == tableName(PlayerTable::Pitchers) ? PlayerTable::Pitchers
                                                                                    : PlayerTable::Hitters;
    pick.player.row = row.value(4).toLongLong();
    pick.player.lastName = row.value(5).toString();
    pick.player.firstName = row.value(6).toString();
    pick.player.team = row.value(7).toString();
    pick.player.position = row.value(8).toString();
    pick.player.age = row.value(9).toInt();
    pick.eligible = positionsFromCodes(row.value(10).toString());
    return pick;
}

}

QString DraftJournal::lockPath(const QString &path) { return path + QStringLiteral(".lock"); }

DraftJournal::DraftJournal(const QString &path, std::unique_ptr<QLockFile> lock, const QString &readOnlyReason)
    : m_path(path), m_lock(std::move(lock)), m_readOnlyReason(readOnlyReason)
{
}

DraftJournal::~DraftJournal()
{
    // The connection closes (and checkpoints its log) before the lock goes.
    m_file.reset();
}

std::unique_ptr<DraftJournal> DraftJournal::create(const QString &path, const DraftSetup &setup)
{
    if (QFileInfo::exists(path))
        throw Failure(draftFileText(path, QStringLiteral("a draft of that name exists already")));
    const QString building = path + QStringLiteral(".new");
    try {
        // Clears a .new left by an earlier failed attempt.
        QFile::remove(building);
        TableConnection file(building, TableConnection::Mode::Create);
        file.run(QStringLiteral("PRAGMA application_id = %1").arg(draftFileId));
        file.run(QStringLiteral("PRAGMA user_version = %1").arg(draftFormat));
        file.run(QStringLiteral("PRAGMA journal_mode = WAL"));
        file.begin();
        file.run(QStringLiteral("CREATE TABLE draft (name TEXT PRIMARY KEY, value TEXT NOT NULL)"));
        file.run(QStringLiteral("CREATE TABLE teams (place INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                "turn INTEGER NOT NULL)"));
        file.run(QStringLiteral("CREATE TABLE picks (seq INTEGER PRIMARY KEY, done INTEGER NOT NULL, "
                                "team INTEGER NOT NULL, price INTEGER NOT NULL, keeper INTEGER NOT NULL, "
                                "player_table TEXT NOT NULL, player_row INTEGER NOT NULL, last_name TEXT NOT NULL, "
                                "first_name TEXT NOT NULL, club TEXT NOT NULL, position TEXT NOT NULL, "
                                "age INTEGER NOT NULL, eligible TEXT NOT NULL)"));
        // A kind row and one row per league option, in the text readSetup parses back under the
        // same names.
        file.run(QStringLiteral("INSERT INTO draft VALUES ('kind', ?)"), {draftKindName(setup.kind)});
        for (const LeagueOption &option : leagueOptions())
            file.run(QStringLiteral("INSERT INTO draft VALUES (?, ?)"), {option.name, option.show(setup.league)});
        for (int team = 0; team < setup.teams.size(); ++team)
            file.run(QStringLiteral("INSERT INTO teams VALUES (?, ?, ?)"),
                     {team, setup.teams[team], int(setup.order.indexOf(team))});
        file.commit();
    } catch (const Failure &failure) {
        // Only the partial .new goes; nothing is ever written at the draft's own path.
        QFile::remove(building);
        throw Failure(draftFileText(path, QStringLiteral("cannot be created: %1").arg(reasonOf(failure))));
    }
    // Never replaces a draft made meanwhile under the same name.
    QFile built(building);
    if (!built.rename(path)) {
        built.remove();
        throw Failure(draftFileText(path, QStringLiteral("cannot be created: %1").arg(built.errorString())));
    }
    // Reopened through open, so the new file gets the same lock and checks as any draft.
    return open(path);
}

std::unique_ptr<DraftJournal> DraftJournal::open(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw Failure(draftFileText(path, QStringLiteral("no such draft")));
    auto lock = std::make_unique<QLockFile>(lockPath(path));
    // Stale only when its process is gone: a draft is open for hours.
    lock->setStaleLockTime(0);
    QString readOnly;
    const bool locked = lock->tryLock(0);
    // LockFailedError means another process holds the lock; any other error is taken to mean the
    // folder cannot be written.
    const bool heldElsewhere = !locked && lock->error() == QLockFile::LockFailedError;
    if (!locked) {
        qint64 process = 0;
        QString host, program;
        // When the holder's details cannot be read, the folder's reason is used instead.
        if (heldElsewhere && lock->getLockInfo(&process, &host, &program))
            readOnly = QStringLiteral("it is open in another window (%1, process %2)").arg(program).arg(process);
        else
            readOnly = QStringLiteral("its folder %1 cannot be written").arg(native(QFileInfo(path).absolutePath()));
        // A read-only journal holds no lock.
        lock.reset();
    }
    std::unique_ptr<DraftJournal> journal(new DraftJournal(path, std::move(lock), readOnly));
    // Kept so that writerHasClosed knows whether there was another writer to ask about.
    journal->m_heldElsewhere = heldElsewhere;
    journal->connect(readOnly.isEmpty());
    return journal;
}

void DraftJournal::connect(bool writable)
{
    try {
        m_file = std::make_unique<TableConnection>(
            m_path, writable ? TableConnection::Mode::ReadWrite : TableConnection::Mode::ReadOnly);
    } catch (const Failure &failure) {
        // A file the engine cannot open is reported as not a draft, with the engine's reason.
        notADraft(m_path, QStringLiteral("not a Quillomet draft (%1)").arg(reasonOf(failure)));
    }
    try {
        checkFormat();
        // The baseline that changedElsewhere compares against.
        m_dataVersion = pragma(*m_file, QStringLiteral("data_version"));
        if (writable) {
            m_file->run(QStringLiteral("PRAGMA journal_mode = WAL"));
            // synchronous is a setting of the connection, so it is set again at every writable
            // open.
            m_file->run(QStringLiteral("PRAGMA synchronous = FULL"));
        }
        readSetup();
    } catch (const NotADraft &) {
        // Rethrown as is, so a NotADraft text is not wrapped a second time.
        throw;
    } catch (const Failure &failure) {
        notADraft(m_path, reasonOf(failure));
    }
}

void DraftJournal::checkFormat() const
{
    if (pragma(*m_file, QStringLiteral("application_id")) != draftFileId)
        notADraft(m_path, QStringLiteral("not a Quillomet draft"));
    const int format = pragma(*m_file, QStringLiteral("user_version"));
    // Older or equal formats are read; only a newer one is refused.
    if (format > draftFormat)
        notADraft(m_path, QStringLiteral("written by a newer Quillomet (format %1)").arg(format));
    const QString check = [&] {
        QSqlQuery query = m_file->prepare(QStringLiteral("PRAGMA quick_check"));
        m_file->exec(query);
        return query.next() ? query.value(0).toString() : QString();
    }();
    // quick_check gives "ok" only for an intact file; otherwise it gives its first problem, or
    // nothing when it returns no row.
    if (check != QLatin1String("ok"))
        notADraft(m_path, QStringLiteral("damaged (%1)").arg(check));
}

void DraftJournal::readSetup()
{
    QSqlQuery settings = m_file->prepare(QStringLiteral("SELECT name, value FROM draft"));
    m_file->exec(settings);
    QStringList problems;
    while (settings.next()) {
        const QString name = settings.value(0).toString(), value = settings.value(1).toString();
        // Any kind but the snake's name reads as an auction.
        if (name == QLatin1String("kind"))
            m_setup.kind = value == draftKindName(DraftKind::Snake) ? DraftKind::Snake : DraftKind::Auction;
        else if (const LeagueOption *option = leagueOption(name))
            problems << option->read(m_setup.league, value);
    }
    QSqlQuery teams = m_file->prepare(QStringLiteral("SELECT name, turn FROM teams ORDER BY place"));
    m_file->exec(teams);
    QVector<QPair<int, int>> turns;
    while (teams.next()) {
        // Pairs a team's turn with its place, which is the count read so far because rows come by
        // place; e.g. turns 2, 0, 1 for places 0, 1, 2 sort to the order 1, 2, 0.
        turns << qMakePair(teams.value(1).toInt(), int(m_setup.teams.size()));
        m_setup.teams << teams.value(0).toString();
    }
    std::sort(turns.begin(), turns.end());
    for (const auto &turn : turns)
        m_setup.order << turn.second;
    // Drops the empty texts of options that read well, then adds the setup's own problems.
    problems.removeAll(QString());
    problems << m_setup.problems();
    if (!problems.isEmpty())
        notADraft(m_path, QStringLiteral("damaged (%1)").arg(problems.join(QStringLiteral("; "))));
}

DraftJournal::History DraftJournal::history() const
{
    History history;
    try {
        QSqlQuery rows = m_file->prepare(QStringLiteral("SELECT %1, done FROM picks ORDER BY seq").arg(pickColumns));
        m_file->exec(rows);
        while (rows.next()) {
            const Pick pick = pickFrom(rows);
            // One pick of a team outside the setup makes the whole file damaged; the message
            // counts teams from 1.
            if (pick.team < 0 || pick.team >= m_setup.teams.size())
                notADraft(m_path, QStringLiteral("damaged (a pick of team %1)").arg(pick.team + 1));
            (rows.value(11).toInt() != 0 ? history.done : history.undone) << pick;
        }
    } catch (const NotADraft &) {
        throw;
    } catch (const Failure &failure) {
        notADraft(m_path, reasonOf(failure));
    }
    return history;
}

bool DraftJournal::writerHasClosed() const
{
    // Only a journal that found the lock held at open can have a writer that has since closed.
    if (!m_heldElsewhere)
        return false;
    // A writer that was killed leaves its lock file behind: a lock taken and
    // given back at once tells a closed or dead writer from a living one.
    QLockFile lock(lockPath(m_path));
    lock.setStaleLockTime(0);
    // Succeeds when the writer has released the lock or, as the comment in open says, its process
    // is gone.
    if (!lock.tryLock(0))
        return false;
    // Released at once: this journal stays read-only, and the draft must be opened again to write.
    lock.unlock();
    return true;
}

bool DraftJournal::changedElsewhere()
{
    // SQLite changes data_version when another connection commits, not for this connection's own
    // commits.
    const int version = pragma(*m_file, QStringLiteral("data_version"));
    if (version == m_dataVersion)
        return false;
    m_dataVersion = version;
    return true;
}

void DraftJournal::change(const QString &what, const std::function<void()> &statements)
{
    // Refused before any transaction begins, so nothing is touched.
    if (isReadOnly())
        throw Failure(QStringLiteral("%1 was not recorded: the draft is read-only: %2").arg(what, m_readOnlyReason));
    try {
        m_file->begin();
        statements();
        m_file->commit();
    } catch (const Failure &failure) {
        // Undoes whatever statements had run, so the file keeps its last commit.
        m_file->rollback();
        throw Failure(QStringLiteral("%1 was not recorded: %2").arg(what, draftFileText(m_path, reasonOf(failure))));
    }
}

void DraftJournal::recordPick(const Pick &pick)
{
    change(QStringLiteral("The pick"), [&] {
        // In the same transaction as the insert, so the undone picks go only if the new pick is
        // recorded.
        m_file->run(QStringLiteral("DELETE FROM picks WHERE done = 0"));
        m_file->run(QStringLiteral("INSERT INTO picks (done, %1) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(pickColumns),
                    pickValues(pick));
    });
}

void DraftJournal::recordUndo()
{
    change(QStringLiteral("The undo"), [&] {
        // Marks the latest done pick undone; recordRedo marks the earliest undone pick done, which
        // is the first that history lists as undone.
        m_file->run(
            QStringLiteral("UPDATE picks SET done = 0 WHERE seq = (SELECT max(seq) FROM picks WHERE done = 1)"));
    });
}

void DraftJournal::recordRedo()
{
    change(QStringLiteral("The redo"), [&] {
        m_file->run(
            QStringLiteral("UPDATE picks SET done = 1 WHERE seq = (SELECT min(seq) FROM picks WHERE done = 0)"));
    });
}
