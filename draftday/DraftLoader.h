#pragma once

#include "draft/Draft.h"

#include <QString>

#include <memory>

// Opens the user's drafts on the tables in use (the database alias
// `Baseball`): the league's values are worked out from the tables each time,
// so that a draft follows the tables the user imports.
namespace DraftLoader {

LeagueValues valuesOf(const LeagueSettings &league);
std::unique_ptr<Draft> open(const QString &name);
std::unique_ptr<Draft> create(const QString &name, const DraftSetup &setup);

}
