// The plan window's export-and-close command: the floor shown is saved, the
// composite records that depend on the plan are dropped where the user
// agrees, every floor's composite plan files are written, and the window
// closes without saving again.

#include <cstring>
#include <optional>

#include "app/program_tables.h"
#include "plan/editor/fsz_window.h"
#include "plan/model/composite_export.h"
#include "plan/model/floor_plan_files.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace ui = platform::ui;
namespace pfs = platform::fs;

namespace {

// Stale mark of the composite opening data in the first word of "ComplexFixFsz".
constexpr std::int32_t kStaleOpenings = -9999;

std::string FloorFile(const std::string& dir, const char* stem, std::int32_t floor) {
  return pfs::JoinPath(dir, stem + std::to_string(floor) + ".vrn");
}

// The first int32 of a file (its record count); nullopt when it is missing or short.
std::optional<std::int32_t> FirstWord(const std::string& path) {
  const std::optional<std::string> bytes = pfs::ReadFile(path);
  if (!bytes || bytes->size() < 4) return std::nullopt;
  std::int32_t v = 0;
  std::memcpy(&v, bytes->data(), 4);
  return v;
}

// The record counts of a stem's per-floor files added up.
long long CountRecords(const std::string& dir, const char* stem) {
  long long sum = 0;
  for (std::int32_t f = 1; f <= FloorCount; ++f) sum += FirstWord(FloorFile(dir, stem, f)).value_or(0);
  return sum;
}

void DeleteFloorFiles(const std::string& dir, const char* stem) {
  for (std::int32_t f = 1; f <= FloorCount; ++f) {
    const std::string path = FloorFile(dir, stem, f);
    if (pfs::FileExists(path)) pfs::DeleteFile(path);
  }
}

bool Agrees(const char* question) {
  return ui::MessageDlg(question, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
}

}  // namespace

void TFsz::Button1Click() {
  TFszModel& m = Model();
  const std::string& dir = m.WorkDir;
  const std::int32_t shown = CurFloor;
  SaveFloorPlan(m);
  PlanSavedOnExit = 1;
  if (CountRecords(dir, "ComplexMashiconGNew") > 0 && Agrees("打ち増しのデータを抹消していいですか？")) {
    DeleteFloorFiles(dir, "ComplexMashiconGNew");
  }
  const long long openings = CountRecords(dir, "ComplexRegFix");
  const bool stale = FirstWord(FloorFile(dir, "ComplexFixFsz", shown)).value_or(0) == kStaleOpenings;
  if ((openings > 0 && Agrees("開口部のデータを更新していいですか？")) || (openings == 0 && stale)) {
    const std::string size = pfs::JoinPath(dir, "ComplexFixSize.vrn");
    if (pfs::FileExists(size)) pfs::DeleteFile(size);
    DeleteFloorFiles(dir, "ComplexRegFix");
    DeleteFloorFiles(dir, "ComplexFixFsz");
  }
  if (CountRecords(dir, "ComplexRegSlit") > 0 && Agrees("構造スリットのデータを抹消していいですか？")) {
    DeleteFloorFiles(dir, "ComplexRegSlit");
  }
  for (std::int32_t f = 1; f <= FloorCount; ++f) ExportPlanFloor(m, f, nullptr);
  Close();
}

}  // namespace vorn
