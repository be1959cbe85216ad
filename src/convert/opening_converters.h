#pragma once
// Before an editor opens: build the per-floor opening files "FixAll" n from
// the opening slots of older plan files, bring the per-floor beam-thickening
// files to the current record, and, before the composite-member editor,
// check that every opening placed in the plans names a known opening type.
// All files are in the work folder; floors run 1 ... floorCount. Older files
// are never deleted or renamed. File errors throw
// platform::fs::RecordFileError (CP932 text for the user).

#include <cstdint>
#include <string>

#include "convert/work_files.h"
#include "composite/mashicon_record.h"
#include "convert/old_plan_records.h"

namespace vorn {

// Does nothing when "FixAll1.vrn" exists; otherwise writes "FixAll" n for
// every floor that has none yet (count 0 for a floor without plan file).
void ConvertFixAllFiles(const std::string& workDir, std::int32_t floorCount);

// "ComplexMashiconG" n (1704-byte records) to "ComplexMashiconGNew" n (2004
// bytes) for every floor that has the older file and lacks the current one.
void ConvertMashiconFiles(const std::string& workDir, std::int32_t floorCount);
TMashiconRec ConvertMashiconRecord(const TMashiconRecOld& old);

// The opening name of "FixAll" records as the check sees it: the string at
// byte 8 without the trailing girder name that a position code of 100 or
// more announces (code div 100 bytes, never half a character).
std::string OpeningNameForCheck(const ShortString<12>& name, std::int32_t posCode);

// True (the main window's OpeningsValid = 1) when every named opening of the
// plans contains "*" or is in "Tateg.vrn"; otherwise shows the message once
// and gives false. Changes no file.
bool CheckOpeningNames(const std::string& workDir, std::int32_t floorCount, const TConvertMessage& message);

inline constexpr char kUnknownOpeningMessage[] =
    "建具リストに登録されてない建具名があります。データ照合で確認してください";

}  // namespace vorn
