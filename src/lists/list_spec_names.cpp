/*
 * Reads concrete type names and specification symbols from files of fixed record layout, and turns
 * the names into combo items. A size check precedes the reading, and a RecordFileError ends in an
 * empty result instead of reaching the caller.
 */
#include "lists/list_spec_names.h"

#include <cstddef>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_file_records.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

namespace fs = platform::fs;

std::vector<std::string> ReadConcreteTypeNames(std::string_view workDir) {
  std::vector<std::string> names;
  const std::string path = fs::JoinPath(workDir, kShiyoTypeFile);
  if (!fs::FileExists(path)) return names;
  try {
    fs::ByteReader r = fs::ByteReader::FromFile(path);
    if (r.Size() < sizeof(TShiyoTypeRec)) return names;
    const auto types = r.Read<TShiyoTypeRec>();
    // The bound is tested before the name, so a full table of 100 names is not read past its end.
    for (int n = 0; n < 100 && !types.ConTypeNames[n].empty(); ++n) names.push_back(types.ConTypeNames[n].str());
  } catch (const fs::RecordFileError&) {
    names.clear();
  }
  return names;
}

namespace {

bool ReadSymbolsFrom(const std::string& path, TSpecSymbols& out) {
  if (!fs::FileExists(path)) return false;
  try {
    fs::ByteReader r = fs::ByteReader::FromFile(path);
    if (r.Size() < sizeof(TShiyoKikakuFile)) return false;
    // The symbols lie in SpecBlocks, so the reader jumps there and takes one block per
    // specification, in file order.
    r.Skip(offsetof(TShiyoKikakuFile, SpecBlocks));
    for (auto& spec : out) {
      const auto block = r.Read<TShiyoSpecBlock>();
      for (std::size_t k = 0; k < spec.size(); ++k) spec[k] = block.Symbols[k].Symbol.str();
    }
    return true;
  } catch (const fs::RecordFileError&) {
    // Drops the blocks already read, so a failure midway does not leave a partly filled table.
    out = TSpecSymbols{};
    return false;
  }
}

}  // namespace

TSpecSymbols ReadSpecSymbols(std::string_view workDir, std::string_view progDir) {
  TSpecSymbols symbols{};
  const std::string own = fs::JoinPath(workDir, kShiyoKikakuFile);
  if (fs::FileExists(own))
    ReadSymbolsFrom(own, symbols);
  else
    ReadSymbolsFrom(fs::JoinPath(progDir, kShiyoKikakuFile), symbols);
  return symbols;
}

std::vector<std::string> ConcreteKindItems(const std::vector<std::string>& names) {
  std::vector<std::string> items{"0(*).仕様書"};
  // Item 0 stands for the specification's own choice, so names[0] becomes "1.<name>" and the
  // number equals the combo index.
  for (std::size_t n = 0; n < names.size() && n < 100; ++n) items.push_back(std::to_string(n + 1) + "." + names[n]);
  return items;
}

}  // namespace vorn
