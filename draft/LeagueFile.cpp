/*
 * Reads a league's settings from an INI file into a LeagueSettings, key by key, through the same
 * LeagueOption readers the command line uses. The keys may come in any order. A bad key or value
 * is reported, each time naming the path, and reading goes on, so settings read before a bad one
 * stay set.
 */
#include "draft/LeagueFile.h"

#include "draft/LeagueOptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

QStringList LeagueFile::read(const QString &path, LeagueSettings &settings)
{
    // QSettings answers for a file that is not there as for an empty one.
    QFile file(path);
    // Opening also finds a file that exists but cannot be read, and its error text is given.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {QStringLiteral("Cannot open file %1: %2")
                        .arg(path, QFileInfo::exists(path) ? file.errorString() : QStringLiteral("no such file"))};
    file.close();

    const QSettings ini(path, QSettings::IniFormat);
    // A file QSettings cannot parse yields a single problem, and no settings are read from it.
    if (ini.status() != QSettings::NoError)
        return {QStringLiteral("%1: not a league file (INI lines of the form key = value)").arg(path)};
    QStringList problems;
    for (const QString &key : ini.allKeys()) {
        const LeagueOption *option = leagueOption(key);
        if (!option) {
            QStringList names;
            // The list of known names is built only when a key is unknown.
            for (const LeagueOption &known : leagueOptions())
                names << known.name;
            problems << QStringLiteral("%1: unknown setting '%2'; the settings are %3").arg(path, key, names.join(' '));
            continue;
        }
        // An INI value with commas reads as a list: the roster is one.
        const QVariant value = ini.value(key);
        const QString text =
                value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
        const QString reason = option->read(settings, text);
        if (!reason.isEmpty())
            problems << QStringLiteral("%1: %2: %3").arg(path, option->name, reason);
    }
    return problems;
}
