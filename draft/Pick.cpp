/*
 * Formats a pick's player name and converts position sets to and from the space-separated codes a
 * draft file stores.
 */
#include "draft/Pick.h"

QString Pick::playerName() const { return player.lastName + QStringLiteral(", ") + player.firstName; }

QString allPositionCodes(const PositionSet &positions)
{
    QStringList codes;
    for (Position position : allPositions)
        if (positions.contains(position))
            codes << positionCode(position);
    return codes.join(' ');
}

PositionSet positionsFromCodes(const QString &codes)
{
    PositionSet positions;
    // Unknown codes and runs of spaces are skipped, so "1B  XX OF" reads back as 1B and OF.
    for (const QString &code : codes.split(' ', Qt::SkipEmptyParts))
        if (const std::optional<Position> position = positionFromCode(code))
            positions.insert(*position);
    return positions;
}
