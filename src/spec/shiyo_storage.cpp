/*
 * Moves the specification tables between memory and the two folders that hold them.
 * PrepareShiyoCopies has to run first, so that both folders have current table files; after that
 * LoadShiyoCopy and SaveShiyoCopy work on one folder and record it in the global ShiyoDir.
 * BuildShiyoGradeList merges the stored grade list with the grades in BarKikaku.
 */
#include "spec/shiyo_storage.h"

#include <algorithm>
#include <memory>

#include "app/program_tables.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

constexpr const char* kNoGrade = "規格なし";

bool Has(const std::string& dir, const char* name) { return fs::FileExists(fs::JoinPath(dir, name)); }

// Reads the tables of `from` (converting older files) and writes them as
// current table files into `to`, with the grade list of `from`.
void CopyTables(const std::string& from, const std::string& to) {
  auto data = std::make_unique<TShiyoData>();
  auto fgHokyo = std::make_unique<TShiyoFgHokyoSet>();
  LoadShiyoTables(*data, *fgHokyo, from);
  // Has to precede the save, which receives the list only as part of data.
  data->GradeList = ReadShiyoGradeList(from);
  SaveShiyoTables(*data, *fgHokyo, to);
}

}  // namespace

void PrepareShiyoCopies(const std::string& progDir, const std::string& workDir) {
  // The program folder comes first because the work folder may be filled from it below. Source and
  // target are the same here, so older files are converted in place.
  if (!Has(progDir, kShiyoKikakuFile)) CopyTables(progDir, progDir);
  if (!Has(workDir, kShiyoKikakuFile)) {
    // A project's own older files take precedence over the shared tables.
    const bool older = Has(workDir, kShiyoKikakuNew2File) || Has(workDir, kShiyoKikaku3XFile);
    CopyTables(older ? workDir : progDir, workDir);
  }
}

bool HasShiyoTypes(const std::string& dir) { return Has(dir, kShiyoTypeFile); }

std::vector<std::string> BuildShiyoGradeList(const std::string& dir) {
  std::vector<std::string> list = {kNoGrade};
  for (const std::string& item : ReadShiyoGradeList(dir)) {
    // The entry already stands at the front, so a stored one is dropped.
    if (item != kNoGrade) list.push_back(item);
  }
  for (int row = 1; row <= 100; ++row) {
    const std::string grade = BarKikaku[row].str();
    if (grade.empty()) continue;
    // The list holds at least its first entry, so begin() + 1 is valid. A grade used by several
    // rows is added once, since the later rows find it.
    if (std::find(list.begin() + 1, list.end(), grade) == list.end()) list.push_back(grade);
  }
  return list;
}

void LoadShiyoCopy(TShiyoData& data, TShiyoFgHokyoSet& fgHokyo, const std::string& dir) {
  ShiyoDir = dir;
  // The defaults go in before the types are loaded; the other way round they would overwrite any
  // names read from the folder.
  for (int i = 0; i < 10; ++i) data.ShiyoNames[i] = DefaultShiyoName(i + 1);
  LoadShiyoTypes(data, dir);
  LoadShiyoTables(data, fgHokyo, dir);
}

void SaveShiyoCopy(const TShiyoData& data, const TShiyoFgHokyoSet& fgHokyo, const std::string& dir) {
  ShiyoDir = dir;
  // The six specification files change together.
  fs::FileSetScope files;
  SaveShiyoTypes(data, dir);
  SaveShiyoTables(data, fgHokyo, dir);
  // Reached only when both saves have returned; an exception from either leaves the scope without
  // a commit.
  files.Commit();
}

}  // namespace vorn
