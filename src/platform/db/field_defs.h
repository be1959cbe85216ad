#pragma once
// What a table is made of: its fields (the first one is the primary key) and
// the secondary indexes the program defines over them.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn::platform::db {

enum class TFieldType {
  ftUnknown,  // a type of the file format this layer does not read or write
  ftInteger,  // 32-bit signed
  ftString,   // Char(n): up to n CP932 bytes
  ftFloat,    // Numeric: a double
};

struct TFieldDef {
  std::string Name;
  TFieldType DataType = TFieldType::ftUnknown;
  int Size = 0;  // bytes of a Char field; 0 for the others
};

// A composite secondary index: its rows in the order of these fields, taken
// field by field (numbers as numbers, texts by bytes, without regard to ASCII
// case when CaseInsensitive is set).
struct TIndexDef {
  std::string Name;
  std::vector<std::string> Fields;
  bool CaseInsensitive = true;
};

// One value of an index key, for ranges and look-ups.
struct TKeyValue {
  TKeyValue(int value) : Number(value) {}
  TKeyValue(std::int64_t value) : Number(static_cast<double>(value)) {}
  TKeyValue(double value) : Number(value) {}
  TKeyValue(const char* text) : IsText(true), Text(text) {}
  TKeyValue(std::string text) : IsText(true), Text(std::move(text)) {}

  bool IsText = false;
  double Number = 0;
  std::string Text;
};

using TKeyValues = std::vector<TKeyValue>;

}  // namespace vorn::platform::db
