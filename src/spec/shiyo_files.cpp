// Loading and saving the specification set.

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_data.h"

namespace vorn {

namespace fs = platform::fs;

// The load and save functions below work on the set and folder passed to them, not on these two
// globals.
TShiyoFgHokyoSet ShiyoFgHokyo{};
std::string ShiyoDir;

std::string DefaultShiyoName(int slot) { return "仕様" + std::to_string(slot); }

// Sizes the page tables once to 550 cells. Loading depends on that size, because it fills exactly
// as many cells as the vector holds. All ten names get a default, though the name files store just
// the first five.
TShiyoData::TShiyoData() : PageTables(kShiyoCells) {
  for (int i = 0; i < 10; ++i) ShiyoNames[i] = DefaultShiyoName(i + 1);
}

namespace {

// Maps grade column, specification and sub-page to a position, with the sub-page running fastest.
// Cell (1, 2, 3) is at (1 * 5 + 2) * 11 + 3 = 80, and the last one, (9, 4, 10), at 549. The table
// file keeps its cells in this same order, so changing the formula would misplace stored data.
std::size_t CellIndex(int b, int s, int t) {
  if (b < 0 || b >= kShiyoGradeColumns || s < 0 || s >= kShiyoSpecs || t < 0 || t >= kShiyoSubPages)
    throw std::out_of_range("specification cell index");
  return static_cast<std::size_t>((b * kShiyoSpecs + s) * kShiyoSubPages + t);
}

// The page counts from 1 while s and t count from 0, so page 0 is refused here and the accessors
// subtract 1 from the page alone.
void CheckNameIndex(int page, int s, int t) {
  if (page < 1 || page > kShiyoPageCount || s < 0 || s >= kShiyoSpecs || t < 0 || t >= kShiyoSubPages)
    throw std::out_of_range("designated name index");
}

std::string PathIn(std::string_view dir, const char* name) { return fs::JoinPath(dir, name); }

// The whole file, refused unless it holds at least `size` bytes.
fs::ByteReader OpenSized(const std::string& path, std::size_t size) {
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  if (r.Size() < size) r.Fail("ファイル「" + fs::ExtractFileName(path) + "」が短すぎます（壊れています）。");
  return r;
}

// Reads one record that makes up the file. Bytes beyond the record are ignored, so only a shorter
// file is refused.
template <class T>
T ReadWhole(const std::string& path) {
  fs::ByteReader r = OpenSized(path, sizeof(T));
  return r.Read<T>();
}

}  // namespace

TShiyoCell& TShiyoData::Cell(int b, int s, int t) { return PageTables[CellIndex(b, s, t)]; }
const TShiyoCell& TShiyoData::Cell(int b, int s, int t) const { return PageTables[CellIndex(b, s, t)]; }

TShiyoDesignatedName& TShiyoData::DesignatedName(int page, int s, int t) {
  CheckNameIndex(page, s, t);
  return DesignatedNames.Names[s][t][page - 1];
}
const TShiyoDesignatedName& TShiyoData::DesignatedName(int page, int s, int t) const {
  CheckNameIndex(page, s, t);
  return DesignatedNames.Names[s][t][page - 1];
}

// Writes the types and the names under one file set, committed after the second write, so an
// exception on the way leaves the scope without a commit.
void SaveShiyoTypes(const TShiyoData& data, std::string_view dir) {
  fs::FileSetScope files;
  fs::WriteBlockFile(PathIn(dir, kShiyoTypeFile), data.ShiyoTypes);
  TShiyoNameRegFile names{};
  for (int i = 0; i < kShiyoSpecs; ++i) names.Names[i] = data.ShiyoNames[i];
  fs::WriteBlockFile(PathIn(dir, kShiyoNameRegFile), names);
  files.Commit();
}

// Writes four files under one file set. The block order inside the table file must match the reads
// in LoadShiyoTables: cells, designated names, then one block per specification.
void SaveShiyoTables(const TShiyoData& data, const TShiyoFgHokyoSet& fgHokyo, std::string_view dir) {
  fs::FileSetScope files;
  {
    fs::ByteWriter w;
    w.WriteRecords(data.PageTables);
    w.Write(data.DesignatedNames);
    for (int s = 0; s < kShiyoSpecs; ++s) {
      TShiyoSpecBlock block{};
      for (int k = 0; k < kShiyoSymbolCount; ++k) {
        block.Symbols[k].Symbol = data.Symbols[s][k];
        for (int g = 0; g < kShiyoGradeRows; ++g) block.Symbols[k].Values[g] = data.SymbolValues[s][k][g];
      }
      for (int g = 0; g < kShiyoGradeRows; ++g) block.Grades[g] = data.SymbolGrades[s][g];
      // The single set in memory is repeated in each of the five blocks, since the block layout
      // has room for it per specification.
      for (int n = 0; n < 10; ++n) block.CountItemNames[n] = data.CountItemNames[n];
      w.Write(block);
    }
    w.Save(PathIn(dir, kShiyoKikakuFile));
  }
  {
    fs::ByteWriter w;
    // The stored count is the clipped one, so it agrees with the records that follow: a list of
    // 130 grades is saved as the count 100 and the first 100 texts.
    const auto n = static_cast<std::int32_t>(std::min<std::size_t>(data.GradeList.size(), kShiyoGradeListMax));
    w.WriteInt32(n);
    for (std::int32_t i = 0; i < n; ++i) {
      TShiyoGradeText item{};
      item = data.GradeList[static_cast<std::size_t>(i)];
      w.Write(item);
    }
    w.Save(PathIn(dir, kShiyoListBoxFile));
  }
  fs::WriteBlockFile(PathIn(dir, kShiyoFgHokyoFile), fgHokyo);
  {
    TShiyoBigCFormulaFile f{};
    for (int s = 0; s < kShiyoSpecs; ++s) {
      f.FG[s] = data.BigCFormulaFG[s];
      f.G[s] = data.BigCFormulaG[s];
    }
    fs::WriteBlockFile(PathIn(dir, kShiyoBigCFormulaFile), f);
  }
  files.Commit();
}

// A missing file leaves the matching values as they are. The old name file is consulted only when
// the current one is absent.
void LoadShiyoTypes(TShiyoData& data, std::string_view dir) {
  const std::string typePath = PathIn(dir, kShiyoTypeFile);
  if (fs::FileExists(typePath)) data.ShiyoTypes = ReadWhole<TShiyoTypeRec>(typePath);
  const std::string namePath = PathIn(dir, kShiyoNameRegFile);
  const std::string oldNamePath = PathIn(dir, kShiyoNameRegOldFile);
  if (fs::FileExists(namePath)) {
    const TShiyoNameRegFile names = ReadWhole<TShiyoNameRegFile>(namePath);
    for (int i = 0; i < kShiyoSpecs; ++i) data.ShiyoNames[i] = names.Names[i];
  } else if (fs::FileExists(oldNamePath)) {
    const TShiyoNameRegFile names = ReadWhole<TShiyoNameRegFile>(oldNamePath);
    for (int i = 0; i < kShiyoSpecs; ++i) data.ShiyoNames[i] = names.Names[i];
    // The file gives five names, so slots 5 to 9 go back to 仕様6 to 仕様10. The branch for the
    // current file leaves those slots alone.
    for (int i = kShiyoSpecs; i < 10; ++i) data.ShiyoNames[i] = DefaultShiyoName(i + 1);
  }
}

void LoadShiyoTables(TShiyoData& data, TShiyoFgHokyoSet& fgHokyo, std::string_view dir) {
  // Choose and check the table file before anything in memory changes.
  enum class Source { None, Current, Old3X, OldNew2 } source = Source::None;
  std::optional<fs::ByteReader> reader;
  const std::string current = PathIn(dir, kShiyoKikakuFile);
  const std::string old3X = PathIn(dir, kShiyoKikaku3XFile);
  const std::string oldNew2 = PathIn(dir, kShiyoKikakuNew2File);
  if (fs::FileExists(current)) {
    source = Source::Current;
    reader = OpenSized(current, kShiyoKikakuFileSize);
  } else if (fs::FileExists(old3X)) {
    source = Source::Old3X;
    // The older formats differ only in cell size, so 550 cells of 3324 bytes plus 5940 bytes of
    // names and 19500 of specification blocks make the 1853640 bytes required here.
    reader = OpenSized(old3X, kShiyoKikaku3XFileSize);
  } else if (fs::FileExists(oldNew2)) {
    source = Source::OldNew2;
    reader = OpenSized(oldNew2, kShiyoKikakuNew2FileSize);
  }

  // Clearing runs for every source, None included, so without a table file the pages and symbols
  // come out blank instead of keeping those of the set loaded before.
  for (TShiyoCell& cell : data.PageTables) cell = TShiyoCell{};
  for (auto& spec : data.Symbols)
    for (auto& sym : spec) sym.clear();
  for (auto& spec : data.SymbolValues)
    for (auto& sym : spec)
      for (auto& value : sym) value.clear();
  for (auto& spec : data.SymbolGrades)
    for (auto& grade : spec) grade.clear();
  for (auto& name : data.CountItemNames) name.clear();

  if (source != Source::None) {
    fs::ByteReader& r = *reader;
    switch (source) {
      case Source::Current:
        // Current cells have the same layout in memory and on disk, so all 550 are read in one
        // block of 1931600 bytes.
        r.ReadBytes(data.PageTables.data(), data.PageTables.size() * sizeof(TShiyoCell));
        break;
      case Source::Old3X: {
        std::vector<std::uint8_t> cell(kShiyoCell3XSize);
        // Old cells stand in the same order as PageTables, so converting them one after another
        // puts each at its right index.
        for (TShiyoCell& c : data.PageTables) {
          r.ReadBytes(cell.data(), cell.size());
          c = ConvertShiyoCell3X(cell.data());
        }
        break;
      }
      case Source::OldNew2: {
        std::vector<std::uint8_t> cell(kShiyoCellNew2Size);
        for (TShiyoCell& c : data.PageTables) {
          r.ReadBytes(cell.data(), cell.size());
          c = ConvertShiyoCellNew2(cell.data());
        }
        break;
      }
      case Source::None: break;
    }
    // From here on the three formats are alike. Each branch above must therefore have consumed all
    // its cells, or the names would be read from the wrong position.
    r.Read(data.DesignatedNames);
    for (int s = 0; s < kShiyoSpecs; ++s) {
      const TShiyoSpecBlock block = r.Read<TShiyoSpecBlock>();
      for (int k = 0; k < kShiyoSymbolCount; ++k) {
        data.Symbols[s][k] = block.Symbols[k].Symbol;
        for (int g = 0; g < kShiyoGradeRows; ++g) data.SymbolValues[s][k][g] = block.Symbols[k].Values[g];
      }
      for (int g = 0; g < kShiyoGradeRows; ++g) data.SymbolGrades[s][g] = block.Grades[g];
      // One set for all specifications: every copy lands in the same place.
      for (int n = 0; n < 10; ++n) data.CountItemNames[n] = block.CountItemNames[n];
    }
  }

  // The old reinforcement file is read with the same layout as the current one, without
  // conversion. If neither exists, the caller's set stays unchanged.
  const std::string hokyo = PathIn(dir, kShiyoFgHokyoFile);
  const std::string oldHokyo = PathIn(dir, kShiyoFgHokyoOldFile);
  if (fs::FileExists(hokyo))
    fgHokyo = ReadWhole<TShiyoFgHokyoSet>(hokyo);
  else if (fs::FileExists(oldHokyo))
    fgHokyo = ReadWhole<TShiyoFgHokyoSet>(oldHokyo);

  const std::string bigC = PathIn(dir, kShiyoBigCFormulaFile);
  const std::string oldBigC = PathIn(dir, kShiyoBigCFormulaOldFile);
  // Stays empty when neither formula file exists, and the formulas in memory are then kept, unlike
  // the page tables, which are cleared.
  std::optional<TShiyoBigCFormulaFile> f;
  if (fs::FileExists(bigC))
    f = ReadWhole<TShiyoBigCFormulaFile>(bigC);
  else if (fs::FileExists(oldBigC))
    f = ReadWhole<TShiyoBigCFormulaFile>(oldBigC);
  if (f) {
    for (int s = 0; s < kShiyoSpecs; ++s) {
      data.BigCFormulaFG[s] = f->FG[s];
      data.BigCFormulaG[s] = f->G[s];
    }
  }
}

// Returns the list to the caller instead of storing it in the specification data. A missing file
// gives an empty list.
std::vector<std::string> ReadShiyoGradeList(std::string_view dir) {
  const std::string path = PathIn(dir, kShiyoListBoxFile);
  std::vector<std::string> items;
  if (!fs::FileExists(path)) return items;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  std::int32_t n = r.ReadInt32();
  // Tested before the cast to size_t below, where a count of -1 would turn into a huge number.
  if (n < 0) r.Fail("ファイル「" + fs::ExtractFileName(path) + "」の件数が正しくありません（壊れています）。");
  n = std::min<std::int32_t>(n, kShiyoGradeListMax);
  for (const TShiyoGradeText& item : r.ReadRecords<TShiyoGradeText>(static_cast<std::size_t>(n)))
    items.push_back(item.str());
  return items;
}

}  // namespace vorn
