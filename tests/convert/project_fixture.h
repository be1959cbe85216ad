/*
 * Sets up a source project and a work project in temporary folders and runs the data integration
 * between them. The constructor writes only the two header files; a test adds its own record files
 * before calling Integrate. That call passes the folders and the fixture's tables to the
 * integration and collects the messages it shows. NamesIn and Snapshot then read the results back.
 */
#pragma once
// Two small project folders for the data-integration tests: a source and the
// open project's work folder, with helpers that lay down their files.

#include <map>
#include <string>
#include <vector>

#include "convert/data_integration.h"
#include "app/project_header_record.h"
#include "lists/list_records.h"
#include "record_files.h"

namespace vorn::test {

inline TBukkenRec Header(std::int32_t basement, std::int32_t above, std::int32_t penthouse) {
  TBukkenRec h{};
  h.Build = "物件";
  h.Kaisu1 = basement;
  h.Kaisu2 = above;
  h.Kaisu3 = penthouse;
  return h;
}

template <class Rec>
Rec Named(const char* name) {
  Rec r{};
  r.Name = name;
  return r;
}

template <class Rec>
std::vector<std::string> NamesIn(const std::string& path) {
  std::vector<std::string> names;
  for (const Rec& r : ReadRecordsOf<Rec>(path)) names.push_back(r.Name.str());
  return names;
}

// Keyed by file name with the full content, so comparing two snapshots reveals added, removed and
// changed files alike.
inline std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : platform::fs::ListFiles(folder)) files[name] = ReadBytes(folder + "/" + name);
  return files;
}

class IntegrationFixture {
 public:
  IntegrationFixture() {
    WriteBytes(source / "Bukken.vrn", Bytes(Header(0, 2, 0)));  // floors 1 ... 3
    WriteBytes(work / "Bukken.vrn", Bytes(Header(0, 3, 0)));    // floors 1 ... 4
  }
  // The default of 4 matches the floors in the work folder's header.
  TTougouReport Integrate(const TTougouChoices& choices, std::int32_t floorCount = 4) {
    TTougouContext ctx;
    ctx.SourceDir = source.path() + "/";
    ctx.WorkDir = work.path() + "/";
    ctx.FloorCount = floorCount;
    ctx.RangeMax = &rangeMax;
    ctx.BarKikaku = &barKikaku;
    ctx.RangeBelow = &rangeBelow;
    // Keeps only the messages of the latest run when a test integrates more than once.
    messages.clear();
    return RunDataIntegration(ctx, choices, [this](const std::string& t) { messages.push_back(t); });
  }

  TempFolder source;
  TempFolder work;
  TRangeMaxRec rangeMax{};
  TBarKikakuTable barKikaku{};
  TRangeBelowRec rangeBelow{};
  std::vector<std::string> messages;
};

}  // namespace vorn::test
