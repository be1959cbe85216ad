#pragma once
// The opening-type table (建具開口) as the grid holds it: rows 1 ... 1000 of
// ten text columns (0 row number, 1 形, 2 建具名称, 3 壁梁, 4 ... 8 sizes ａ ... ｅ,
// 9 開口周りコ型補強). The window shows these cells and calls the rules below
// for its keys; reading and writing the three files and the one-time import
// of "建具形状.csv" live here too.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

inline constexpr int kTateguRows = 1000;
inline constexpr int kTateguShapeCol = 1;
inline constexpr int kTateguNameCol = 2;
inline constexpr int kTateguWallGirderCol = 3;
inline constexpr int kTateguFirstSizeCol = 4;
inline constexpr int kTateguLastSizeCol = 8;
inline constexpr int kTateguHokyoCol = 9;

inline constexpr char kTateguCsvFile[] = "建具形状.csv";
inline constexpr char kTateguCsvQuestion[] = "建具形状.csvからデータを取り込みますか？";

// The leading run of ASCII letters of the trimmed text ("AW12" -> "AW").
std::string Ank_Cut(std::string_view text);

struct TateguCursor {
  int Row = 1;
  int Col = kTateguNameCol;
};

// Outcome of Enter in one cell: the message to show (empty for none) and
// where the cursor is afterwards.
struct TateguEnterResult {
  std::string Message;
  TateguCursor Cursor;
};

// Outcome of checking one cell as Enter checks it: the message to show
// (empty for none) and whether the cell's text is refused.
struct TateguCheckResult {
  std::string Message;
  bool Refused = false;
};

struct TateguReadResult {
  // Number of rows of the file read last (companion files included), 0 when
  // no file was read; the window scrolls by it.
  int LastCount = 0;
  // Messages to show in order: refused CSV rows, the FX renaming.
  std::vector<std::string> Messages;
};

class TateguTable {
 public:
  TateguTable();

  // Cells of rows 1 ... 1000, columns 1 ... 9.
  std::string& Cell(int row, int col) { return rows_[row][col]; }
  const std::string& Cell(int row, int col) const { return rows_[row][col]; }
  void ClearRow(int row);
  void ClearAll();

  // Column of the row's last size by its shape (ａ 4 ... ｅ 8); 0 when the
  // shape names none.
  int LastSizeColumn(int row) const;

  // Checks the cell and stores it normalised, as Enter does, without moving
  // on: every way out of a cell runs it. `held` is what the cell held before
  // the typing: a text refused for good (a size out of range, an FX name)
  // gives way to it, so a typo never loses the value; another refused text
  // stays to be mended.
  TateguCheckResult Check(TateguCursor at, bool wallTypeMode, const std::string& held);
  // Enter in a cell, as the grid handles it: the check, then the move on
  // (which completes a row and offers the next row's name).
  TateguEnterResult Enter(TateguCursor at, bool wallTypeMode, const std::string& held);
  // F1: inserts an empty row at `row` (row 1000 falls off); Shift+Delete:
  // removes `row`. Both return the cursor row afterwards (1000).
  int InsertRow(int row);
  int DeleteRow(int row);

  // Fills the table from "建具形状.csv" (when present and `askImport` agrees)
  // or from the three files; renames "FX" names. `askImport` gets the
  // question text.
  TateguReadResult Tategu_Read(const std::string& workDir,
                               const std::function<bool(const std::string&)>& askImport);
  // Clears incomplete rows and writes the three files.
  void Tategu_Write(const std::string& workDir, bool wallTypeMode);

 private:
  bool HasDuplicate(int row) const;
  void ImportCsv(const std::string& bytes, TateguReadResult& result, int& imported);
  void RenameFxNames(TateguReadResult& result);

  std::vector<std::array<std::string, 10>> rows_;  // index 0 unused
};

}  // namespace vorn
