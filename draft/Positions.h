#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The positions of a fantasy roster: the six field positions, the three that
// take players of several (corner and middle infield, utility), and pitcher.
// A player's eligibility and a roster's slots are both given in these terms.
enum class Position : quint8 {
    Catcher,
    FirstBase,
    SecondBase,
    ThirdBase,
    Shortstop,
    CornerInfield,
    MiddleInfield,
    Outfield,
    Utility,
    Pitcher,
};
constexpr int PositionCount = 10;

// All positions in the order a roster lists them.
constexpr std::array<Position, PositionCount> allPositions = {
        Position::Catcher,   Position::FirstBase,     Position::SecondBase,    Position::ThirdBase,
        Position::Shortstop, Position::CornerInfield, Position::MiddleInfield, Position::Outfield,
        Position::Utility,   Position::Pitcher,
};

// "C", "1B", "2B", "3B", "SS", "CI", "MI", "OF", "UT", "P".
QString positionCode(Position position);
// The position of a code, ignoring letter case; none for an unknown code.
std::optional<Position> positionFromCode(const QString &code);
QStringList positionCodes();

constexpr int positionIndex(Position position) { return static_cast<int>(position); }

// The positions where a player may be placed.
class PositionSet {
public:
    constexpr PositionSet() = default;
    constexpr bool contains(Position position) const { return m_bits & bit(position); }
    constexpr void insert(Position position) { m_bits |= bit(position); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const PositionSet &) const = default;

    // The field positions, space-separated in roster order ("1B 3B OF"); the
    // positions that only gather others (CI, MI, UT) are shown only when the
    // player has no field position, as a designated hitter has UT alone.
    QString text() const;

private:
    static constexpr quint16 bit(Position position) { return quint16(1u << positionIndex(position)); }
    quint16 m_bits = 0;
};
