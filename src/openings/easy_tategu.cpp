#include "openings/easy_tategu.h"

#include <optional>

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

std::string NotWholeMessage(int number, const char* column) {
  return "No" + std::to_string(number) + "の" + column +
         "が整数ではありません。この階の建具一括入力は保存されていません。";
}

// A whole-number cell; an empty cell counts 0.
std::int32_t WholeCell(const std::string& cell, int number, const char* column) {
  if (TrimBlanks(cell).empty()) return 0;
  std::optional<std::int32_t> v = ParseWholeNumber(cell);
  if (!v) throw EasyTateguError(NotWholeMessage(number, column));
  return *v;
}

void SetBars(TEasyBarSet& set, const std::string& diameters, const std::string& counts, int number,
             const char* column) {
  BarPair bars = ParseDiameterPair(diameters);
  std::optional<CountPair> c = ParseCountPair(counts, bars);
  if (!c) throw EasyTateguError(NotWholeMessage(number, column));
  set.Bar1 = bars.First;
  set.Bar2 = bars.Second;
  set.Count1 = c->First;
  set.Count2 = c->Second;
}

bool IsPositionCode(char c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string EasyTateguFileName(std::int32_t floor) { return "EasyTategu" + std::to_string(floor) + ".vrn"; }

std::vector<TEasyTateguRec> ReadEasyTateguFile(const std::string& workDir, std::int32_t floor) {
  std::string path = Path(workDir, floor);
  if (!fs::FileExists(path)) return {};
  return fs::ReadCountedFile<TEasyTateguRec>(path, kMaxRows);
}

void WriteEasyTateguFile(const std::string& workDir, std::int32_t floor,
                         const std::vector<TEasyTateguRec>& records) {
  fs::WriteCountedFile(Path(workDir, floor), records);
}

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

TEasyTateguRec EasyTateguRecordOf(const EasyTateguRow& row, int number) {
  TEasyTateguRec rec{};
  rec.Name = row[1];
  rec.Wall = row[2];
  rec.Position = row[3];
  rec.Places = WholeCell(row[4], number, "箇所数");
  SetBars(rec.Vertical, row[5], row[6], number, "【縦】総本数");
  SetBars(rec.Horizontal, row[7], row[8], number, "【横】総本数");
  SetBars(rec.Diagonal, row[9], row[10], number, "【斜】総本数");
  rec.LengthType = row[11];  // its first character
  rec.DeductConcrete = WholeCell(row[12], number, "コ控除") == 1 ? 1 : 0;
  rec.DeductFormwork = WholeCell(row[13], number, "型控除") == 1 ? 1 : 0;
  rec.DeductRebar = WholeCell(row[14], number, "鉄控除") == 1 ? 1 : 0;
  return rec;
}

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
  if (curFloor_ == 0) curFloor_ = 1;
  EasyTategu_Read();
}

void EasyTateguModel::LoadRows(std::int32_t floor) {
  Rows.clear();
  int number = 0;
  for (const TEasyTateguRec& rec : ReadEasyTateguFile(workDir_, floor)) Rows.push_back(EasyTateguRowOf(rec, ++number));
  EntryRow = InitEntryRow(DataRows() + 1);
}

void EasyTateguModel::EasyTategu_Read() { LoadRows(curFloor_); }

void EasyTateguModel::EasyTategu_Write() {
  // Every row is converted before the file is touched, so a refused cell
  // leaves the floor's file as it was.
  std::vector<TEasyTateguRec> records;
  records.reserve(Rows.size());
  int number = 0;
  for (const EasyTateguRow& row : Rows) records.push_back(EasyTateguRecordOf(row, ++number));
  WriteEasyTateguFile(workDir_, curFloor_, records);
}

void EasyTateguModel::ChangeFloor(std::int32_t floor) {
  EasyTategu_Write();
  curFloor_ = floor;
  EasyTategu_Read();
}

std::string EasyTateguModel::CopyRefusal(std::int32_t source) const {
  return source == curFloor_ ? "同じ階のコピーは指定できません。" : "";
}

void EasyTateguModel::CopyFromFloor(std::int32_t source) { LoadRows(source); }

std::vector<std::string> EasyTateguModel::CloseProblems() const {
  std::vector<std::string> lines;
  int k = 0;
  for (const EasyTateguRow& row : Rows) {
    std::string no = "No" + std::to_string(++k);
    if (row[1].empty()) lines.push_back(no + "の建具名称が空になっています。");
    if (row[2].empty()) lines.push_back(no + "の壁名称が空になっています。");
    std::string position = TrimBlanks(row[3]);
    if (position.empty() || !IsPositionCode(position[0])) lines.push_back(no + "の建具位置の指定が適当でありません。");
    std::string places = TrimBlanks(row[4]);
    if (places.empty() || places == "0") lines.push_back(no + "の箇所数がゼロになっています。");
  }
  return lines;
}

}  // namespace vorn
