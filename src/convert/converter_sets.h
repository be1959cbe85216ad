#pragma once
// The converter sets that the main window runs before its editors, each in
// its fixed order, on the open project's work folder with the program-wide
// FloorCount and sub-base table (RangeBelow); a converter message appears in
// a plain message box. File errors throw platform::fs::RecordFileError.
//
// Set A (入力初期値設定): ConvertOptFiles, ConvertOptNew2Files,
//   ConvertMashiconFiles, ConvertLstFiles, ConvertHoopFiles,
//   ConvertSlabVoidFiles, ConvertRPlateVoidFiles, ConvertLstNew2Files,
//   ConvertFixAllFiles.
// Set B (リスト部, 建具一括入力): ConvertMashiconFiles, ConvertLstFiles,
//   ConvertHoopFiles, ConvertSlabVoidFiles, ConvertRPlateVoidFiles,
//   ConvertLstNew2Files, ConvertFixAllFiles.
// Set C (伏図, 建具開口, 複合部材, ﾃﾞｰﾀ照合): ConvertLstFiles, ConvertHoopFiles,
//   ConvertMashiconFiles, ConvertSlabVoidFiles, ConvertRPlateVoidFiles,
//   ConvertLstNew2Files, ConvertFixAllFiles.
// Set D (積算基準): ConvertOptFiles, ConvertOptNew2Files, then set C.
// Set E (計算式): ConvertOptFiles, ConvertOptNew2Files.

#include <string>

#include "convert/work_files.h"

namespace vorn {

void RunConverterSetA(const std::string& workDir);
void RunConverterSetB(const std::string& workDir);
void RunConverterSetC(const std::string& workDir);
void RunConverterSetD(const std::string& workDir);
void RunConverterSetE(const std::string& workDir);

// The check before the composite-member editor (the main window stores the
// result in OpeningsValid): false after the message about an opening name
// missing from the opening types.
bool RunOpeningNameCheck(const std::string& workDir);

// The sets with an explicit floor count and messenger (tests use these).
enum class TConverterSet { A, B, C, D, E };
void RunConverterSet(TConverterSet set, const std::string& workDir, std::int32_t floorCount,
                     const TConvertMessage& message);

}  // namespace vorn
