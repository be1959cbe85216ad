#pragma once
// A Paradox table held in memory as the file stores it: the fields, and every
// record as its fixed-size byte image (field after field). Values go in and
// out of a record image in the file's own encoding, so what lies in memory is
// exactly what the file holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/field_defs.h"

namespace vorn::platform::db {

// The file format's type codes of the fields this layer reads or writes.
constexpr int kPxAlpha = 0x01;
constexpr int kPxShort = 0x03;
constexpr int kPxLong = 0x04;
constexpr int kPxCurrency = 0x05;
constexpr int kPxNumber = 0x06;
constexpr int kPxAutoInc = 0x16;

// The layer's type of a file type code (ftUnknown for the others).
TFieldType FieldTypeOf(int pxType);

struct TFileField {
  std::string Name;
  int PxType = 0;  // the file format's type code
  int Size = 0;    // bytes in the record
  int Offset = 0;  // from the start of the record
  TFieldType DataType = TFieldType::ftUnknown;
};

struct TTableImage {
  std::vector<TFileField> Fields;
  int RecordSize = 0;
  std::vector<char> Records;  // RecordCount() images of RecordSize bytes

  std::size_t RecordCount() const { return RecordSize > 0 ? Records.size() / RecordSize : 0; }
  char* Record(std::size_t i) { return Records.data() + i * RecordSize; }
  const char* Record(std::size_t i) const { return Records.data() + i * RecordSize; }
  // Appends a blank record (every field empty) and returns its number.
  std::size_t AppendBlank();
};

// The file fields of a field list: Integer as a 4-byte long, Char(n) as n
// bytes of text, Numeric as an 8-byte number. A field list that the file
// format cannot hold (no fields, an empty or duplicate name, a Char size out
// of 1..255) throws EDatabaseError.
std::vector<TFileField> FileFieldsOf(const std::vector<TFieldDef>& defs);

// Values of one field of a record image. An empty field reads as 0 or "".
bool FieldIsNull(const TFileField& field, const char* record);
double FieldNumber(const TFileField& field, const char* record);
std::string FieldText(const TFileField& field, const char* record);
void PutFieldInteger(const TFileField& field, char* record, std::int32_t value);
void PutFieldNumber(const TFileField& field, char* record, double value);
// A text longer than the field is a program error (platform/text/fixed_text.h),
// stored cut at the field's size without splitting a double-byte character.
void PutFieldText(const TFileField& field, char* record, std::string_view text);
void PutFieldNull(const TFileField& field, char* record);

}  // namespace vorn::platform::db
