/*
 * Turns the current mode's list into table rows of text and carries edits of the grid back to the
 * records. BuildDataTable picks the floor with TableFloor, formats each record through the row
 * function of its mode, and notes in the row map which list index each shown row came from.
 * DeleteTableRecord, TableCellTakesInput and EnterTableCell get that map back, check that it still
 * fits the model, and only then turn a grid row into a list index. A deletion changes the length
 * of the list, so the table has to be built again before the next key is handled.
 */
#include "composite/window/edit/data_table.h"

#include <algorithm>
#include <cmath>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "composite/composite_bar_rows.h"
#include "composite/opening_slit_texts.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace text = platform::text;

namespace {

// LengthCodeText compares these codes with ==, which holds because a float stores whole numbers of
// this size exactly.
constexpr float kWholeGirder = 55555.0f;
constexpr float kFromStart = 11111.0f;
constexpr float kToEnd = 22222.0f;
constexpr float kLongestLength = 99.0f;  // m; a larger length was typed in mm
// Both byte limits come from the record's field types, so they follow when a field's capacity
// changes.
constexpr std::size_t kLengthTextBytes = decltype(TMashiconRec::LengthText)::kCapacity;
constexpr std::size_t kSlitLengthBytes = decltype(TRegSlitRec::SlitLengthText)::kCapacity;

constexpr char kMashiNote[] = "表内のデータ･･･SL差,側面厚,長さは変更可能";
constexpr char kSlitNote[] = "表内のデータ･･･位置,ｽﾘｯﾄ長は変更可能";

const char* const kPatternNames[] = {"上端", "下端", "側面", "上+側", "下+側"};
// Indexed by SlitPosition 0 to 11. Entries 8 to 11 repeat the texts of 0 to 3, and a typed
// position reaches only 0 to 7.
const char* const kSlitSuffixes[] = {"V左", "H下", "V右", "H上", "V左Fx", "H下Fx", "V右Fx", "H上Fx",
                                     "V左", "H下", "V右", "H上"};

const std::vector<std::string> kSlitNotes = {
    "スリットの位置とスリット長は変更できます。",
    std::string(" ") + kSlitPositionMessage,
    " ０：壁の左端  ４：開口部の左端",
    " １：壁の下端  ５：開口部の下端",
    " ２：壁の右端  ６：開口部の右端",
    " ３：壁の上端  ７：開口部の上端",
    " * 立面図の緑のライン表示は変更されません。マウスクリックで一度抹消してから",
    "   再設定してください"};

// The member record of `index` on `floor`, or nullptr.
const TComplexRec* MemberAt(const TComplexModel& m, std::int32_t floor, std::int32_t index) {
  // An index outside the list, such as -1, gives nullptr, so callers must test the result.
  const auto& members = m.MembersOf(floor);
  if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return nullptr;
  return &members[static_cast<std::size_t>(index)];
}

// Thickenings and openings hold only a member index, so their line and first segment are looked up
// in the floor's member list. An index that names no member gives an empty cell. Slits carry both
// values themselves and skip this step.
std::string MemberPositionText(const TComplexModel& m, std::int32_t floor, std::int32_t index) {
  const TComplexRec* r = MemberAt(m, floor, index);
  return r ? SlitPositionText(m, r->Index, r->FirstSeg) : std::string();
}

// Three values of the length code are markers with a word of their own; any other value is printed
// as a number.
std::string LengthCodeText(float code) {
  if (code == kFromStart) return "左付き";
  if (code == kToEnd) return "右付き";
  if (code == kWholeGirder) return "全域";
  return Num_Str3(code);
}

// The test is made on the printed text, so what counts is that the value prints as 9999.000, the
// mark of a position that was reset.
std::string StarredNum3(float v) {
  const std::string t = Num_Str3(v);
  return t == "9999.000" ? "*" : t;
}

// Cell 0 stays empty here, because the row number is known only when BuildDataTable adds the row.
// The pattern decides which thickness shows: 1 and 2 fill only cell 4, 3 only cell 5, and 4 and 5
// fill both. With another pattern the face and both thickness cells stay blank.
TTableRow MashiRow(const TComplexModel& m, const TMashiconRec& r) {
  TTableRow row{};
  row[1] = MemberPositionText(m, m.CurFloor, r.MemberIndex);
  row[2] = r.MemberName.str();
  if (r.Pattern >= 1 && r.Pattern <= 5) row[3] = kPatternNames[r.Pattern - 1];
  if (r.Pattern == 1 || r.Pattern == 2 || r.Pattern == 4 || r.Pattern == 5) row[4] = Num_Str0(r.Atsu1);
  if (r.Pattern >= 3 && r.Pattern <= 5) row[5] = Num_Str0(r.Atsu2);
  row[6] = LengthCodeText(r.LengthCode);
  row[7] = r.LengthText.str();
  return row;
}

TTableRow FixRow(const TComplexModel& m, const TFixAllRec& f) {
  TTableRow row{};
  row[1] = MemberPositionText(m, m.CurFloor, f.MemberIndex);
  row[2] = f.Name.str();
  // Only the last two digits choose the position. Codes 10 to 15 show as A to F: 213 gives 13, and
  // 'A' + 3 is D. Other codes show as plain numbers.
  const std::int32_t code = f.PosCode % 100;
  row[3] = code >= 10 && code <= 15 ? std::string(1, static_cast<char>('A' + code - 10)) : std::to_string(code);
  row[4] = StarredNum3(f.ResetValue);
  row[5] = StarredNum3(f.Value32);
  row[6] = Num_Str3(f.AttachX);
  row[7] = Num_Str3(f.AttachY);
  return row;
}

// The position cell joins the code and its suffix, so 5 shows as "5H下Fx". EnterTableCell reads
// that same column as a bare integer.
TTableRow SlitRow(const TComplexModel& m, const TRegSlitRec& s) {
  TTableRow row{};
  row[1] = SlitPositionText(m, s.SlitLineIndex, s.SlitFirstSegment);
  row[2] = s.SlitWallName.str();
  if (s.SlitPosition >= 0 && s.SlitPosition <= 11)
    row[3] = std::to_string(s.SlitPosition) + kSlitSuffixes[s.SlitPosition];
  row[4] = s.SlitLengthText.str();
  row[5] = s.SlitTypeName.str();
  // The bar pattern is stored from 0 and shown from 1.
  row[6] = "ﾊﾟﾀﾝ" + std::to_string(s.SlitBarPattern + 1);
  return row;
}

// The thickenings are one list without a floor index, so `floor` counts only for openings and
// slits. A floor without an entry there counts as an empty list.
std::size_t ListSize(const TComplexModel& m, std::int32_t mode, std::int32_t floor) {
  const CompositeData& d = m.Data;
  switch (mode) {
    case kComplexModeMashi: return d.MashiList.size();
    case kComplexModeOpening: return static_cast<std::size_t>(floor) < d.FloorFixes.size() ? d.FloorFixes[floor].size() : 0;
    case kComplexModeSlit: return static_cast<std::size_t>(floor) < d.FloorSlits.size() ? d.FloorSlits[floor].size() : 0;
    default: return 0;
  }
}

// A typed number; false after noting the conversion message.
bool TypedNumber(const std::string& typed, float& value, std::string& message) {
  // The text is parsed as long double and narrowed to float at the end; on failure `value` keeps
  // what it held.
  long double v = 0;
  if (!TryTextToFloat(typed, v)) {
    message = FloatConversionMessage(typed);
    return false;
  }
  value = static_cast<float>(v);
  return true;
}

// The cell's text as it stands (any case): Enter on it changes nothing.
bool IsStoredText(const std::string& typed, const ShortString<20>& stored) {
  // Only ASCII letters are folded, so a stored "L" also matches a typed "l".
  return text::UpperAscii(typed) == text::UpperAscii(stored.view());
}

// Writes through `kind`: a stored -1 becomes 0 in the caller's record. Kind 0 shows a fixed text
// whatever items[0] says, and a kind past the items gives an empty text.
std::string KindText(std::int32_t& kind, const std::vector<std::string>& items) {
  if (kind == -1) kind = 0;
  if (kind == 0) return "リスト通り";
  return kind > 0 && static_cast<std::size_t>(kind) < items.size() ? items[static_cast<std::size_t>(kind)] : std::string();
}

// Bar name and count-or-pitch text of one section of the thickening.
std::string BarText(const TLstBarRow& row, int kind) {
  TLstBarRow copy = row;  // the read-out leaves the stored row as it is
  return BarNameOf(row.Dia1, row.Dia2) + CountPitchText(row.Value1, row.Value2, row.DiaCount, row.Mode, kind, &copy);
}

}  // namespace

std::int32_t TGridRowMap::IndexOf(int row) const {
  // Grid row 0 is the header, so row 1 maps to Rows[0].
  if (row < 1 || static_cast<std::size_t>(row) > Rows.size()) return -1;
  return Rows[static_cast<std::size_t>(row - 1)];
}

// Changing a value inside a record leaves the map usable, while adding or removing one makes it
// stale through the length. The default map has Mode 0 and is refused at once.
bool TGridRowMap::Current(const TComplexModel& m) const {
  // The `vorn::` is needed: inside this struct the plain name ListSize means the member, not the
  // counting function.
  return Mode != 0 && Mode == m.EditMode && Floor == TableFloor(m) && ListSize == vorn::ListSize(m, Mode, Floor);
}

int TDataTable::GridRows(int current) const {
  // The header takes one row, so 99 records fit the 100 rows and 100 records need 101. The grid
  // does not shrink below `current`.
  if (ListCount < kTableRows) return std::max(current, kTableRows);
  return std::max(current, ListCount + 1);
}

std::int32_t TableFloor(const TComplexModel& m) {
  switch (m.EditMode) {
    case kComplexModeMashi:
    case kComplexModeOpening: return m.CurFloor;
    // ViewFloor is checked against 1 to FloorCount because it may name no floor; 0 then stands for
    // "no table".
    case kComplexModeSlit: return m.ViewFloor >= 1 && m.ViewFloor <= m.FloorCount ? m.ViewFloor : 0;
    default: return 0;
  }
}

TDataTable BuildDataTable(const TComplexModel& m, std::int32_t scope) {
  TDataTable t;
  const std::int32_t floor = TableFloor(m);
  if (floor == 0) return t;  // no table: the grid and the map are emptied
  t.Mode = m.EditMode;
  t.Floor = floor;
  const bool one = scope == kTableScopeMember;
  // Rows are numbered as shown, while the map keeps the place in the full list. If the picked
  // member owns records 2 and 5, they become rows 1 and 2 and Map.Rows holds {2, 5}, so a deletion
  // on row 2 hits record 5.
  auto add = [&](std::int32_t index, std::int32_t member, TTableRow row) {
    if (one && member != m.SelectedMember) return;
    row[0] = std::to_string(t.Rows.size() + 1);
    t.Rows.push_back(std::move(row));
    t.Map.Rows.push_back(index);
  };
  switch (t.Mode) {
    case kComplexModeMashi: {
      t.Title = "梁打増し";
      t.ScopeItem = "この梁のﾃﾞｰﾀのみ表示";
      t.MemberEraseCaption = "この梁のみﾃﾞｰﾀ抹消";
      t.NoteLine = kMashiNote;
      t.SpecChangeShown = true;
      t.Header = {" No", "梁位置", "梁名", "面", "SL差mm", "側面厚mm", "位置", "長さm"};
      const auto& list = m.Data.MashiList;
      for (std::size_t i = 0; i < list.size(); ++i)
        add(static_cast<std::int32_t>(i), list[i].MemberIndex, MashiRow(m, list[i]));
      break;
    }
    case kComplexModeOpening: {
      t.Title = "壁開口";
      t.ScopeItem = "この壁のﾃﾞｰﾀのみ表示";
      t.MemberEraseCaption = "この壁のみﾃﾞｰﾀ抹消";
      t.Header = {" No", "W位置", "建具名", "位置", "中心x", "中心y", "hcenx", "hceny"};
      const auto& list = m.Data.FloorFixes[static_cast<std::size_t>(floor)];
      for (std::size_t i = 0; i < list.size(); ++i)
        add(static_cast<std::int32_t>(i), list[i].MemberIndex, FixRow(m, list[i]));
      break;
    }
    default: {
      t.Title = "構造スリット";
      t.ScopeItem = "この壁のﾃﾞｰﾀのみ表示";
      t.MemberEraseCaption = "この壁のみﾃﾞｰﾀ抹消";
      t.NoteLine = kSlitNote;
      t.Header = {"", "W位置", "壁名", "位置", "ｽﾘｯﾄ長", "ﾀｲﾌﾟ", "仕様", ""};
      t.HeaderCornerWritten = one;
      // The picked wall's number; none picked yet leaves the corner empty.
      if (one && m.SelectedMember != kNoIndex) t.Header[0] = std::to_string(m.SelectedMember);
      t.Memo = kSlitNotes;
      const auto& list = m.Data.FloorSlits[static_cast<std::size_t>(floor)];
      for (std::size_t i = 0; i < list.size(); ++i)
        add(static_cast<std::int32_t>(i), list[i].SlitMemberIndex, SlitRow(m, list[i]));
      break;
    }
  }
  t.Map.Mode = t.Mode;
  t.Map.Floor = floor;
  // This is the length of the full list even when only one member's rows are shown, because
  // Current compares it with the full list again.
  t.Map.ListSize = vorn::ListSize(m, t.Mode, floor);
  t.ListCount = static_cast<std::int32_t>(t.Map.ListSize);
  return t;
}

// After a successful deletion the indexes behind the erased record are one too high. The changed
// length makes Current refuse this map, so a second deletion needs a fresh fill.
bool DeleteTableRecord(TComplexModel& m, const TGridRowMap& map, int row) {
  if (!map.Current(m)) return false;
  const std::int32_t index = map.IndexOf(row);
  if (index < 0) return false;
  const auto at = static_cast<std::ptrdiff_t>(index);
  switch (map.Mode) {
    case kComplexModeMashi: m.Data.MashiList.erase(m.Data.MashiList.begin() + at); break;
    case kComplexModeOpening: {
      auto& list = m.Data.FloorFixes[static_cast<std::size_t>(map.Floor)];
      list.erase(list.begin() + at);
      break;
    }
    default: {
      auto& list = m.Data.FloorSlits[static_cast<std::size_t>(map.Floor)];
      list.erase(list.begin() + at);
      break;
    }
  }
  return true;
}

bool TableCellTakesInput(const TComplexModel& m, const TGridRowMap& map, int col, int row) {
  // The map is tested first, so a stale map opens no cell for typing.
  if (!map.Current(m) || map.IndexOf(row) < 0) return false;
  if (map.Mode == kComplexModeMashi) return col == 4 || col == 5 || col == 7;
  if (map.Mode == kComplexModeSlit) return col == 3 || col == 4;
  return false;
}

// Tells an empty row from a locked column by the map alone. For thickenings and slits the note on
// the columns that can be changed is added.
std::string TableCellNoInputMessage(const TGridRowMap& map, int row) {
  if (map.IndexOf(row) < 0) return "この行にはデータがありません。";
  std::string message = "この欄は変更できません。";
  if (map.Mode == kComplexModeMashi) message += std::string("\r\n") + kMashiNote;
  if (map.Mode == kComplexModeSlit) message += std::string("\r\n") + kSlitNote;
  return message;
}

// The result starts with the typed text as the cell's content, and the early returns leave it so.
// A refusal sets Message and leaves the record alone; Changed is set only after a record was
// written.
TCellEntry EnterTableCell(TComplexModel& m, const TGridRowMap& map, int col, int row, const std::string& typed) {
  TCellEntry e;
  e.Cell = typed;
  if (!map.Current(m)) return e;
  const std::int32_t index = map.IndexOf(row);
  if (index < 0) return e;
  const auto i = static_cast<std::size_t>(index);
  if (map.Mode == kComplexModeMashi && (col == 4 || col == 5)) {
    TMashiconRec& r = m.Data.MashiList[i];
    float value = 0;
    if (!TypedNumber(typed, value, e.Message)) return e;
    (col == 4 ? r.Atsu1 : r.Atsu2) = value;
    e.Changed = true;
    // The cell shows the number as the table prints it, not as it was typed.
    e.Cell = Num_Str0(value);
  } else if (map.Mode == kComplexModeMashi && col == 7) {
    TMashiconRec& r = m.Data.MashiList[i];
    // "L" (the whole girder) is set by the thickening's input, never typed:
    // a text that holds it is no length and is refused as one, unless it is
    // the cell's own text left as it was.
    if (!typed.empty() && !IsStoredText(typed, r.LengthText)) {
      float value = 0;
      // The number is tested before anything is stored: 2.5 is taken as metres, while 2500 is
      // above 99 and gets the unit message.
      if (!TypedNumber(typed, value, e.Message)) return e;
      if (value > kLongestLength) {
        e.Message = kLengthUnitMessage;
      } else if (typed.size() > kLengthTextBytes) {
        // Cut, the text would show another length than the one taken.
        e.Message = ByteLengthMessage(kLengthTextBytes);
      } else {
        // Text and number are set together, as the table shows LengthText while RangeLength holds
        // the value.
        r.LengthText = typed;
        r.RangeLength = value;
        e.Changed = true;
      }
    }
    // After a refusal this puts the stored text back into the cell. An empty entry also ends here:
    // the length stays, and a recalculation is still asked for.
    e.Cell = r.LengthText.str();
    // The range follows the stored length, typed now or before.
    e.RecalcMashi = e.Message.empty();
  } else if (map.Mode == kComplexModeSlit && col == 4) {
    TRegSlitRec& s = m.Data.FloorSlits[static_cast<std::size_t>(map.Floor)][i];
    // A slit length is the wall's width or height or a length in m.
    std::string value = typed;
    // Lower case is raised first, so the tests below and the record know only "W" and "H".
    if (value == "w" || value == "h") value[0] = static_cast<char>(value[0] - 'a' + 'A');
    float number = 0;
    if (value.empty()) return e;
    // The number is parsed only to prove that the text is one; the record keeps the text itself.
    if (value != "W" && value != "H" && !TypedNumber(value, number, e.Message)) return e;
    // Cut, the text would be another length (1.23456 read as 1.2345).
    if (value.size() > kSlitLengthBytes) {
      e.Message = ByteLengthMessage(kSlitLengthBytes);
      return e;
    }
    s.SlitLengthText = value;
    e.Changed = true;
  } else if (map.Mode == kComplexModeSlit && col == 3) {
    TRegSlitRec& s = m.Data.FloorSlits[static_cast<std::size_t>(map.Floor)][i];
    std::int32_t code = 0;
    if (!TryTextToInt(typed, code)) {
      e.Message = IntegerConversionMessage(typed);
      return e;
    }
    // Codes 8 to 11 can be displayed but not typed.
    if (code < 0 || code > 7) {
      e.Message = kSlitPositionMessage;
      return e;
    }
    s.SlitPosition = code;
    e.Changed = true;
  }
  return e;
}

std::vector<std::string> MashiSpecReadout(TMashiconRec& r, int gridRow, const std::vector<std::string>& conKinds,
                                          const std::vector<std::string>& kataKinds, bool specChangeOn) {
  std::string line1 = " No" + std::to_string(gridRow) + "[仕様]  計算対象";
  if (r.IsCon) line1 += "/コンクリ";
  if (r.IsKata) line1 += "/型枠";
  if (r.IsIron) line1 += "/鉄筋";
  std::string line2 = " ";
  // Both kinds are resolved before the flags are looked at, so a -1 is replaced in the record even
  // when that kind is not printed.
  const std::string con = KindText(r.ConKind, conKinds);
  const std::string kata = KindText(r.KataKind, kataKinds);
  if (r.IsCon) line2 += "コンクリ種類=" + con + "     ";
  if (r.IsKata) line2 += "型枠種類=" + kata;
  const std::string kataBars =
      r.IsKataOriginal ? "肩筋(一般仕様書)" : "肩筋" + BarText(r.KataBars, 1) + "(" + r.KataFormula.str() + ")";
  std::string hoop;
  // A diameter of -1 is a marker for "same as the stirrups", so it must be caught before BarText
  // would format it as a bar.
  if (r.IsHoopOriginal) hoop = "副帯(一般仕様書)";
  else if (r.HoopBars.Dia1 == -1) hoop = "副帯STPと同径同ﾋﾟｯﾁ(" + r.HoopFormula.str() + ")";
  else hoop = "副帯" + BarText(r.HoopBars, 2) + "(" + r.HoopFormula.str() + ")";
  const std::string hara =
      r.IsHaraOriginal ? "腹筋(一般仕様書)" : "腹筋" + BarText(r.HaraBars, 3) + "(" + r.HaraFormula.str() + ")";
  // Here a true flag means that the bars are printed, whereas for the three bar groups above a
  // true flag replaces the bars with the general specification's text.
  auto additional = [](bool taken, const ShortString<20>& name, const TLstBarRow& row, int kind,
                       const ShortString<100>& formula) {
    if (!taken) return std::string();
    return name.str() + BarText(row, kind) + "×" + std::to_string(row.Times) + "(" + formula.str() + ")";
  };
  std::vector<std::string> lines = {
      line1, line2, " *" + kataBars + "*" + hoop + "*" + hara,
      "追加鉄筋" + additional(r.IsAdd1Original, r.Add1Name, r.Add1Bars, 4, r.Add1Formula) + "*" +
          additional(r.IsAdd2Original, r.Add2Name, r.Add2Bars, 5, r.Add2Formula),
      ""};
  if (specChangeOn) {
    lines.push_back("***  仕様を変更したい行をクリックしてください。***");
    lines.push_back("***  変更が終わったら、変更決定ボタンをクリック ***");
  } else {
    lines.push_back("###  仕様変更ボタンをクリックすると仕様変更を行えます。###");
  }
  return lines;
}

}  // namespace vorn
