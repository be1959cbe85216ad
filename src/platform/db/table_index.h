#pragma once
// An index of a table held in memory: the record numbers in the order of the
// index's key fields, taken field by field (numbers as numbers, an empty
// number first; texts by their bytes, upper-cased in ASCII when the index is
// case-insensitive), equal keys in record order. Ranges and look-ups compare
// the leading key fields with given values.
//
// A table builds its secondary indexes only when they are first used: an
// index that is not built holds nothing, and a change of the records is
// not given to it (its build takes the records as they are then).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/field_defs.h"
#include "platform/db/table_image.h"

namespace vorn::platform::db {

class TTableIndex {
 public:
  struct KeyPart {
    double Number = 0;
    std::string Text;
  };
  using Key = std::vector<KeyPart>;

  // `fields`: positions in the image's fields, each an Integer, Float or Char field.
  TTableIndex(std::string name, std::vector<int> fields, bool caseInsensitive);

  const std::string& Name() const { return name_; }
  // Every record of the image, sorted.
  void Build(const TTableImage& image);
  bool Built() const { return built_; }
  // A record appended to the image / a record whose fields changed.
  void Add(const TTableImage& image, std::uint32_t record);
  void Update(const TTableImage& image, std::uint32_t record);

  const std::vector<std::uint32_t>& Order() const { return order_; }
  std::size_t PositionOf(std::uint32_t record) const;

  // Values for the leading key fields; a value of the wrong kind or more
  // values than key fields throws EDatabaseError naming `path`.
  Key Prepare(const TTableImage& image, const TKeyValues& values, const std::string& path) const;
  // First position whose leading fields are not below `key` / are above it.
  std::size_t LowerBound(const Key& key) const;
  std::size_t UpperBound(const Key& key) const;
  // The record's leading fields against `key`: <0, 0, >0.
  int CompareRecord(std::uint32_t record, const Key& key) const;

 private:
  void ExtractKey(const TTableImage& image, std::uint32_t record);
  // Part k of the record's key against a value.
  int ComparePart(std::uint32_t record, std::size_t k, const KeyPart& value) const;
  bool RecordBefore(std::uint32_t a, std::uint32_t b) const;

  std::string name_;
  std::vector<int> fields_;
  // Per key part: its column in texts_, or -1 for a number (kept in numbers_).
  std::vector<int> textColumn_;
  std::size_t textParts_ = 0;
  bool caseInsensitive_;
  bool built_ = false;
  // The keys of the records, record after record: fields_.size() numbers
  // (unused where the part is a text) and textParts_ texts.
  std::vector<double> numbers_;
  std::vector<std::string> texts_;
  std::vector<std::uint32_t> order_;
};

}  // namespace vorn::platform::db
