/*
 * Rules of the opening-type grid, worked on a table of plain text cells. Check normalises or
 * refuses one cell; Enter runs Check first, then moves the cursor and prefills neighbouring cells.
 * Tategu_Read clears the table, fills it from the CSV or, when that gave no row, from the record
 * file, renames FX names and lays wall girders and flags over the rows by position. Tategu_Write
 * drops incomplete rows and writes three lists in step, entry n of each for the same row, so that
 * the positional read fits again. A filled shape cell is what marks a row for writing.
 */
#include "openings/tategu_table.h"

#include <algorithm>
#include <set>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/record_text_fit.h"
#include "openings/cell_numbers.h"
#include "openings/tategu_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace fs = platform::fs;
namespace text = platform::text;

namespace {

constexpr char kShapeMessage[] = "形状は１から１６の値で入力してください。（上図参照）";
constexpr char kFirstLetterMessage[] = "一文字目はアルファベットを入力して下さい";
constexpr char kDuplicateMessage[] = "同じ名称はすでに登録されています。";
constexpr char kSizeRangeMessage[] = "値が入力範囲外です。入力範囲は\r0 から 99.999 までです。";
constexpr char kFxNameMessage[] = "FXで始まる建具名称は使用できないようになっています。";
constexpr double kMaxSize = 99.999;
// Counted in bytes, the capacity of the ShortString<6> that holds a girder name; a double-byte
// character takes two of them.
constexpr int kNameBytes = 6;

// "FX" names belong to the openings the composite-member window defines.
constexpr const char* kFxReplacements[] = {"FZ", "FK", "FA", "FB", "FF", "FI", "FJ", "FM", "FN", "FO"};

// A text shorter than the prefix compares unequal, as substr stops at the end of the text: "F"
// against "FX" gives false.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Shape text "01" ... "16" of a cell, or nothing when the cell is not a
// whole number 1 ... 16. An empty cell counts as 1.
std::optional<std::string> NormalShape(std::string_view cell) {
  std::string t = TrimBlanks(cell);
  std::int32_t v = 1;
  if (!t.empty()) {
    std::optional<std::int32_t> n = ParseWholeNumber(t);
    if (!n || *n < 1 || *n > 16) return std::nullopt;
    v = *n;
  }
  // Two digits in either case: 7 becomes "07", 16 stays "16", and an empty cell, with v still 1,
  // gives "01".
  return (v < 10 ? "0" : "") + std::to_string(v);
}

// Size text with three decimals, or nothing when out of 0 ... 99.999. An
// empty cell counts as 0.
std::optional<std::string> NormalSize(std::string_view cell) {
  std::string t = TrimBlanks(cell);
  double v = 0;
  if (!t.empty()) {
    std::optional<double> n = ParseDecimalNumber(t);
    if (!n || *n < 0 || *n > kMaxSize) return std::nullopt;
    v = *n;
  }
  // Narrowed to float before formatting; up to 99.999 a float still resolves far finer than 0.001,
  // so the three decimals survive.
  return Num_Str3(static_cast<float>(v));
}

// `line` is the place in the file, heading and blank lines counted, so the user finds it in an
// editor.
std::string CsvRowMessage(int line, const std::string& reason) {
  return std::string(kTateguCsvFile) + "の" + std::to_string(line) + "行目は取り込みませんでした（" + reason + "）";
}

}  // namespace

// Empty when the first character is no ASCII letter, which is how Check and ImportCsv test a
// name's start. The scan stops at a double-byte character, since its first byte lies outside the
// letters.
std::string Ank_Cut(std::string_view textIn) {
  std::string t = TrimBlanks(textIn);
  std::size_t n = 0;
  while (n < t.size() && ((t[n] >= 'A' && t[n] <= 'Z') || (t[n] >= 'a' && t[n] <= 'z'))) ++n;
  return t.substr(0, n);
}

// One slot more than there are rows, so that row numbers 1 ... 1000 index directly; Cell does no
// range check, so callers keep to those rows.
TateguTable::TateguTable() : rows_(kTateguRows + 1) {}

void TateguTable::ClearRow(int row) {
  for (std::string& cell : rows_[row]) cell.clear();
}

void TateguTable::ClearAll() {
  for (int r = 1; r <= kTateguRows; ++r) ClearRow(r);
}

// Tells Enter where a row ends: shape 1 gives column 5, so two sizes are asked for; shape 7 gives
// column 8, so five. A result of 0 matches no column, and Enter then just steps to the right.
int TateguTable::LastSizeColumn(int row) const {
  std::optional<std::int32_t> shape = ParseWholeNumber(Cell(row, kTateguShapeCol));
  if (!shape) return 0;
  switch (*shape) {
    case 1:
    case 16:
      return 5;
    case 2:
    case 3:
    case 4:
    case 5:
      return 7;
    case 14:
      return 6;
    case 15:
      return 4;
    default:
      return (*shape >= 6 && *shape <= 13) ? 8 : 0;
  }
}

// Name and girder must both match: "AW1" with "G1" and "AW1" with "G2" are two types. The
// comparison is by exact text, so Check stores the normalised cell before asking. An empty name
// would match other empty rows, hence callers make sure of a name first.
bool TateguTable::HasDuplicate(int row) const {
  for (int r = 1; r <= kTateguRows; ++r) {
    if (r == row) continue;
    if (Cell(r, kTateguNameCol) == Cell(row, kTateguNameCol) &&
        Cell(r, kTateguWallGirderCol) == Cell(row, kTateguWallGirderCol)) {
      return true;
    }
  }
  return false;
}

TateguCheckResult TateguTable::Check(TateguCursor at, bool wallTypeMode, const std::string& held) {
  const int r = at.Row;
  const int c = at.Col;
  TateguCheckResult result;
  // Fills the captured result and returns a copy, so that a branch can refuse in one statement.
  auto refuse = [&result](const std::string& message) {
    result.Message = message;
    result.Refused = true;
    return result;
  };
  // A reference into the table: assigning to `name` below changes the cell itself.
  std::string& name = Cell(r, kTateguNameCol);

  // Tested on a trimmed upper-case copy, so " fx1" is caught too. It has to come before the
  // general name rules, which "FX1" would pass.
  if (c == kTateguNameCol && StartsWith(text::UpperAscii(TrimBlanks(name)), "FX")) {
    name = held;
    return refuse(kFxNameMessage);
  }

  if (c == kTateguShapeCol) {
    std::optional<std::string> shape = NormalShape(Cell(r, c));
    if (!shape) return refuse(kShapeMessage);
    Cell(r, c) = *shape;
  } else if (c == kTateguNameCol) {
    // An empty name also yields no letters, so Enter on a blank name cell is refused here.
    if (Ank_Cut(name).empty()) return refuse(kFirstLetterMessage);
    // The name as the record keeps it: blanks around a name that fits only
    // without them go, as the record would otherwise cut its last letters.
    const std::optional<std::string> kept = TextFittingRecord(name, kNameBytes);
    if (!kept) return refuse(NameLengthMessage(kNameBytes));
    // Stored before the duplicate test, which compares cell texts; a double refused below
    // therefore stays in the cell to be changed.
    name = *kept;
    // A wall-type project tells of the same name and takes it: the wall
    // girder may still tell the two apart.
    if (HasDuplicate(r)) {
      if (!wallTypeMode) return refuse(kDuplicateMessage);
      // Message without Refused: Enter hands it on and still moves the cursor.
      result.Message = kDuplicateMessage;
    }
    // A name taken gives a row without a shape the first one; a refused
    // name leaves the row as it was.
    if (Cell(r, kTateguShapeCol).empty()) Cell(r, kTateguShapeCol) = "01";
  } else if (c == kTateguWallGirderCol) {
    // A girder's name longer than the record keeps is refused, never cut
    // into the name of another girder.
    const std::optional<std::string> girder = TextFittingRecord(Cell(r, c), kNameBytes);
    if (!girder) return refuse(NameLengthMessage(kNameBytes));
    // The girder is half of the compared pair, so a name accepted earlier as a double can collide
    // now. This is refused in both modes: "AW1" twice needs two different girders.
    Cell(r, c) = *girder;
    // A row without a name has nothing to collide with.
    if (!TrimBlanks(name).empty() && HasDuplicate(r)) return refuse(kDuplicateMessage);
  } else if (c == kTateguHokyoCol) {
    // An emptied cell reads as none; a typo never turns the flag stored
    // (a 1) into a 0: the cell shows it again.
    const std::string t = TrimBlanks(Cell(r, c));
    if (!t.empty() && !IsZeroOrOneText(t)) {
      Cell(r, c) = held;
      return refuse(kZeroOrOneMessage);
    }
    Cell(r, c) = t.empty() ? "0" : t;
  } else if (c >= kTateguFirstSizeCol && c <= kTateguLastSizeCol) {
    std::optional<std::string> size = NormalSize(Cell(r, c));
    if (!size) {
      Cell(r, c) = held;
      return refuse(kSizeRangeMessage);
    }
    Cell(r, c) = *size;
    // A row that kept the name offered to it was never entered by its name;
    // without a shape the close would drop it.
    if (Cell(r, kTateguShapeCol).empty() && !TrimBlanks(name).empty()) Cell(r, kTateguShapeCol) = "01";
  }
  return result;
}

// A refused cell keeps the cursor where it was, with the message; a message without refusal
// travels along with the move.
TateguEnterResult TateguTable::Enter(TateguCursor at, bool wallTypeMode, const std::string& held) {
  const int r = at.Row;
  const int c = at.Col;
  TateguEnterResult result;
  result.Cursor = at;
  const TateguCheckResult check = Check(at, wallTypeMode, held);
  result.Message = check.Message;
  if (check.Refused) return result;
  const std::string& name = Cell(r, kTateguNameCol);

  // Read after Check, which may just have given the row shape "01"; the last size column is then
  // 5.
  const int last = LastSizeColumn(r);
  // On row 1000 `next` is the row itself.
  const int next = std::min(r + 1, kTateguRows);
  if (c == kTateguHokyoCol) {
    // Enter runs down the flag column as long as the row below has a name; an unnamed row gets the
    // cursor on its name instead.
    result.Cursor = {next, Cell(next, kTateguNameCol).empty() ? kTateguNameCol : kTateguHokyoCol};
  } else if (last != 0 && c == last) {
    // Leaving the last size completes the row: it takes over the flag of the row above, and row 1,
    // having none above, starts with "0".
    Cell(r, kTateguHokyoCol) = r == 1 ? std::string("0") : Cell(r - 1, kTateguHokyoCol);
    result.Cursor = {next, kTateguNameCol};
    // Offers the letters of this name as a start: after "AW12" the next row shows "AW". A name
    // already there stays, and on row 1000 there is no next row to offer it to.
    if (next != r && Cell(next, kTateguNameCol).empty()) Cell(next, kTateguNameCol) = Ank_Cut(name);
  } else if (c == kTateguNameCol) {
    // Jumps over the wall girder column, which is reached by moving there on purpose.
    result.Cursor = {r, kTateguFirstSizeCol};
  } else {
    result.Cursor = {r, c + 1};
  }
  return result;
}

// Copies from the bottom up so that a row is read before it is overwritten; from the top down,
// `row` would spread over the rest. For row 1000 the loop does not run and the row is just
// emptied.
int TateguTable::InsertRow(int row) {
  for (int r = kTateguRows - 1; r >= row; --r) rows_[r + 1] = rows_[r];
  ClearRow(row);
  return kTateguRows;
}

// Copies from the top down, again reading a row before overwriting it. The last row is emptied
// because its text now stands in row 999 as well.
int TateguTable::DeleteRow(int row) {
  for (int r = row + 1; r <= kTateguRows; ++r) rows_[r - 1] = rows_[r];
  ClearRow(kTateguRows);
  return kTateguRows;
}

// A line passes the tests below before `row` advances, so a refused line leaves neither a gap nor
// a half-filled row, just a message. `imported` is the number of rows taken; with 0, Tategu_Read
// turns to the record file.
void TateguTable::ImportCsv(const std::string& bytes, TateguReadResult& result, int& imported) {
  std::set<std::string> names;
  int row = 0;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    // A last line without a line break is taken too; `pos` then passes the end and stops the loop.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1 && FindText(line, "建具名称") != std::string::npos) continue;
    if (TrimBlanks(line).empty()) continue;
    // Tested after blank lines are skipped, so blank lines following the 1000th row cause no
    // message.
    if (row == kTateguRows) {
      result.Messages.push_back(std::string(kTateguCsvFile) + "の" + std::to_string(lineNo) +
                                "行目から後は、建具が1000件を超えるため取り込みませんでした。");
      break;
    }

    // At most seven fields; text after the seventh field's comma is ignored.
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (fields.size() < 7) {
      std::size_t comma = text::FindChar(line, ',', from);
      if (comma == std::string::npos) {
        fields.push_back(line.substr(from));
        break;
      }
      fields.push_back(line.substr(from, comma - from));
      from = comma + 1;
    }
    // A short line gets empty fields, so indexes 0 ... 6 can be read: "1,AW1,1.6" has one size and
    // four empty ones.
    fields.resize(7);

    std::optional<std::string> shape = NormalShape(fields[0]);
    if (!shape) {
      result.Messages.push_back(CsvRowMessage(lineNo, "形状は１から１６の値で入力してください。"));
      continue;
    }
    std::string name = TrimBlanks(fields[1]);
    if (!name.empty() && name.front() == '"') {
      name.erase(0, 1);
      if (!name.empty() && name.back() == '"') name.pop_back();
      // Trimmed again, as blanks may have stood inside the quotes.
      name = TrimBlanks(name);
    }
    if (Ank_Cut(name).empty()) {
      result.Messages.push_back(CsvRowMessage(lineNo, kFirstLetterMessage));
      continue;
    }
    if (name.size() > kNameBytes) {
      result.Messages.push_back(CsvRowMessage(lineNo, NameLengthMessage(kNameBytes)));
      continue;
    }
    // `names` holds names accepted from this file, so the name of a refused line can still be used
    // further down. The girder plays no part, as the lines carry none.
    if (names.count(name) != 0) {
      result.Messages.push_back(CsvRowMessage(lineNo, kDuplicateMessage));
      continue;
    }
    std::string sizes[5];
    bool sizesOk = true;
    bool anySize = false;
    for (int k = 0; k < 5; ++k) {
      // A blank field stays blank; NormalSize would make it 0, and a line without sizes could not
      // be told from one with a real 0.
      if (TrimBlanks(fields[2 + k]).empty()) continue;
      std::optional<std::string> size = NormalSize(fields[2 + k]);
      if (!size) {
        sizesOk = false;
        break;
      }
      sizes[k] = *size;
      anySize = true;
    }
    if (!sizesOk) {
      result.Messages.push_back(CsvRowMessage(lineNo, "寸法は0から99.999の値で入力してください。"));
      continue;
    }
    if (!anySize) {
      result.Messages.push_back(CsvRowMessage(lineNo, "寸法が入力されていません。"));
      continue;
    }

    ++row;
    names.insert(name);
    Cell(row, kTateguShapeCol) = *shape;
    Cell(row, kTateguNameCol) = name;
    for (int k = 0; k < 5; ++k) Cell(row, kTateguFirstSizeCol + k) = sizes[k];
  }
  imported = row;
}

// First notes the FX rows and the prefixes in use, then gives these rows one common prefix. "FX12"
// becomes "TG12"; if some name already starts with TG, the first unused entry of kFxReplacements
// serves, such as "FZ12". With none unused, the names stay as they are and no message is added.
void TateguTable::RenameFxNames(TateguReadResult& result) {
  std::vector<int> fxRows;
  std::set<std::string> prefixes;
  bool anyTg = false;
  for (int r = 1; r <= kTateguRows; ++r) {
    std::string up = text::UpperAscii(TrimBlanks(Cell(r, kTateguNameCol)));
    if (up.empty()) continue;
    if (StartsWith(up, "FX")) fxRows.push_back(r);
    if (StartsWith(up, "TG")) anyTg = true;
    // Taken from the upper-case text, so "aw1" and "AW2" count as the same prefix.
    prefixes.insert(text::CutBytes(up, 2));
  }
  if (fxRows.empty()) return;

  std::string prefix = "TG";
  if (anyTg) {
    prefix.clear();
    for (const char* candidate : kFxReplacements) {
      if (prefixes.count(candidate) == 0) {
        prefix = candidate;
        break;
      }
    }
    if (prefix.empty()) return;
  }
  for (int r : fxRows) {
    std::string name = TrimBlanks(Cell(r, kTateguNameCol));
    // substr(2) is in range because the trimmed name is known to start with the two letters.
    Cell(r, kTateguNameCol) = prefix + name.substr(2);
  }
  result.Messages.push_back("VornではFXの記号は使用できませんので、" + prefix + "に変更しました。");
}

// The table is cleared first because the sources fill just the rows they have. The girder and flag
// files hold no names, so they follow once the rows stand in their final order.
TateguReadResult TateguTable::Tategu_Read(const std::string& workDir,
                                          const std::function<bool(const std::string&)>& askImport) {
  ClearAll();
  TateguReadResult result;
  int imported = 0;

  const std::string csvPath = fs::JoinPath(workDir, kTateguCsvFile);
  if (fs::FileExists(csvPath)) {
    // Without a callback the answer counts as no.
    if (askImport && askImport(kTateguCsvQuestion)) {
      if (std::optional<std::string> bytes = fs::ReadFile(csvPath)) ImportCsv(*bytes, result, imported);
    }
    // Offered once: the file moves out of the way whatever the answer.
    if (!fs::RenameFile(csvPath, fs::JoinPath(workDir, "形状.csv"))) {
      fs::RenameFile(csvPath, fs::JoinPath(workDir, "形状9999.csv"));
    }
  }

  // Reached as well when the import was declined, the file could not be read or no line was
  // accepted.
  if (imported == 0) {
    if (std::optional<std::vector<TTategRec>> records = ReadTategFile(workDir)) {
      int r = 0;
      for (const TTategRec& rec : *records) {
        ++r;
        Cell(r, kTateguShapeCol) = rec.Shape.str();
        Cell(r, kTateguNameCol) = rec.Name.str();
        for (int k = 0; k < 5; ++k) Cell(r, kTateguFirstSizeCol + k) = rec.Sizes[k].str();
      }
      result.LastCount = r;
    }
  }

  RenameFxNames(result);

  if (std::optional<std::vector<ShortString<6>>> girders = ReadTategWallGFile(workDir)) {
    int r = 0;
    // Entry n goes to row n; position is the sole link between the two files.
    for (const ShortString<6>& g : *girders) Cell(++r, kTateguWallGirderCol) = g.str();
    result.LastCount = r;
  }
  if (std::optional<std::vector<ShortString<1>>> flags = ReadTategHokyoFile(workDir)) {
    int r = 0;
    for (const ShortString<1>& f : *flags) Cell(++r, kTateguHokyoCol) = f.str();
    result.LastCount = r;
  } else {
    for (int r = 1; r <= result.LastCount; ++r) Cell(r, kTateguHokyoCol) = "0";
  }
  return result;
}

// The first pass clears rows lacking a name or a size in the table itself; the second gathers rows
// with a shape. Gaps close on the way: filled rows 1 and 3 become records 1 and 2.
void TateguTable::Tategu_Write(const std::string& workDir, bool wallTypeMode) {
  for (int r = 1; r <= kTateguRows; ++r) {
    bool anySize = false;
    for (int c = kTateguFirstSizeCol; c <= kTateguLastSizeCol; ++c) {
      anySize = anySize || !TrimBlanks(Cell(r, c)).empty();
    }
    if (TrimBlanks(Cell(r, kTateguNameCol)).empty() || !anySize) ClearRow(r);
  }

  std::vector<TTategRec> records;
  std::vector<ShortString<6>> girders;
  std::vector<ShortString<1>> flags;
  for (int r = 1; r <= kTateguRows; ++r) {
    if (Cell(r, kTateguShapeCol).empty()) continue;
    TTategRec rec{};
    rec.Name = Cell(r, kTateguNameCol);
    rec.Shape = Cell(r, kTateguShapeCol);
    for (int k = 0; k < 5; ++k) rec.Sizes[k] = Cell(r, kTateguFirstSizeCol + k);
    records.push_back(rec);

    // Outside wall-type mode an empty girder is still added, since leaving it out would shift the
    // later entries against their records.
    ShortString<6> girder{};
    if (wallTypeMode) girder = Cell(r, kTateguWallGirderCol);
    girders.push_back(girder);

    ShortString<1> flag{};
    flag = Cell(r, kTateguHokyoCol).empty() ? std::string("0") : Cell(r, kTateguHokyoCol);
    flags.push_back(flag);
  }
  WriteTategFile(workDir, records);
  WriteTategWallGFile(workDir, girders);
  WriteTategHokyoFile(workDir, flags);
}

}  // namespace vorn
