#pragma once
// The composite rule globals and their five files. A project without its
// own file takes the shared copy in the program folder, else the built-in
// defaults.

#include <cstdint>
#include <string>
#include <vector>

#include "composite/rule_records.h"

namespace vorn {

inline constexpr char kMashiBasisV2File[] = "ComplexMashiBasisV2.vrn";
inline constexpr char kMashiBasisV2SubFile[] = "ComplexMashiBasisV2Sub.vrn";
inline constexpr char kSlitTypeFile[] = "ComplexSlitTypeV1.vrn";
inline constexpr char kSlitShiyoFile[] = "ComplexSlitShiyo.vrn";
inline constexpr char kSashiOptionFile[] = "ComplexSashiOption.vrn";

// The rule globals, program-wide; zero until the first load.
extern TMashiBasisV2Rec MashiBasisV2;
extern TMashiBasisV2SubRec MashiBasisV2Sub;
extern std::vector<ShortString<20>> SlitTypeList;
extern TSlitShiyoRec SlitShiyo[kSlitShiyoCount];
extern std::uint8_t SashiOption[kSlitShiyoCount];

// Sets every global to its built-in value (the slit types "完全スリット" and
// "部分スリット").
void ResetRuleGlobals();

// What the composite-member window does each time it is shown: fills the
// globals from the work folder, else the program folder, else the built-in
// values, and writes every project file that the work folder lacks (the
// slit type list always).
void LoadRuleFiles(const std::string& workDir, const std::string& progDir);

// What the calculation reads before a run: the thickening pair from the
// work folder or else the program folder, the slit types, specifications
// and options from the work folder. The globals are reset to the built-in
// values first, so a project without files never computes with the rules
// of the project opened before it.
void LoadComplexRuleFiles(const std::string& workDir, const std::string& progDir);

// The slit types become the non-empty names in their order, each cut to
// 20 bytes on a character boundary.
void SetSlitTypeNames(const std::vector<std::string>& names);

// Writes the five files into the work folder (the rules window's close) as
// one set: a failure (RecordFileError) leaves the old five. Every record's
// Code is written again, and the single-bar records get DowelLayers -1.
void SaveRuleFiles(const std::string& workDir);
// The shared copies: the thickening pair, or the slit triple, each as a set.
void SaveMashiRulesShared(const std::string& progDir);
void SaveSlitRulesShared(const std::string& progDir);

// Index 0 ... 7 of the record with this code; -1 when none.
int FindSlitShiyo(const std::string& code);

}  // namespace vorn
