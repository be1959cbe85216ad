/*
 * Keeps the openings of one floor, as rows of cell texts in the model and as records in one file
 * per floor, with a conversion each way. The cell checks return a message, or an empty text when
 * the cell is good. Saving stops at the first bad cell with an EasyTateguError, whereas
 * CloseProblems gathers lines for all rows and throws nothing. Open comes before the other model
 * calls, since it settles the floor and fills the rows.
 */
#include "openings/easy_tategu.h"

#include <optional>
#include <utility>

#include "app/length_messages.h"
#include "app/typed_bar_name.h"
#include "openings/cell_numbers.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr std::int32_t kMaxRows = 1000000;

std::string Path(const std::string& workDir, std::int32_t floor) {
  return fs::JoinPath(workDir, EasyTateguFileName(floor));
}

// Capitals only; EasyPositionText raises a single small letter before its check.
bool IsPositionCode(char c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'F'); }

constexpr char kNotSaved[] = "この階の建具一括入力は保存されていません。";

std::string NotWholeMessage(int number, const char* column) {
  return EasyCellName(number, column) + "が整数ではありません。" + kNotSaved;
}

// Bridges the two styles of reporting: a check's message becomes an exception that also says the
// floor was not saved, and an empty message lets the conversion go on.
void RefuseProblem(const std::string& problem) {
  if (!problem.empty()) throw EasyTateguError(problem + kNotSaved);
}

// A whole-number cell; an empty cell counts 0.
std::int32_t WholeCell(const std::string& cell, int number, const char* column) {
  if (TrimBlanks(cell).empty()) return 0;
  std::optional<std::int32_t> v = ParseWholeNumber(cell);
  if (!v) throw EasyTateguError(NotWholeMessage(number, column));
  return *v;
}

// Both checks must pass before the parsing: EasyCountProblem has then proved that ParseCountPair
// gives a value, so c can be dereferenced without a test. "D13.D10" with "本5" stores the two rows
// with counts 3 and 2.
void SetBars(TEasyBarSet& set, const std::string& diameters, const std::string& counts, int number,
             const char* diameterColumn, const char* column) {
  RefuseProblem(EasyDiameterProblem(diameters, number, diameterColumn));
  RefuseProblem(EasyCountProblem(diameters, counts, number, column));
  BarPair bars = ParseDiameterPair(diameters);
  std::optional<CountPair> c = ParseCountPair(counts, bars);
  set.Bar1 = bars.First;
  set.Bar2 = bars.Second;
  set.Count1 = c->First;
  set.Count2 = c->Second;
}

}  // namespace

std::string EasyCellName(int number, const char* column) { return "No" + std::to_string(number) + "の" + column; }

// The limit is in bytes, not characters, and the cell is measured untrimmed, since it is stored
// that way.
std::string EasyNameProblem(const std::string& cell, int number, const char* column) {
  // The name and the wall keep as many bytes.
  constexpr std::size_t kNameBytes = decltype(TEasyTateguRec::Name)::kCapacity;
  static_assert(decltype(TEasyTateguRec::Wall)::kCapacity == kNameBytes);
  if (cell.size() <= kNameBytes) return {};
  return EasyCellName(number, column) + " \"" + cell + "\"：" + NameLengthMessage(kNameBytes);
}

// An empty cell is a problem here, because it parses to no number. A caller that lets the cell
// stay empty has to test for that first, as EasyTateguRecordOf does.
std::string EasyPlacesProblem(const std::string& cell, int number) {
  const std::optional<std::int32_t> v = ParseWholeNumber(cell);
  if (v && *v >= 1 && *v <= kEasyMaxPlaces) return {};
  return EasyCellName(number, "箇所数") + " \"" + TrimBlanks(cell) + "\" は 1 から " +
         std::to_string(kEasyMaxPlaces) + " までの整数で入力してください。";
}

namespace {

std::string CountProblemText(int number, const char* column, const std::string& shown) {
  return EasyCellName(number, column) + " \"" + shown + "\" は 0 以上の整数で入力してください。";
}

}  // namespace

// The diameters are needed because they decide how a total is split. "-3" parses as a whole
// number, so the sign is tested separately.
std::string EasyCountProblem(const std::string& diameters, const std::string& counts, int number,
                             const char* column) {
  const std::optional<CountPair> c = ParseCountPair(counts, ParseDiameterPair(diameters));
  if (c && c->First >= 0 && c->Second >= 0) return {};
  return CountProblemText(number, column, TrimBlanks(counts));
}

// Count columns are the even ones, each just right of its diameter column; other columns give an
// empty text.
const char* EasyCountColumn(int col) {
  switch (col) {
    case 6: return "【縦】総本数";
    case 8: return "【横】総本数";
    case 10: return "【斜】総本数";
    default: return "";
  }
}

// An empty cell and the lone "D" mean no bar and pass.
std::string EasyDiameterProblem(const std::string& cell, int number, const char* column) {
  const std::string t = TrimBlanks(cell);
  if (!NamesNoBar(t)) return {};
  return EasyCellName(number, column) + " \"" + t + "\"：" + kBarNotRegistered;
}

const char* EasyDiameterColumn(int col) {
  switch (col) {
    case 5: return "【縦】径";
    case 7: return "【横】径";
    case 9: return "【斜】径";
    default: return "";
  }
}

// Only a single letter is raised: "b" becomes "B", but "ab" comes back as it is and fails the
// position check.
std::string EasyPositionText(const std::string& cell) {
  std::string t = TrimBlanks(cell);
  if (t.size() == 1 && t[0] >= 'a' && t[0] <= 'f') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  return t;
}

std::string EasyPositionProblem(const std::string& cell, int number) {
  if (const std::string t = EasyPositionText(cell); t.size() == 1 && IsPositionCode(t[0])) return {};
  return EasyCellName(number, "建具位置") + " \"" + TrimBlanks(cell) +
         "\" は 1～9、A～F のいずれか一文字で入力してください。";
}

// Checks a record where the other checks take cell texts, and collects all problems instead of
// stopping at the first. Diameters and names are not looked at.
std::vector<std::string> EasyRecordProblems(const TEasyTateguRec& rec, int number) {
  std::vector<std::string> problems;
  auto add = [&problems](std::string problem) {
    if (!problem.empty()) problems.push_back(std::move(problem));
  };
  add(EasyPlacesProblem(std::to_string(rec.Places), number));
  add(EasyPositionProblem(rec.Position.str(), number));
  // The grid shows a count below 0 as "本" alone, so the record's own numbers
  // are checked, and told as the count cell would have read them.
  const TEasyBarSet* sets[3] = {&rec.Vertical, &rec.Horizontal, &rec.Diagonal};
  for (int k = 0; k < 3; ++k) {
    const TEasyBarSet& set = *sets[k];
    if (set.Count1 >= 0 && set.Count2 >= 0) continue;
    // Counts -3 and 2 are shown as "本-3.2"; a second count of 0 is left off.
    const std::string shown =
        "本" + std::to_string(set.Count1) + (set.Count2 != 0 ? "." + std::to_string(set.Count2) : std::string());
    add(CountProblemText(number, EasyCountColumn(6 + 2 * k), shown));
  }
  return problems;
}

std::string EasyTateguFileName(std::int32_t floor) { return "EasyTategu" + std::to_string(floor) + ".vrn"; }

// A floor without a file is an empty floor, not an error.
std::vector<TEasyTateguRec> ReadEasyTateguFile(const std::string& workDir, std::int32_t floor) {
  std::string path = Path(workDir, floor);
  if (!fs::FileExists(path)) return {};
  return fs::ReadCountedFile<TEasyTateguRec>(path, kMaxRows);
}

void WriteEasyTateguFile(const std::string& workDir, std::int32_t floor,
                         const std::vector<TEasyTateguRec>& records) {
  fs::WriteCountedFile(Path(workDir, floor), records);
}

// The row layout here must match the columns EasyTateguRecordOf reads. The three bar sets take a
// diameter and a count column each from 5 on, so the diagonal set (k = 2) fills 9 and 10.
EasyTateguRow EasyTateguRowOf(const TEasyTateguRec& rec, int number) {
  EasyTateguRow row;
  row[0] = std::to_string(number);
  row[1] = rec.Name.str();
  row[2] = rec.Wall.str();
  row[3] = rec.Position.str();
  row[4] = std::to_string(rec.Places);
  const TEasyBarSet* sets[3] = {&rec.Vertical, &rec.Horizontal, &rec.Diagonal};
  for (int k = 0; k < 3; ++k) {
    row[5 + 2 * k] = DiameterPairText({sets[k]->Bar1, sets[k]->Bar2});
    row[6 + 2 * k] = CountPairText(sets[k]->Count1, sets[k]->Count2);
  }
  row[11] = rec.LengthType.str();
  row[12] = rec.DeductConcrete != 0 ? "1" : "0";
  row[13] = rec.DeductFormwork != 0 ? "1" : "0";
  row[14] = rec.DeductRebar != 0 ? "1" : "0";
  return row;
}

// Throws at the first cell it refuses, so a caller gets either a complete record or none. The
// number serves only the messages.
TEasyTateguRec EasyTateguRecordOf(const EasyTateguRow& row, int number) {
  TEasyTateguRec rec{};
  // A name cut short would name another opening or wall.
  RefuseProblem(EasyNameProblem(row[1], number, "建具名称"));
  RefuseProblem(EasyNameProblem(row[2], number, "壁名称"));
  rec.Name = row[1];
  rec.Wall = row[2];
  rec.Places = WholeCell(row[4], number, "箇所数");
  // An empty cell (0) is left to the close check; a count out of range
  // would take that many openings out of the wall.
  if (rec.Places != 0) RefuseProblem(EasyPlacesProblem(row[4], number));
  // The record keeps one character: "16" would read as 1, and " 1" as no
  // position at all; the code is stored as the check read it.
  const std::string position = TrimBlanks(row[3]);
  // A single wrong character or an empty cell passes here and is reported by CloseProblems.
  if (position.size() > 1) RefuseProblem(EasyPositionProblem(row[3], number));
  rec.Position = position;
  SetBars(rec.Vertical, row[5], row[6], number, EasyDiameterColumn(5), EasyCountColumn(6));
  SetBars(rec.Horizontal, row[7], row[8], number, EasyDiameterColumn(7), EasyCountColumn(8));
  SetBars(rec.Diagonal, row[9], row[10], number, EasyDiameterColumn(9), EasyCountColumn(10));
  rec.LengthType = row[11];  // "1", "2" or "3": the cell check took nothing else
  // Only the value 1 switches a deduction on: an empty cell or a 2 stores 0, while a text that is
  // no whole number is refused.
  rec.DeductConcrete = WholeCell(row[12], number, "コ控除") == 1 ? 1 : 0;
  rec.DeductFormwork = WholeCell(row[13], number, "型控除") == 1 ? 1 : 0;
  rec.DeductRebar = WholeCell(row[14], number, "鉄控除") == 1 ? 1 : 0;
  return rec;
}

// Name, wall, position and places start empty; the bar cells start with their bare marks and the
// three deductions switched on.
EasyTateguRow InitEntryRow(int number) {
  EasyTateguRow row;
  row[0] = std::to_string(number);
  row[5] = row[7] = row[9] = "D";
  row[6] = row[8] = row[10] = "本";
  row[11] = row[12] = row[13] = row[14] = "1";
  return row;
}

EasyTateguModel::EasyTateguModel(std::string workDir, std::int32_t& curFloor)
    : workDir_(std::move(workDir)), curFloor_(curFloor) {}

void EasyTateguModel::Open() {
  // Floor 0 becomes 1 before the read, so the first file opened is that of floor 1.
  if (curFloor_ == 0) curFloor_ = 1;
  EasyTategu_Read();
}

void EasyTateguModel::LoadRows(std::int32_t floor) {
  Rows.clear();
  int number = 0;
  for (const TEasyTateguRec& rec : ReadEasyTateguFile(workDir_, floor)) Rows.push_back(EasyTateguRowOf(rec, ++number));
  // Comes after the rows are loaded, because the entry row's number follows from DataRows().
  EntryRow = InitEntryRow(DataRows() + 1);
}

void EasyTateguModel::EasyTategu_Read() { LoadRows(curFloor_); }

// Only Rows is saved; what stands in EntryRow is not part of the file.
void EasyTateguModel::EasyTategu_Write() {
  // Every row is converted before the file is touched, so a refused cell
  // leaves the floor's file as it was.
  std::vector<TEasyTateguRec> records;
  records.reserve(Rows.size());
  int number = 0;
  for (const EasyTateguRow& row : Rows) records.push_back(EasyTateguRecordOf(row, ++number));
  WriteEasyTateguFile(workDir_, curFloor_, records);
}

// The order matters: the rows are written while curFloor_ still names their own floor. If a cell
// is refused, the exception leaves before the switch, and both the floor and the typed rows stay.
void EasyTateguModel::ChangeFloor(std::int32_t floor) {
  EasyTategu_Write();
  curFloor_ = floor;
  EasyTategu_Read();
}

// An empty text means the copy may go ahead.
std::string EasyTateguModel::CopyRefusal(std::int32_t source) const {
  return source == curFloor_ ? "同じ階のコピーは指定できません。" : "";
}

// Replaces the rows in memory, unsaved ones included, and leaves curFloor_ alone. The copy reaches
// the current floor's file only with the next EasyTategu_Write.
void EasyTateguModel::CopyFromFloor(std::int32_t source) { LoadRows(source); }

// One row can add up to four lines. Nothing is changed or refused here; the caller decides what to
// do with the list.
std::vector<std::string> EasyTateguModel::CloseProblems() const {
  std::vector<std::string> lines;
  int k = 0;
  for (const EasyTateguRow& row : Rows) {
    std::string no = "No" + std::to_string(++k);
    if (row[1].empty()) lines.push_back(no + "の建具名称が空になっています。");
    if (row[2].empty()) lines.push_back(no + "の壁名称が空になっています。");
    std::string position = TrimBlanks(row[3]);
    // Looking at the first character is enough for this list, since a longer code is refused when
    // the row is converted for saving.
    if (position.empty() || !IsPositionCode(position[0])) lines.push_back(no + "の建具位置の指定が適当でありません。");
    std::string places = TrimBlanks(row[4]);
    if (places.empty() || places == "0") lines.push_back(no + "の箇所数がゼロになっています。");
  }
  return lines;
}

}  // namespace vorn
