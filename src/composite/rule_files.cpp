/*
 * Keeps the thickening and slit rules in globals and moves them between memory, the project's work
 * folder and the program folder. Loading first resets the globals to defaults and then lays file
 * contents over them, so that order matters. LoadRuleFiles also fills in the work folder's files,
 * while LoadComplexRuleFiles only reads. The save functions write the globals as they stand, to
 * the work folder or to the program folder that loading falls back on.
 */
#include "composite/rule_files.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

TMashiBasisV2Rec MashiBasisV2{};
TMashiBasisV2SubRec MashiBasisV2Sub{};
std::vector<ShortString<20>> SlitTypeList;
TSlitShiyoRec SlitShiyo[kSlitShiyoCount]{};
std::uint8_t SashiOption[kSlitShiyoCount] = {};

namespace {

// The position here is also the position in SlitShiyo and its file, and StampSlitShiyo treats the
// first four differently; reordering would relabel saved records.
const char* const kCodes[kSlitShiyoCount] = {"S1V", "S2V", "S1H", "S2H", "D1V", "D2V", "D1H", "D2H"};
const char* const kBuiltInSlitTypes[] = {"完全スリット", "部分スリット"};
constexpr std::int32_t kDefaultBarRow = 2;  // "D13" in the default bar table

template <std::size_t N>
ShortString<N> Short(const char* s) {
  ShortString<N> out{};
  out = s;
  return out;
}

// Reads as many bytes as the file has, up to `size`, over `dst`; the rest of
// `dst` keeps what it held. False when the file is missing.
bool ReadBlockOver(const std::string& path, void* dst, std::size_t size) {
  if (!fs::FileExists(path)) return false;
  std::optional<std::string> bytes = fs::ReadFile(path);
  if (!bytes) return false;
  // Bytes beyond `size` in a longer file are ignored. An empty file still counts as read, so no
  // fallback follows.
  std::memcpy(dst, bytes->data(), std::min(bytes->size(), size));
  return true;
}

// The file is the plain memory image of the record, so changing a field's size or order changes
// the file format.
void WriteBlock(const std::string& path, const void* src, std::size_t size) {
  fs::ByteWriter w;
  w.WriteBytes(src, size);
  w.Save(path);
}

// The slit type names of a file; a count beyond the names present is cut
// to them. nullopt when the file is missing.
std::optional<std::vector<ShortString<20>>> ReadSlitTypes(const std::string& path) {
  if (!fs::FileExists(path)) return std::nullopt;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  std::vector<ShortString<20>> names;
  // A file too short for its count gives an empty list, not nullopt, so the caller sees it as
  // present.
  if (r.Remaining() < sizeof(std::int32_t)) return names;
  std::int32_t count = r.ReadInt32();
  // A negative count becomes 0. A count of 5 followed by 63 bytes gives 3 names, as each takes 21
  // bytes.
  std::size_t n = std::min(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)),
                           r.Remaining() / sizeof(ShortString<20>));
  return r.ReadRecords<ShortString<20>>(n);
}

void FillBuiltInSlitTypes() {
  SlitTypeList.clear();
  for (const char* name : kBuiltInSlitTypes) SlitTypeList.push_back(Short<20>(name));
}

void WriteSlitTypes(const std::string& path) { fs::WriteCountedFile(path, SlitTypeList); }

// Work folder, else program folder (then copied into the project).
void LoadBlockWithFallback(const std::string& workDir, const std::string& progDir, const char* name, void* dst,
                           std::size_t size) {
  // `dst` must already hold the defaults: if the program folder has no file either, those defaults
  // are what gets written to the work folder.
  if (ReadBlockOver(fs::JoinPath(workDir, name), dst, size)) return;
  ReadBlockOver(fs::JoinPath(progDir, name), dst, size);
  WriteBlock(fs::JoinPath(workDir, name), dst, size);
}

}  // namespace

// `index` must be 0 to kSlitShiyoCount - 1; it is not checked.
const char* SlitShiyoCode(int index) { return kCodes[index]; }

TMashiBasisV2Rec DefaultMashiBasisV2() {
  // Fields not named below stay empty or zero.
  TMashiBasisV2Rec r{};
  r.MinThick = "70";
  r.WidthLimit = "350";
  r.ShoulderBar = "D16";
  r.CountNarrow = "2";
  r.CountWide = "3";
  r.CutAnchorD = "0";
  r.OneDirTopD = "35";
  r.OneDirSideD = "35";
  r.TwoDirD1 = "35";
  r.TwoDirD2 = "35";
  r.WidePitch = "300";
  r.ShoulderRule = 0;
  r.WideByCount = 1;
  return r;
}

TMashiBasisV2SubRec DefaultMashiBasisV2Sub() { return TMashiBasisV2SubRec{}; }

TSlitShiyoRec DefaultSlitShiyo(int index) {
  TSlitShiyoRec r{};
  r.Code = kCodes[index];
  r.Dowel.Dia1 = kDefaultBarRow;
  r.Dowel.Value1 = 400;
  r.Dowel.Mode = 1;
  r.Dowel.DiaCount = 1;
  r.BarA.Dia1 = kDefaultBarRow;
  r.BarA.Value1 = 1;
  r.BarA.Mode = 0;
  r.BarA.DiaCount = 1;
  // BarB gets a mode only; its diameter count stays 0, unlike Dowel and BarA.
  r.BarB.Mode = 1;
  r.DowelFormula = "45d+45d";
  r.BarAFormula = "L";
  return r;
}

// Must run before any file is read: short or missing files leave bytes untouched, which would
// otherwise still hold the previously loaded project's rules.
void ResetRuleGlobals() {
  MashiBasisV2 = DefaultMashiBasisV2();
  MashiBasisV2Sub = DefaultMashiBasisV2Sub();
  FillBuiltInSlitTypes();
  for (int i = 0; i < kSlitShiyoCount; ++i) {
    SlitShiyo[i] = DefaultSlitShiyo(i);
    SashiOption[i] = 0;
  }
}

void LoadRuleFiles(const std::string& workDir, const std::string& progDir) {
  ResetRuleGlobals();
  LoadBlockWithFallback(workDir, progDir, kMashiBasisV2File, &MashiBasisV2, sizeof(MashiBasisV2));
  LoadBlockWithFallback(workDir, progDir, kMashiBasisV2SubFile, &MashiBasisV2Sub, sizeof(MashiBasisV2Sub));

  std::optional<std::vector<ShortString<20>>> types = ReadSlitTypes(fs::JoinPath(workDir, kSlitTypeFile));
  // The program folder is asked only when the work file is missing; an empty work list goes
  // straight to the built-in names.
  if (!types) types = ReadSlitTypes(fs::JoinPath(progDir, kSlitTypeFile));
  SlitTypeList = types.value_or(std::vector<ShortString<20>>{});
  if (SlitTypeList.empty()) FillBuiltInSlitTypes();
  // Written on every load, so the work file ends up with the list actually in use, including a
  // corrected count.
  WriteSlitTypes(fs::JoinPath(workDir, kSlitTypeFile));

  LoadBlockWithFallback(workDir, progDir, kSlitShiyoFile, SlitShiyo, sizeof(SlitShiyo));
  LoadBlockWithFallback(workDir, progDir, kSashiOptionFile, SashiOption, sizeof(SashiOption));
}

// Only the two thickening blocks fall back on the program folder. Slit types, slit rules and
// options come from the work folder or stay at their defaults.
void LoadComplexRuleFiles(const std::string& workDir, const std::string& progDir) {
  ResetRuleGlobals();
  if (!ReadBlockOver(fs::JoinPath(workDir, kMashiBasisV2File), &MashiBasisV2, sizeof(MashiBasisV2))) {
    ReadBlockOver(fs::JoinPath(progDir, kMashiBasisV2File), &MashiBasisV2, sizeof(MashiBasisV2));
  }
  if (!ReadBlockOver(fs::JoinPath(workDir, kMashiBasisV2SubFile), &MashiBasisV2Sub, sizeof(MashiBasisV2Sub))) {
    ReadBlockOver(fs::JoinPath(progDir, kMashiBasisV2SubFile), &MashiBasisV2Sub, sizeof(MashiBasisV2Sub));
  }
  if (std::optional<std::vector<ShortString<20>>> types = ReadSlitTypes(fs::JoinPath(workDir, kSlitTypeFile))) {
    SlitTypeList = *types;
    if (SlitTypeList.empty()) FillBuiltInSlitTypes();
  }
  ReadBlockOver(fs::JoinPath(workDir, kSlitShiyoFile), SlitShiyo, sizeof(SlitShiyo));
  ReadBlockOver(fs::JoinPath(workDir, kSashiOptionFile), SashiOption, sizeof(SashiOption));
}

namespace {

// Restores each record's code from its position, since a loaded file may have replaced it and
// FindSlitShiyo searches by code. It changes the globals, not just the saved copy.
void StampSlitShiyo() {
  for (int i = 0; i < kSlitShiyoCount; ++i) {
    SlitShiyo[i].Code = kCodes[i];
    if (i < 4) SlitShiyo[i].DowelLayers = -1;
  }
}

}  // namespace

void SetSlitTypeNames(const std::vector<std::string>& names) {
  SlitTypeList.clear();
  for (const std::string& name : names) {
    // Blank names are dropped. If none remain the list is saved empty, and the next load puts the
    // built-in names in its place.
    if (name.empty()) continue;
    ShortString<20> item{};
    item = name;
    SlitTypeList.push_back(item);
  }
}

void SaveRuleFiles(const std::string& workDir) {
  // Opened before the first write and committed after the last, so an exception in between skips
  // the Commit.
  fs::FileSetScope files;
  StampSlitShiyo();
  WriteBlock(fs::JoinPath(workDir, kMashiBasisV2File), &MashiBasisV2, sizeof(MashiBasisV2));
  WriteBlock(fs::JoinPath(workDir, kMashiBasisV2SubFile), &MashiBasisV2Sub, sizeof(MashiBasisV2Sub));
  WriteSlitTypes(fs::JoinPath(workDir, kSlitTypeFile));
  WriteBlock(fs::JoinPath(workDir, kSlitShiyoFile), SlitShiyo, sizeof(SlitShiyo));
  WriteBlock(fs::JoinPath(workDir, kSashiOptionFile), SashiOption, sizeof(SashiOption));
  files.Commit();
}

// Projects without their own thickening files pick these up when they are loaded.
void SaveMashiRulesShared(const std::string& progDir) {
  fs::FileSetScope files;
  WriteBlock(fs::JoinPath(progDir, kMashiBasisV2File), &MashiBasisV2, sizeof(MashiBasisV2));
  WriteBlock(fs::JoinPath(progDir, kMashiBasisV2SubFile), &MashiBasisV2Sub, sizeof(MashiBasisV2Sub));
  files.Commit();
}

// LoadRuleFiles takes these for a project lacking its own slit files; LoadComplexRuleFiles does
// not look here for them.
void SaveSlitRulesShared(const std::string& progDir) {
  fs::FileSetScope files;
  StampSlitShiyo();
  WriteSlitTypes(fs::JoinPath(progDir, kSlitTypeFile));
  WriteBlock(fs::JoinPath(progDir, kSlitShiyoFile), SlitShiyo, sizeof(SlitShiyo));
  WriteBlock(fs::JoinPath(progDir, kSashiOptionFile), SashiOption, sizeof(SashiOption));
  files.Commit();
}

int FindSlitShiyo(const std::string& code) {
  for (int i = 0; i < kSlitShiyoCount; ++i) {
    if (SlitShiyo[i].Code.view() == code) return i;
  }
  // Callers must test for -1 before using the result as an index.
  return -1;
}

}  // namespace vorn
