/*
 * Loads per-floor record files into the workspace lists and picks the formula lines worth showing.
 * A kind is turned into a file prefix, the file's count is checked against its real size, and the
 * records are appended to what the list already holds. The choice then works on pointers into the
 * caller's records, so those must outlive the returned vector.
 */
#include "results/level1_lines.h"

#include <limits>

#include "calc/core/calc_workspace.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace {

const char* const kPrefixes[11] = {"F-Level1_", "BC-Level1_", "C-Level1_",  "G-Level1_",  "R-Level1_", "S-Level1_",
                                   "W-Level1_", "STR-Level1_", "Z1-Level1_", "Z2-Level1_", "Z3-Level1_"};

}  // namespace

bool Level1LineNonZero(const TLevel1Rec& rec, bool weldsCount) {
  if (!rec.Result.empty() && rec.Result != "0.00") return true;
  return weldsCount && !rec.Remark.empty() && rec.Remark != "0.0";
}

const char* Level1Prefix(std::int32_t kind) { return kind >= 1 && kind <= 11 ? kPrefixes[kind - 1] : ""; }

namespace {

// Appends the records of <prefix><floor>.vrn to the list; nothing when the
// file is missing, and nothing either when it is shorter or longer than its
// count says (refused naming it).
template <class T>
void AppendCountedFile(const std::string& path, TRecordList<T>& list) {
  if (!platform::fs::FileExists(path)) return;
  platform::fs::ByteReader r = platform::fs::ByteReader::FromFile(path);
  const std::int32_t count = r.ReadCount(std::numeric_limits<std::int32_t>::max());
  // Checked against the bytes there before anything is taken or appended.
  const std::size_t need = static_cast<std::size_t>(count) * sizeof(T);
  // Skipping past the end makes the reader raise its own error, so a short file is refused before
  // the list is touched.
  if (r.Remaining() < need) r.Skip(need);
  if (r.Remaining() > need) {
    r.Skip(need);
    r.ExpectEnd();
  }
  for (std::int32_t i = 0; i < count; ++i) r.Read(list.Add(T{}));
}

std::string KindFloorFile(std::int32_t kind, std::int32_t floor, const char* stem) {
  std::string prefix = Level1Prefix(kind);
  // "F-Level1_" with stem "Sub_" gives "F-Sub_". An empty prefix would make find fail and replace
  // throw, which is why both loaders test the kind first.
  prefix.replace(prefix.find("Level1_"), 7, stem);
  return platform::fs::JoinPath(CalcWork().WorkDir, prefix + std::to_string(floor) + ".vrn");
}

}  // namespace

void Lvl1_FileLoad(std::int32_t floor, std::int32_t kind) {
  if (*Level1Prefix(kind) == 0) return;
  AppendCountedFile(KindFloorFile(kind, floor, "Level1_"), CalcWork().Lvl1List);
}

void Sub_FileLoad(std::int32_t floor, std::int32_t kind) {
  if (*Level1Prefix(kind) == 0) return;
  AppendCountedFile(KindFloorFile(kind, floor, "Sub_"), CalcWork().SubList);
}

int Level1ItemKind(std::int32_t code) {
  switch (code) {
    case 101: case 102: return 0;
    case 201: case 202: return 1;
    case 301: return 2;
    case 401: return 3;
    case 601: return 5;
    case 701: return 6;
    case 801: return 7;
    case 901: return 8;
    case 1001: return 9;
    case 1101: return 10;
    case 1201: return 11;
    case 2101: case 2102: return 12;
    default: break;
  }
  return code >= 501 && code <= 508 ? 4 : -1;
}

std::vector<const TLevel1Rec*> ChosenLevel1Lines(const std::vector<const TLevel1Rec*>& lines, const bool (&ticks)[13]) {
  std::vector<const TLevel1Rec*> out;
  // The latest heading waits here until a chosen line needs it. Heading A, a "0.00" line without
  // welds, heading B and a ticked "1.20" line give B and the "1.20" line: B overwrote A, which had
  // nothing to show.
  const TLevel1Rec* heading = nullptr;
  for (const TLevel1Rec* rec : lines) {
    if (rec->ItemCode == 0) {
      heading = rec;
      continue;
    }
    const int kind = Level1ItemKind(rec->ItemCode);
    if (kind < 0 || !ticks[kind] || !Level1LineNonZero(*rec)) continue;
    if (heading) {
      out.push_back(heading);
      heading = nullptr;
    }
    out.push_back(rec);
  }
  return out;
}

}  // namespace vorn
