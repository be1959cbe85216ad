#pragma once
// How the entry commit reads the panel's texts: numbers (a text that is no
// number stops the commit with the conversion message before anything is
// written), the unset marks of levels, and the member name from the name box
// or the member-name list.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "plan/editor/plan_entry_texts.h"
#include "plan/model/fsz_model.h"

namespace vorn {

// The reset word of every entry box.
inline constexpr char kResetWord[] = "初期化";

// Thrown by the readers; the commit shows its text and stops.
class TEntryConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The decimal number of a text; throws TEntryConversionError otherwise.
float EntryNumber(const std::string& text);
// The same number as a double, for a limit compared with the typed value
// itself ("0.1" read as float32 lies above 0.1).
double EntryDouble(const std::string& text);
// The whole number of a text; throws TEntryConversionError otherwise.
std::int32_t EntryInteger(const std::string& text);
// A node's face offset: "柱芯" kColumnCentre (the footing on the column's
// centre), "無効" 9999.0 (none); otherwise a number.
inline constexpr float kColumnCentre = -9999.0f;
float FaceValue(const std::string& text);
// A set-back: "初期化" 0; otherwise a number.
float SetBackValue(const std::string& text);
// "初期化" or a text beginning with "*": 9999.0; otherwise a number.
float LevelOrUnsetByFirst(const std::string& text);
// "初期化" or exactly "*": 9999.0; otherwise a number.
float LevelOrUnsetWhole(const std::string& text);

// The member name of a name tool: the picked list line cut at its first "<"
// and trimmed, or the name box's text. Its first 6 bytes become LastNames
// entry `lastIndex` (0-based); "初期化" gives the empty name; the result is
// cut to 6 bytes on a character boundary.
std::string TakeEntryName(TFszModel& m, const TPlanEntryTexts& t, const std::string& box, int lastIndex);

// The wall-end bar box: the bar rows "a/b" (BarNameToIndex) its text names,
// a size typed after the box's "D" or over it read as that bar ("13" as
// D13); "0/0" when it names none.
std::string WallEndBarRows(const std::string& text);
// A bar text that takes the end bars off the nodes: empty, "D", the reset
// word or "0" (blanks aside).
bool ClearsWallEndBars(const std::string& text);
// A bar text that is neither a bar nor a clearing one: refused aloud.
bool NamesNoWallEndBar(const std::string& text);
// What the box shows of a node's end bars: "D13", "D13.D10", empty for none.
std::string WallEndBarsText(const TFszIronRec& iron);
// The bar rows a wall-end bar text names, as Bar1 and Bar2 (0: none; the
// counts 0).
TFszIronRec WallEndBarsOf(const std::string& text);
// What the bar box shows once its typed text is taken: the bars it names as
// the box shows a node's ("19" as "D19", "13.10" as "D13.D10"); a text that
// takes the bars off as typed.
std::string TakenWallEndBarsText(const std::string& text);

// The first `bytes` bytes of a text, never half a double-byte character.
std::string CutName(const std::string& text, std::size_t bytes);

}  // namespace vorn
