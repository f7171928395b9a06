#pragma once

#include "draft/DraftSetup.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// The draft commands of quillomet-draft, on the same drafts as the window
// and with the same checks and messages:
//   new DRAFT, pick DRAFT PLAYER TEAM [PRICE], undo DRAFT, redo DRAFT,
//   export DRAFT FILE.csv, list.
// Exit status 0 on success, 1 for a refused pick or bad data, 2 for bad usage.
namespace DraftCommands {

enum Status { Success = 0, Refused = 1, BadUsage = 2 };

struct Request {
    QString command;
    QStringList arguments;   // after the command
    DraftSetup setup;        // for new: the league, the kind and the team names
    bool keeper = false;     // for pick
};

bool isCommand(const QString &command);
// "new DRAFT ...", for the usage text.
QString synopsis();

int run(const Request &request, QTextStream &out, QTextStream &err);

}
