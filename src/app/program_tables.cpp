#include "app/program_tables.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

TRangeMaxRec RangeMax{};
ShortString<4> (&BarNames)[101] = RangeMax.BarNames;
float (&BarWeights)[101] = RangeMax.BarWeights;
ShortString<8> (&KataNames)[101] = RangeMax.KataNames;

TInpCondRec InpCond{};
TBukkenRec Bukken{};

std::int32_t FloorCount = 0;
ShortString<10> FloorNames[101]{};
std::int32_t CurFloor = 0;
std::int32_t EditCol = 0;
std::int32_t EditRow = 0;
std::int32_t ListPageKind = 0;
std::int32_t GeomMode = 0;
std::int32_t OutlineTestMode = 0;
std::uint8_t DataCheckMode = 0;
std::int32_t ReportPosUnit = 0;
ShortString<10> ZatsuNames[3]{};
std::int32_t WallTypeMode = 0;
TBarKikakuTable BarKikaku{};
std::uint8_t CalcAbortFlag = 0;
std::uint8_t KikakuNashiFlag = 0;
float ExtSegPoints[4]{};
std::uint8_t FszAutoExport = 0;
std::uint8_t FszAutoImport = 0;
std::uint8_t FszExportPending = 0;
// The joint rule a project starts with until its settings are read.
ShortString<5> JointStrings[3]{{2, {'1', '3'}}, {1, {'6'}}, {1, {'7'}}};
float FloorAreas[100]{};
TRangeBelowRec RangeBelow{};
std::int32_t ConvBelowItemCount = 0;

namespace {

// The standard name of floor k before the girder-level suffix.
std::string StandardFloorName(std::int32_t k, std::int32_t basement, std::int32_t aboveGround) {
  std::string name;
  if (k == 1) {
    name = "基礎";
  } else if (k <= basement + 1) {
    name = "B" + std::to_string(basement - k + 2) + "F";
  } else if (k <= basement + aboveGround + 1) {
    name = std::to_string(k - basement - 1) + "F";
  } else {
    name = "PH" + std::to_string(k - basement - aboveGround - 1) + "F";
  }
  return platform::text::CutBytes(name, 10);
}

}  // namespace

void BuildFloorNames(std::int32_t basement, std::int32_t aboveGround, std::int32_t penthouse) {
  FloorCount = basement + aboveGround + penthouse + 1;
  const std::int32_t named = std::min<std::int32_t>(FloorCount, kMaxFloors);
  for (std::int32_t k = 1; k <= named; ++k) {
    FloorNames[k] = StandardFloorName(k, basement, aboveGround);
  }
  for (std::int32_t k = 2; k <= named; ++k) {
    std::string name = StandardFloorName(k, basement, aboveGround);
    if (k < FloorCount) {
      // The floor above still carries its standard name: its girder level is
      // that name with "G" in place of the final "F".
      std::string above = StandardFloorName(k + 1, basement, aboveGround);
      above.pop_back();
      name += "/" + above + "G";
    } else {
      name += penthouse <= 0 ? "/RG" : "/PRG";
    }
    // The rule cuts a standard name with its suffix to 10 bytes ("PH10F/PH11G"
    // keeps "PH10F/PH11"); the header window shows it and takes another.
    FloorNames[k] = platform::text::CutBytes(name, 10);
  }
}

void LoadFloorTables(const std::string& workDir) {
  namespace pfs = platform::fs;
  std::string namesPath = pfs::JoinPath(workDir, "FloorName.vrn");
  if (pfs::FileExists(namesPath)) {
    auto names = pfs::ReadCountedFile<ShortString<10>>(namesPath, kMaxFloors);
    for (std::size_t i = 0; i < names.size(); ++i) FloorNames[i + 1] = names[i];
  }
  std::string areasPath = pfs::JoinPath(workDir, "KaiArea.vrn");
  if (pfs::FileExists(areasPath)) {
    auto areas = pfs::ReadCountedFile<float>(areasPath, kMaxFloors);
    for (std::size_t i = 0; i < areas.size(); ++i) FloorAreas[i] = areas[i];
  }
}

}  // namespace vorn
