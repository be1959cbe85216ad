/*
 * Converts the panel's texts into the values that the entry cases write. The readers for faces,
 * set-backs and levels pick out their special words first and pass the rest to the number
 * converters, which throw when a text does not convert. The wall-end bar functions share one
 * lookup, so the test that refuses a text and the reading that stores it agree on what counts as a
 * bar.
 */
#include "plan/editor/plan_entry_reading.h"

#include "app/input_checks.h"
#include "app/sentinels.h"
#include "app/typed_bar_name.h"
#include "openings/cell_numbers.h"
#include "plan/model/plan_shared_routines.h"
#include "platform/text/cp932.h"

namespace vorn {

double EntryDouble(const std::string& text) {
  long double v = 0;
  if (!TryTextToFloat(text, v)) throw TEntryConversionError(FloatConversionMessage(text));
  return static_cast<double>(v);
}

float EntryNumber(const std::string& text) { return static_cast<float>(EntryDouble(text)); }

std::int32_t EntryInteger(const std::string& text) {
  std::int32_t v = 0;
  if (!TryTextToInt(text, v)) throw TEntryConversionError(IntegerConversionMessage(text));
  return v;
}

float FaceValue(const std::string& text) {
  if (text == "柱芯") return kColumnCentre;
  if (text == "無効") return kNotSet;
  return EntryNumber(text);
}

float SetBackValue(const std::string& text) { return text == kResetWord ? 0.0f : EntryNumber(text); }

float LevelOrUnsetByFirst(const std::string& text) {
  // A text such as "*5" is unset here, while LevelOrUnsetWhole would try to convert it as a
  // number. The emptiness test must come before text[0] is looked at.
  if (text == kResetWord || (!text.empty() && text[0] == '*')) return kNotSet;
  return EntryNumber(text);
}

float LevelOrUnsetWhole(const std::string& text) {
  if (text == kResetWord || text == "*") return kNotSet;
  return EntryNumber(text);
}

std::string WallEndBarRows(const std::string& text) {
  // The first reading that names a bar wins, so the order of the readings matters.
  for (const std::string& reading : TypedBarReadings(text)) {
    const std::string rows = BarNameToIndex(reading);
    if (rows != "0/0") return rows;
  }
  return "0/0";
}

bool ClearsWallEndBars(const std::string& text) {
  return IsNoBarText(text) || text == kResetWord || TrimBlanks(text) == "0";
}

bool NamesNoWallEndBar(const std::string& text) {
  // The clearing texts are ruled out first, since they may name no bar either and must not be
  // refused.
  return !ClearsWallEndBars(text) && WallEndBarRows(text) == "0/0";
}

std::string WallEndBarsText(const TFszIronRec& iron) {
  std::string bars = BarIndexName(&iron.Bar1);
  if (iron.Bar2 > 0) bars += "." + BarIndexName(&iron.Bar2);
  return bars;
}

TFszIronRec WallEndBarsOf(const std::string& text) {
  TFszIronRec iron{};
  const std::string rows = WallEndBarRows(text);
  const std::size_t slash = platform::text::FindChar(rows, '/');
  // "3/5" gives Bar1 3 and Bar2 5. Without a slash the whole text is Bar1 and Bar2 is 0.
  iron.Bar1 = EntryInteger(rows.substr(0, slash));
  iron.Bar2 = slash == std::string::npos ? 0 : EntryInteger(rows.substr(slash + 1));
  return iron;
}

std::string TakenWallEndBarsText(const std::string& text) {
  return ClearsWallEndBars(text) ? text : WallEndBarsText(WallEndBarsOf(text));
}

std::string CutName(const std::string& text, std::size_t bytes) { return platform::text::CutBytes(text, bytes); }

std::string TakeEntryName(TFszModel& m, const TPlanEntryTexts& t, const std::string& box, int lastIndex) {
  std::string name = box;
  // With tag 1 the picked list line replaces the text of the name box.
  if (t.lbxListNameTag == 1) {
    name = t.lbxListNamePick;
    const std::size_t lt = platform::text::FindChar(name, '<');
    if (lt != std::string::npos) name.erase(lt, 101);
    name = TrimBlanks(name);
  }
  // The name boxes take 6 bytes and a list pick is a list's name: the cuts
  // keep what the plan's 6-byte names can hold of a text from anywhere else.
  if (lastIndex >= 0 && lastIndex < 5) m.LastNames[lastIndex] = CutName(name, 6);
  // By now LastNames has taken the reset word itself, cut to 6 bytes; only the returned name is
  // empty.
  if (name == kResetWord) return std::string();
  return CutName(name, 6);
}

}  // namespace vorn
