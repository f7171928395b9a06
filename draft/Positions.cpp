/*
 * Maps positions to their codes and back, and renders a position set as text. codes is indexed by
 * positionIndex, so its order must follow the Position enum.
 */
#include "draft/Positions.h"

namespace {

const std::array<const char *, PositionCount> codes = {"C", "1B", "2B", "3B", "SS", "CI", "MI", "OF", "UT", "P"};

// The three slots that take players of several field positions.
bool gathersOthers(Position position)
{
    return position == Position::CornerInfield || position == Position::MiddleInfield || position == Position::Utility;
}

}

QString positionCode(Position position) { return QString::fromLatin1(codes[positionIndex(position)]); }

std::optional<Position> positionFromCode(const QString &code)
{
    for (Position position : allPositions)
        if (code.compare(QLatin1String(codes[positionIndex(position)]), Qt::CaseInsensitive) == 0)
            return position;
    return std::nullopt;
}

QStringList positionCodes()
{
    QStringList list;
    for (Position position : allPositions)
        list << positionCode(position);
    return list;
}

QString PositionSet::text() const
{
    QStringList shown, gathering;
    for (Position position : allPositions)
        if (contains(position))
            (gathersOthers(position) ? gathering : shown) << positionCode(position);
    // {1B, CI, UT} shows as "1B"; a set with UT alone shows as "UT".
    return (shown.isEmpty() ? gathering : shown).join(' ');
}
