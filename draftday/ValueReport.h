#pragma once

#include "draft/LeagueValues.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The values of a league's players as rows of text, best first: the
// player, his eligible positions, his projected line (a hitter's or a
// pitcher's; the other kind's columns empty), his total, his value above
// replacement, his dollars and whether he is drafted.
namespace ValueReport {

QStringList headings();
QVector<QStringList> rows(const LeagueValues &values);

// Aligned columns under a heading line, the figures to the right.
QString table(const LeagueValues &values);
// RFC 4180 CSV with a header row, lines ended by CRLF.
QString csv(const LeagueValues &values);

// A few lines: the league's settings, how many players are drafted at each
// position, the replacement levels, the dollars of the drafted hitters and
// pitchers, and whether the drafted pool settled.
QString summary(const LeagueValues &values);

}
