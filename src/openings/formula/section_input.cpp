// The cell rules of the section pane: sizes, diameters, counts, anchorages.
#include "openings/formula/section_input.h"

#include <cstring>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "openings/bar_pair_text.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// Upper limit CountOf hands to the range check, for a number of bars and for a pitch alike.
constexpr std::int32_t kMaxCount = 30000;

// Replaces every occurrence of a prefix by blanks of its length.
std::string BlankOut(std::string text, const std::string& prefix) {
  // The search resumes at the same place because the blanks written there can't match again. An
  // empty prefix would match forever, so callers must pass a real one.
  for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
    text.replace(at, prefix.size(), std::string(prefix.size(), ' '));
  return text;
}

// One count of a count cell: 0 when the part holds anything but digits, "."
// and blanks, or no digit or "." at all, or fails the checks (their message).
std::int32_t CountOf(const std::string& part) {
  // Pure syntax filter that shows no message: "  12" goes on to the checks, while "1a", "-3" and
  // an all-blank part give 0 here. Blanks must pass, since BlankOut leaves them where the prefix
  // stood.
  bool number = false;
  for (char c : part) {
    if ((c >= '0' && c <= '9') || c == '.') {
      number = true;
    } else if (c != ' ') {
      return 0;
    }
  }
  if (!number) return 0;
  // The checks take only the text, so mode and limits are handed over in shared variables and must
  // be set before the calls. The outcome comes back in InputError, and the range is looked at only
  // if the number check left that at 0.
  IntMode = 1;
  IntMin = 0;
  IntMax = kMaxCount;
  std::string text = part;
  CheckNumText(text);
  if (InputError == 0) CheckRangeText(text);
  std::int32_t value = 0;
  if (InputError != 0 || !TryTextToInt(text, value)) return 0;
  return value;
}

// How many of the two bars are set, with 0 or less meaning none. It doesn't tell which one: Bar1 =
// 0 with Bar2 = 5 gives 1, like the reverse.
std::int32_t ModeOf(const TSectionBarRow& row) {
  if (row.Bar1 <= 0 && row.Bar2 <= 0) return 0;
  if (row.Bar1 <= 0 || row.Bar2 <= 0) return 1;
  return 2;
}

// Points into the record itself, so a write through the result changes the section. Fields 5 and 9
// are missing because they are integers (Steps, StringerFaces), which the callers handle before
// coming here.
float* StairSize(TStepKindRec& s, int field) {
  switch (field) {
    case 1:
      return &s.SlabThick;
    case 2:
      return &s.Tread;
    case 3:
      return &s.Riser;
    case 4:
      return &s.LandingThick;
    case 6:
      return &s.Width;
    case 7:
      return &s.LandingMainLen;
    case 8:
      return &s.LandingDistLen;
    case 10:
      return &s.HandrailThick;
    case 11:
      return &s.HandrailHeight;
    case 12:
      return &s.HandrailLength;
    default:
      return nullptr;
  }
}

float* ParapetSize(TParaKindRec& p, int field) {
  switch (field) {
    case 1:
      return &p.A;
    case 2:
      return &p.B;
    case 3:
      return &p.C;
    case 4:
      return &p.D;
    case 5:
      return &p.E;
    case 6:
      return &p.TotalLength;
    default:
      return nullptr;
  }
}

}  // namespace

// The stair's two headings shift the rows below them: list rows 8 to 11 are bar rows 7 to 10, and
// 13 to 17 are bar rows 11 to 15. The parapet has no headings, so its numbers agree.
int TSectionInput::BarRowOfListRow(int listRow) const {
  if (listRow < 1 || listRow > LastListRow()) return 0;
  if (!Stair() || listRow <= 6) return listRow;
  if (listRow == 7 || listRow == 12) return 0;
  return listRow <= 11 ? listRow - 1 : listRow - 2;
}

// One extra step is enough because the headings are never adjacent: from row 8 it meets heading 7
// and lands on 6. Row 1 stays at row 1.
int TSectionInput::ListRowAbove(int listRow) const {
  int row = listRow > 1 ? listRow - 1 : 1;
  if (BarRowOfListRow(row) == 0 && row > 1) --row;
  return row;
}

int TSectionInput::ListRowBelow(int listRow) const {
  int row = listRow < LastListRow() ? listRow + 1 : LastListRow();
  if (BarRowOfListRow(row) == 0 && row < LastListRow()) ++row;
  return row;
}

// Turns the 1-based row into an array index. Row 0, which BarRowOfListRow gives for a heading,
// yields nullptr, and the cell methods answer that with an empty text.
TSectionBarRow* TSectionInput::BarRow(int barRow) {
  if (barRow < 1 || barRow > BarRowCount()) return nullptr;
  return Stair() ? &Model.StepKindWork.Bars[barRow - 1] : &Model.ParaKindWork.Bars[barRow - 1];
}

std::optional<std::string> TSectionInput::SizeCellInput(const std::string& text, int field) {
  const bool integer = Stair() && (field == 5 || field == 9);
  if (integer) {
    std::int32_t value = 0;
    // An emptied cell counts as 0 and is stored, not refused.
    const std::string t = text.empty() ? std::string("0") : text;
    if (!TryTextToInt(t, value)) {
      Model.View.ShowMessage(IntegerConversionMessage(t));
      return std::nullopt;
    }
    (field == 5 ? Model.StepKindWork.Steps : Model.StepKindWork.StringerFaces) = value;
    return SizeCellText(field);
  }
  float* size = Stair() ? StairSize(Model.StepKindWork, field) : ParapetSize(Model.ParaKindWork, field);
  // An unknown field gives an empty text, not nullopt, which is kept for text that failed to
  // convert.
  if (!size) return std::string();
  long double value = 0;
  const std::string t = text.empty() ? std::string("0.000") : text;
  if (!TryTextToFloat(t, value)) {
    Model.View.ShowMessage(FloatConversionMessage(t));
    return std::nullopt;
  }
  *size = static_cast<float>(value);
  // The text is rebuilt from the stored value, so the cell shows what the record holds and not
  // what was typed.
  return SizeCellText(field);
}

std::string TSectionInput::SizeCellText(int field) const {
  // The size helpers return writable pointers and so need a non-const record; this method only
  // reads through them.
  auto& self = const_cast<TSectionInput&>(*this);
  if (Stair() && field == 5) return PadLeft(std::to_string(Model.StepKindWork.Steps), 5);
  if (Stair() && field == 9) return PadLeft(std::to_string(Model.StepKindWork.StringerFaces), 5);
  const float* size = Stair() ? StairSize(self.Model.StepKindWork, field) : ParapetSize(self.Model.ParaKindWork, field);
  return size ? Num_Str3(*size) : std::string();
}

std::string TSectionInput::DiameterCellInput(const std::string& text, int barRow) {
  TSectionBarRow* row = BarRow(barRow);
  if (!row) return std::string();
  const BarPair pair = ParseDiameterPair(text);
  row->Bar1 = pair.First;
  row->Bar2 = pair.Second;
  // BarMode must follow every change of the bars, since the count cell's input and text both
  // branch on it.
  row->BarMode = ModeOf(*row);
  return DiameterCellText(barRow);
}

std::string TSectionInput::DiameterCellText(int barRow) {
  TSectionBarRow* row = BarRow(barRow);
  return row ? DiameterPairText({row->Bar1, row->Bar2}) : std::string();
}

std::string TSectionInput::CountCellInput(const std::string& text, int barRow) {
  TSectionBarRow* row = BarRow(barRow);
  if (!row) return std::string();
  if (row->CountKind == 0) {
    const std::string t = BlankOut(text, "本");
    // The dot separates the counts of the two bars and isn't a decimal point here: "5.3" means 5
    // of the first and 3 of the second.
    const std::size_t dot = t.find('.');
    if (dot == std::string::npos) {
      const std::int32_t n = CountOf(t);
      switch (row->BarMode) {
        case 0:
          row->Value1 = row->Value2 = 0;
          break;
        case 1:
          row->Value1 = n, row->Value2 = 0;
          break;
        default:
          // A single total is split over both bars, the first taking the odd one: 7 gives Value2 =
          // 3 and Value1 = 4.
          row->Value2 = n / 2, row->Value1 = n - n / 2;
          break;
      }
    } else {
      row->Value1 = CountOf(t.substr(0, dot));
      row->Value2 = CountOf(t.substr(dot + 1));
    }
  } else {
    // A pitch is one number shared by both bars, so it goes into Value1 alone.
    row->Value1 = CountOf(BlankOut(text, "@"));
    row->Value2 = 0;
  }
  return BarCountCellText(barRow);
}

std::string TSectionInput::ToggleCountKind(int barRow) {
  TSectionBarRow* row = BarRow(barRow);
  if (!row) return std::string();
  if (!AlwaysCounts(barRow)) row->CountKind = row->CountKind == 0 ? 1 : 0;
  // The old numbers are cleared because a count makes no sense as a pitch, or the reverse. This
  // also happens on rows whose kind can't change.
  row->Value1 = row->Value2 = 0;
  return row->CountKind == 1 ? "@" : "本";
}

std::string TSectionInput::BarCountCellText(int barRow) {
  TSectionBarRow* row = BarRow(barRow);
  if (!row) return std::string();
  const std::string prefix = row->CountKind == 1 ? "@" : "本";
  switch (row->BarMode) {
    case 1:
      return prefix + std::to_string(row->Value1);
    case 2:
      if (row->CountKind == 1) return prefix + std::to_string(row->Value1);
      return prefix + std::to_string(row->Value1) + "." + std::to_string(row->Value2);
    default:
      // Asking for the text also writes: a row without bars falls back to its default kind,
      // undoing an earlier toggle. The prefix is therefore chosen anew below, as the one above
      // came from the old kind.
      row->CountKind = DefaultCountKind(barRow);
      return row->CountKind == 1 ? "@" : "本";
  }
}

namespace {

// The anchorage as the record keeps it: a bare number is a multiple of the
// diameter.
std::string AnchorageText(const std::string& text) {
  // "40" becomes "40d", while a text with an m or d in either case, such as "500mm", stays as it
  // is.
  return text.find_first_of("mMdD") == std::string::npos ? text + "d" : text;
}

constexpr std::size_t kAnchorageBytes = decltype(TSectionBarRow::Anchor1)::kCapacity;

}  // namespace

// Measures the text as it would be stored, in bytes. "12345" fits 5 bytes by itself but not as
// "12345d", so its message mentions the added "d"; "1234567" is too long anyway and gets the plain
// one.
std::string TSectionInput::AnchorageTooLong(const std::string& text) {
  const std::string t = AnchorageText(text);
  if (t.size() <= kAnchorageBytes) return {};
  // A cut would be another length ("123456" read as 12345): the text is
  // refused, saying the "d" it gets where it took one.
  return (t.size() > text.size() && text.size() <= kAnchorageBytes ? "d を付けて" : "") +
         ByteLengthMessage(kAnchorageBytes);
}

std::string TSectionInput::AnchorageCellInput(const std::string& text, int barRow, int which) {
  TSectionBarRow* row = BarRow(barRow);
  // Empty text must stop here, or AnchorageText would turn it into a lone "d".
  if (!row || text.empty()) return std::string();
  ShortString<5>& stored = which == 1 ? row->Anchor1 : row->Anchor2;
  // The field holds only 5 bytes, so the caller has to ask AnchorageTooLong first.
  stored = AnchorageText(text);
  return stored.str();
}

std::string TSectionInput::AnchorageCellText(int barRow, int which) {
  TSectionBarRow* row = BarRow(barRow);
  if (!row) return std::string();
  return (which == 1 ? row->Anchor1 : row->Anchor2).str();
}

// Stair rows 4 to 6 and 15 and parapet rows 3 to 6 start as counts, the others as pitch.
std::uint8_t TSectionInput::DefaultCountKind(int barRow) const {
  if (Stair()) return (barRow >= 4 && barRow <= 6) || barRow == 15 ? 0 : 1;
  return barRow <= 2 ? 1 : 0;
}

// Each of these rows also has count kind 0 in DefaultCountKind. The two must agree, or a row
// without bars would fall back to a pitch that ToggleCountKind refuses to change.
bool TSectionInput::AlwaysCounts(int barRow) const { return Stair() ? barRow == 15 : (barRow == 3 || barRow == 6); }

void TSectionInput::ClearBars() {
  if (Stair()) {
    // Zeroing also sets CountKind and BarMode to 0, so every row reads as a count until
    // BarCountCellText gives it its default kind.
    std::memset(static_cast<void*>(Model.StepKindWork.Bars), 0, sizeof Model.StepKindWork.Bars);
  } else {
    std::memset(static_cast<void*>(Model.ParaKindWork.Bars), 0, sizeof Model.ParaKindWork.Bars);
  }
}

// The index is 0-based. One out of range, or an empty list entry, leaves the work section's bars
// as they were.
void TSectionInput::CopyBarsFrom(int index) {
  if (index < 0 || index >= SectionCount()) return;
  if (Stair()) {
    if (Model.StepKindList[index])
      std::memcpy(static_cast<void*>(Model.StepKindWork.Bars), Model.StepKindList[index]->Bars,
                  sizeof Model.StepKindWork.Bars);
  } else if (Model.ParaKindList[index]) {
    std::memcpy(static_cast<void*>(Model.ParaKindWork.Bars), Model.ParaKindList[index]->Bars,
                sizeof Model.ParaKindWork.Bars);
  }
}

std::string TSectionInput::SectionName() const {
  return Stair() ? Model.StepKindWork.Name.str() : Model.ParaKindWork.Name.str();
}

void TSectionInput::SetSectionName(const std::string& name) {
  if (Stair()) {
    Model.StepKindWork.Name = name;
  } else {
    Model.ParaKindWork.Name = name;
  }
}

int TSectionInput::SectionCount() const {
  return static_cast<int>(Stair() ? Model.StepKindList.size() : Model.ParaKindList.size());
}

// An empty entry still answers, with an empty name, so positions keep matching the indexes
// CopyBarsFrom takes.
std::string TSectionInput::SectionNameAt(int index) const {
  if (index < 0 || index >= SectionCount()) return std::string();
  if (Stair()) return Model.StepKindList[index] ? Model.StepKindList[index]->Name.str() : std::string();
  return Model.ParaKindList[index] ? Model.ParaKindList[index]->Name.str() : std::string();
}

}  // namespace vorn
