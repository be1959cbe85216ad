#pragma once
// Layouts of the specification files besides the page records: the blocks of
// "ShiyoKikaku3XX.vrn", the specification names, the big-column conditions,
// the file names and sizes, and the cell layouts of the two older table files.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"
#include "spec/shiyo_page_records.h"

namespace vorn {

inline constexpr int kShiyoGradeColumns = 10;  // b 0..9; 0 is 規格なし
inline constexpr int kShiyoSpecs = 5;          // s 0..4
inline constexpr int kShiyoSubPages = 11;      // t 0..10
inline constexpr int kShiyoCells = kShiyoGradeColumns * kShiyoSpecs * kShiyoSubPages;
inline constexpr int kShiyoSymbolCount = 10;
inline constexpr int kShiyoGradeRows = 30;
inline constexpr int kShiyoGradeListMax = 100;

using TShiyoDesignatedName = platform::text::ShortString<11>;
using TShiyoName = platform::text::ShortString<20>;
using TShiyoBigCFormula = platform::text::ShortString<12>;
using TShiyoGradeText = platform::text::ShortString<10>;

// Block 2 of the table file: the designated names [s][t][page-1].
struct TShiyoNameBlock {
  TShiyoDesignatedName Names[kShiyoSpecs][kShiyoSubPages][kShiyoPageCount];
};
static_assert(sizeof(TShiyoNameBlock) == 5940);

// Block 3 of the table file: one per specification.
struct TShiyoSymbolRow {
  platform::text::ShortString<5> Symbol;
  TShiyoGradeText Values[kShiyoGradeRows];
};
static_assert(sizeof(TShiyoSymbolRow) == 336);

struct TShiyoSpecBlock {
  TShiyoSymbolRow Symbols[kShiyoSymbolCount];
  TShiyoGradeText Grades[kShiyoGradeRows];
  TShiyoName CountItemNames[10];
};
static_assert(sizeof(TShiyoSpecBlock) == 3900);
static_assert(offsetof(TShiyoSpecBlock, Grades) == 3360);
static_assert(offsetof(TShiyoSpecBlock, CountItemNames) == 3690);

struct TShiyoNameRegFile {
  TShiyoName Names[kShiyoSpecs];
};
static_assert(sizeof(TShiyoNameRegFile) == 105);

struct TShiyoBigCFormulaFile {
  TShiyoBigCFormula FG[kShiyoSpecs];  // foundation-girder page
  TShiyoBigCFormula G[kShiyoSpecs];   // girder page
};
static_assert(sizeof(TShiyoBigCFormulaFile) == 130);

// The whole of "ShiyoKikaku3XX.vrn" (1.9 MB: allocate it on the heap).
// Cells[(b * 5 + s) * 11 + t] for grade column b, specification s, sub-page t.
struct TShiyoKikakuFile {
  TShiyoCell Cells[kShiyoCells];
  TShiyoNameBlock DesignatedNames;
  TShiyoSpecBlock SpecBlocks[kShiyoSpecs];
};
static_assert(sizeof(TShiyoKikakuFile) == 1957040);
static_assert(offsetof(TShiyoKikakuFile, DesignatedNames) == 1931600);
static_assert(offsetof(TShiyoKikakuFile, SpecBlocks) == 1937540);

// Cell of "ShiyoKikaku3X.vrn": the current records with a 196-byte wall record.
inline constexpr std::size_t kShiyoCell3XSize = 3324;
// Cell of "ShiyoKikakuNew2.vrn": the older records.
inline constexpr std::size_t kShiyoCellNew2Size = 1964;

// File sizes.
inline constexpr std::size_t kShiyoTypeFileSize = 7908;
inline constexpr std::size_t kShiyoNameRegFileSize = 105;
inline constexpr std::size_t kShiyoKikakuFileSize = sizeof(TShiyoKikakuFile);
inline constexpr std::size_t kShiyoKikaku3XFileSize =
    kShiyoCells * kShiyoCell3XSize + sizeof(TShiyoNameBlock) + kShiyoSpecs * sizeof(TShiyoSpecBlock);
static_assert(kShiyoKikaku3XFileSize == 1853640);
inline constexpr std::size_t kShiyoKikakuNew2FileSize =
    kShiyoCells * kShiyoCellNew2Size + sizeof(TShiyoNameBlock) + kShiyoSpecs * sizeof(TShiyoSpecBlock);
static_assert(kShiyoKikakuNew2FileSize == 1105640);

// File names (the project copy in the work folder, the shared copy in the
// data folder).
inline constexpr const char kShiyoTypeFile[] = "ShiyoTypeNew.vrn";
inline constexpr const char kShiyoNameRegFile[] = "ShiyoNameReg3X.vrn";
inline constexpr const char kShiyoNameRegOldFile[] = "ShiyoNameReg.vrn";
inline constexpr const char kShiyoKikakuFile[] = "ShiyoKikaku3XX.vrn";
inline constexpr const char kShiyoKikaku3XFile[] = "ShiyoKikaku3X.vrn";
inline constexpr const char kShiyoKikakuNew2File[] = "ShiyoKikakuNew2.vrn";
inline constexpr const char kShiyoListBoxFile[] = "ShiyoListBox.vrn";
inline constexpr const char kShiyoFgHokyoFile[] = "ShiyoFgHokyo3X.vrn";
inline constexpr const char kShiyoFgHokyoOldFile[] = "ShiyoFgHokyo.vrn";
inline constexpr const char kShiyoBigCFormulaFile[] = "ShiyoBigCFormula3X.vrn";
inline constexpr const char kShiyoBigCFormulaOldFile[] = "ShiyoBigCFormula.vrn";

}  // namespace vorn
