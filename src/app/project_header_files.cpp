/*
 * Saves the global header record and floor tables as record files in the work folder, and supplies
 * that folder with joint settings and specification files from the program folder. The three
 * header files are written anew on each call, while a joint or specification file already in the
 * work folder wins and is left as it is. Paths are joined by plain concatenation, so both folder
 * names must end in a separator.
 */
#include "app/project_header_files.h"

#include <algorithm>

#include "app/program_tables.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

#pragma pack(push, 1)
struct TJointStringBlock {
  ShortString<5> Texts[3];
};
#pragma pack(pop)
// Three strings of a length byte and five characters: 3 * 6 = 18 bytes, read and written as one
// block.
static_assert(sizeof(TJointStringBlock) == 18);

}  // namespace

bool ProjectNameAllowed(std::string_view name) {
  static constexpr std::string_view kForbidden = "\\/:,;*?<>|\"";
  for (std::size_t i = 0; i < name.size();) {
    // A trail byte can equal a forbidden character, as in "表" (0x95 0x5C, the backslash), so both
    // bytes are skipped together.
    if (platform::text::IsLeadByte(static_cast<unsigned char>(name[i])) && i + 1 < name.size()) {
      i += 2;
      continue;
    }
    if (kForbidden.find(name[i]) != std::string_view::npos) return false;
    ++i;
  }
  return true;
}

std::vector<std::string> GLRowLabels(int basement) {
  std::vector<std::string> labels;
  for (int j = 1; j <= basement; ++j) {
    // Counts down from the lowest floor: basement = 2 gives "B2SL-B2GL", "B1SL-B1GL", "1SL-1GL"; 0
    // or less gives the last alone.
    std::string n = std::to_string(basement - j + 1);
    labels.push_back("B" + n + "SL-B" + n + "GL");
  }
  labels.push_back("1SL-1GL");
  return labels;
}

void WriteHeaderFiles(const std::string& workDir) {
  pfs::WriteBlockFile(workDir + kBukkenFile, Bukken);
  // The clamp keeps the pointer ranges below inside the tables and the length from going negative.
  const int n = std::clamp<int>(FloorCount, 0, kMaxFloors);
  std::vector<ShortString<10>> names(FloorNames + 1, FloorNames + 1 + n);
  pfs::WriteCountedFile(workDir + kFloorNameFile, names);
  std::vector<float> areas(FloorAreas, FloorAreas + n);
  pfs::WriteCountedFile(workDir + kKaiAreaFile, areas);
}

void LoadJointStrings(const std::string& workDir, const std::string& progDir) {
  // These values stay in force when neither folder has the file; nothing is written then.
  JointStrings[0] = "13";
  JointStrings[1] = "6";
  JointStrings[2] = "7";
  TJointStringBlock block{};
  if (pfs::FileExists(workDir + kJointStringFile)) {
    block = pfs::ReadBlockFile<TJointStringBlock>(workDir + kJointStringFile);
  } else if (pfs::FileExists(progDir + kJointStringFile)) {
    block = pfs::ReadBlockFile<TJointStringBlock>(progDir + kJointStringFile);
    pfs::WriteBlockFile(workDir + kJointStringFile, block);
  } else {
    return;
  }
  for (int i = 0; i < 3; ++i) JointStrings[i] = block.Texts[i];
}

void CopySharedSpecFiles(const std::string& workDir, const std::string& progDir) {
  static const char* const kSpecFiles[] = {"ShiyoTypeNew.vrn",       "ShiyoListBox.vrn",
                                           "ShiyoKikaku3XX.vrn",     "ShiyoFgHokyo3X.vrn",
                                           "ShiyoBigCFormula3X.vrn", "ShiyoNameReg3X.vrn"};
  for (const char* name : kSpecFiles) {
    if (pfs::FileExists(workDir + name) || !pfs::FileExists(progDir + name)) continue;
    pfs::CopyFile(progDir + name, workDir + name);
  }
  if (!pfs::FileExists(workDir + "CBequal.vrn")) {
    const std::uint8_t linked = 1;
    pfs::WriteBlockFile(workDir + "CBequal.vrn", linked);
  }
}

}  // namespace vorn
