/*
 * Converts between values and the bytes of a fixed-size record, and lays out the fields of a new
 * table. The readers and writers find a field by its Offset and Size, and must mirror each other:
 * what a Put function stores, FieldNumber or FieldText decodes. Zero bytes mean empty for each
 * type, so a blank record needs no further setup.
 */
#include "platform/db/table_image.h"

#include <cstring>
#include <set>

#include "platform/db/db_error.h"
#include "platform/text/cp932.h"
#include "platform/text/fixed_text.h"

namespace vorn::platform::db {

namespace {

// Numbers are stored big-endian with the sign bit inverted, so that their
// bytes sort as the numbers do; all bytes zero is an empty field. A negative
// floating-point number has all its bits inverted.
std::uint64_t LoadBigEndian(const char* p, int size) {
  // The cast to unsigned char keeps bytes from 80 up from being sign-extended over the bytes
  // already read. 00 00 01 02 gives 258.
  std::uint64_t v = 0;
  for (int i = 0; i < size; ++i) v = v << 8 | static_cast<unsigned char>(p[i]);
  return v;
}

void StoreBigEndian(char* p, int size, std::uint64_t v) {
  for (int i = size - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<char>(v & 0xFF);
}

bool IsNumberType(int pxType) { return pxType == kPxNumber || pxType == kPxCurrency; }

}  // namespace

TFieldType FieldTypeOf(int pxType) {
  switch (pxType) {
    case kPxAlpha:
      return TFieldType::ftString;
    case kPxLong:
    case kPxShort:
    case kPxAutoInc:
      return TFieldType::ftInteger;
    case kPxNumber:
    case kPxCurrency:
      return TFieldType::ftFloat;
    default:
      return TFieldType::ftUnknown;
  }
}

std::size_t TTableImage::AppendBlank() {
  // Growing the vector may move it, so record pointers taken earlier are no longer valid.
  Records.resize(Records.size() + RecordSize, '\0');
  return RecordCount() - 1;
}

std::vector<TFileField> FileFieldsOf(const std::vector<TFieldDef>& defs) {
  if (defs.empty()) throw EDatabaseError("テーブルにフィールドがありません。");
  std::vector<TFileField> fields;
  std::set<std::string> names;
  int offset = 0;
  for (const TFieldDef& def : defs) {
    // Names are compared in upper case, so "Code" and "CODE" count as duplicates.
    if (def.Name.empty() || !names.insert(text::UpperAscii(def.Name)).second)
      throw EDatabaseError("フィールド名「" + def.Name + "」は使えません。");
    TFileField f;
    f.Name = def.Name;
    f.DataType = def.DataType;
    switch (def.DataType) {
      case TFieldType::ftInteger:
        f.PxType = kPxLong;
        f.Size = 4;
        break;
      case TFieldType::ftFloat:
        f.PxType = kPxNumber;
        f.Size = 8;
        break;
      case TFieldType::ftString:
        if (def.Size < 1 || def.Size > 255)
          throw EDatabaseError("フィールド「" + def.Name + "」の長さが範囲外です。");
        f.PxType = kPxAlpha;
        f.Size = def.Size;
        break;
      default:
        throw EDatabaseError("フィールド「" + def.Name + "」の型は作成できません。");
    }
    // Fields follow each other without padding: Integer, Char(10) and Numeric get the offsets 0, 4
    // and 14.
    f.Offset = offset;
    offset += f.Size;
    fields.push_back(f);
  }
  return fields;
}

// A stored zero is not empty: its inverted sign bit makes the first byte 80.
bool FieldIsNull(const TFileField& field, const char* record) {
  const char* p = record + field.Offset;
  for (int i = 0; i < field.Size; ++i)
    if (p[i] != '\0') return false;
  return true;
}

double FieldNumber(const TFileField& field, const char* record) {
  if (FieldIsNull(field, record)) return 0.0;
  const char* p = record + field.Offset;
  if (IsNumberType(field.PxType)) {
    if (field.Size != 8) return 0.0;
    std::uint64_t bits = LoadBigEndian(p, 8);
    // A set top bit marks a value that was not negative. 1.0 is stored as BF F0 and zeros, and
    // clearing the bit gives 3F F0 back; a clear top bit means all bits were inverted.
    bits = (bits & 0x8000000000000000u) ? bits ^ 0x8000000000000000u : ~bits;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  if (field.Size != 2 && field.Size != 4) return 0.0;
  const int bitCount = field.Size * 8;
  const std::uint64_t sign = std::uint64_t{1} << (bitCount - 1);
  // For two bytes 7F FE becomes FFFE; its sign bit is set, so 65534 - 65536 gives -2.
  const std::uint64_t bits = LoadBigEndian(p, field.Size) ^ sign;
  // Back to a signed value without relying on how a narrowing cast wraps.
  const std::int64_t v = (bits & sign) ? static_cast<std::int64_t>(bits) - static_cast<std::int64_t>(sign << 1)
                                       : static_cast<std::int64_t>(bits);
  return static_cast<double>(v);
}

std::string FieldText(const TFileField& field, const char* record) {
  const char* p = record + field.Offset;
  // Text that fills the field has no terminating zero, so the length is bounded by the field's
  // size.
  return std::string(p, strnlen(p, field.Size));
}

void PutFieldInteger(const TFileField& field, char* record, std::int32_t value) {
  if (field.Size != 2 && field.Size != 4) return;
  const int bitCount = field.Size * 8;
  const std::uint64_t mask = (std::uint64_t{1} << bitCount) - 1;
  const std::uint64_t sign = std::uint64_t{1} << (bitCount - 1);
  // The mask drops the upper bits of the sign-extended value: -2 in two bytes is FFFE, stored as
  // 7F FE. The caller checks the range, since excess bits would vanish silently.
  StoreBigEndian(record + field.Offset, field.Size, (static_cast<std::uint64_t>(value) & mask) ^ sign);
}

void PutFieldNumber(const TFileField& field, char* record, double value) {
  if (field.Size != 8) return;
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // As the format's other writers do: a negative number inverted, any other
  // (zero of either sign included) with the sign bit set.
  bits = value < 0 ? ~bits : bits | 0x8000000000000000u;
  StoreBigEndian(record + field.Offset, 8, bits);
}

void PutFieldText(const TFileField& field, char* record, std::string_view text) {
  std::string s(text.substr(0, text.find('\0')));
  // A text the field cannot hold is the caller's to refuse or to cut by name.
  text::CheckFixedStore(s, field.Size);
  s = text::CutBytes(s, field.Size);
  // Clears the rest of the old text: "XY" written over "ABCDE" would otherwise read as "XYCDE".
  PutFieldNull(field, record);
  std::memcpy(record + field.Offset, s.data(), s.size());
}

void PutFieldNull(const TFileField& field, char* record) { std::memset(record + field.Offset, 0, field.Size); }

}  // namespace vorn::platform::db
