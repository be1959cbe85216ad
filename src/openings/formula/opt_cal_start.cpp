#include "openings/formula/opt_cal_start.h"

#include "app/program_tables.h"
#include "lists/list_counts.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_file_records.h"

namespace vorn {

namespace pfs = platform::fs;

namespace {

constexpr std::int32_t kPartFooting = 1;
constexpr std::int32_t kPartPedestal = 2;
constexpr std::int32_t kPartWall = 7;

#pragma pack(push, 1)
struct TJointStringFile {
  ShortString<5> Values[3];
};
#pragma pack(pop)
static_assert(sizeof(TJointStringFile) == 18);

}  // namespace

std::int32_t OptPartOfListKind(std::int32_t listKind) {
  // The list pages run footing, column ... wall, pedestal; the parts put the
  // pedestal second, so the pedestal page is the one that does not shift.
  if (listKind == kListPedestal) return kPartPedestal;
  if (listKind > kListFooting && listKind < kListPedestal) return listKind + 1;
  return kPartFooting;
}

std::int32_t ListKindOfOptPart(std::int32_t part, std::int32_t listKind) {
  if (part == kPartFooting) return kListFooting;
  if (part == kPartPedestal) return kListPedestal;
  if (part > kPartPedestal && part <= kPartWall) return part - 1;
  return listKind;
}

void ReadWorkJointStrings(const std::string& workDir) {
  JointStrings[0] = "13";
  JointStrings[1] = "6";
  JointStrings[2] = "7";
  const std::string path = workDir + "JointString.vrn";
  if (!pfs::FileExists(path)) return;
  try {
    const TJointStringFile file = pfs::ReadBlockFile<TJointStringFile>(path);
    for (int i = 0; i < 3; ++i) JointStrings[i] = file.Values[i];
  } catch (const pfs::RecordFileError&) {
    // A damaged file leaves the preset values.
  }
}

void ReadShiyoTypeCopy(const std::string& workDir, TShiyoTypeRec& rec) {
  const std::string path = workDir + kShiyoTypeFile;
  if (!pfs::FileExists(path)) return;
  try {
    rec = pfs::ReadBlockFile<TShiyoTypeRec>(path);
  } catch (const pfs::RecordFileError&) {
  }
}

}  // namespace vorn
