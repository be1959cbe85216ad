#pragma once
// The transverse bars of the girder in hand: stirrups (STP), auxiliary
// stirrups (STR補強筋) and ties (巾止筋). The run is divided into one, two or
// three zones by which of its start, centre and end rows differ; each zone
// and size gives one line. The stirrup zones are kept in the stirrup-region
// table of GirderBars().

#include <cstdint>

namespace vorn {

inline constexpr int kTransverseTies = 1;
inline constexpr int kTransverseStirrups = 2;
inline constexpr int kTransverseSubStirrups = 3;

// kind: kTransverseTies, kTransverseStirrups or kTransverseSubStirrups.
void TransverseBars(int kind);

// One line each; nothing for a size or count of 0 or less.
void TieBarLine(std::int32_t size, std::int32_t count, float width);
void StirrupBars(std::int32_t size, std::int32_t count, float halfPerimeter);
void StrBarLine(std::int32_t size, std::int32_t count, float height);

// Start and centre (SC) or centre and end (CE) rows of a group agree in
// sizes, values, mode, number of values and multiplier.
bool TieRowsEqual_SC();
bool TieRowsEqual_CE();
bool StpRowsEqual_SC();
bool StpRowsEqual_CE();
bool StrRowsEqual_SC();
bool StrRowsEqual_CE();

}  // namespace vorn
