#include "platform/db/table_image.h"

#include "platform/db/pxlib.h"

#include <cstring>
#include <set>

#include "platform/db/db_error.h"
#include "platform/text/cp932.h"

namespace vorn::platform::db {

namespace {

void IgnorePxMessage(pxdoc_t*, int, const char*, void*) {}

// pxlib's value encoders want a document for their settings; without
// encodings set, texts pass as their bytes.
pxdoc_t* CodecDoc() {
  static pxdoc_t* doc = [] {
    PX_boot();
    return PX_new2(IgnorePxMessage, nullptr, nullptr, nullptr);
  }();
  return doc;
}

bool IsNumberType(int pxType) { return pxType == pxfNumber || pxType == pxfCurrency; }

}  // namespace

std::size_t TTableImage::AppendBlank() {
  Records.resize(Records.size() + RecordSize, '\0');
  return RecordCount() - 1;
}

std::vector<TFileField> FileFieldsOf(const std::vector<TFieldDef>& defs) {
  if (defs.empty()) throw EDatabaseError("テーブルにフィールドがありません。");
  std::vector<TFileField> fields;
  std::set<std::string> names;
  int offset = 0;
  for (const TFieldDef& def : defs) {
    if (def.Name.empty() || !names.insert(text::UpperAscii(def.Name)).second)
      throw EDatabaseError("フィールド名「" + def.Name + "」は使えません。");
    TFileField f;
    f.Name = def.Name;
    f.DataType = def.DataType;
    switch (def.DataType) {
      case TFieldType::ftInteger:
        f.PxType = pxfLong;
        f.Size = 4;
        break;
      case TFieldType::ftFloat:
        f.PxType = pxfNumber;
        f.Size = 8;
        break;
      case TFieldType::ftString:
        if (def.Size < 1 || def.Size > 255)
          throw EDatabaseError("フィールド「" + def.Name + "」の長さが範囲外です。");
        f.PxType = pxfAlpha;
        f.Size = def.Size;
        break;
      default:
        throw EDatabaseError("フィールド「" + def.Name + "」の型は作成できません。");
    }
    f.Offset = offset;
    offset += f.Size;
    fields.push_back(f);
  }
  return fields;
}

bool FieldIsNull(const TFileField& field, const char* record) {
  const char* p = record + field.Offset;
  for (int i = 0; i < field.Size; ++i)
    if (p[i] != '\0') return false;
  return true;
}

double FieldNumber(const TFileField& field, const char* record) {
  // pxlib's null test of a long field looks at the bytes of the next field
  // too (a long is 8 bytes here), so a null Integer before a set field would
  // read as -2147483648.
  if (FieldIsNull(field, record)) return 0.0;
  char* p = const_cast<char*>(record + field.Offset);
  if (IsNumberType(field.PxType)) {
    double v = 0;
    return PX_get_data_double(CodecDoc(), p, field.Size, &v) > 0 ? v : 0.0;
  }
  if (field.PxType == pxfShort) {
    short v = 0;
    return PX_get_data_short(CodecDoc(), p, field.Size, &v) > 0 ? v : 0;
  }
  long v = 0;
  return PX_get_data_long(CodecDoc(), p, field.Size, &v) > 0 ? static_cast<double>(v) : 0.0;
}

std::string FieldText(const TFileField& field, const char* record) {
  char* value = nullptr;
  pxdoc_t* doc = CodecDoc();
  if (PX_get_data_alpha(doc, const_cast<char*>(record + field.Offset), field.Size, &value) <= 0 || !value)
    return std::string();
  std::string s(value, strnlen(value, field.Size));
  doc->free(doc, value);
  return s;
}

void PutFieldInteger(const TFileField& field, char* record, std::int32_t value) {
  char* p = record + field.Offset;
  if (field.PxType == pxfShort)
    PX_put_data_short(CodecDoc(), p, field.Size, static_cast<short>(value));
  else
    PX_put_data_long(CodecDoc(), p, field.Size, value);
}

void PutFieldNumber(const TFileField& field, char* record, double value) {
  PX_put_data_double(CodecDoc(), record + field.Offset, field.Size, value);
}

void PutFieldText(const TFileField& field, char* record, std::string_view text) {
  std::string s(text.substr(0, text.find('\0')));
  s = text::CutBytes(s, field.Size);
  PutFieldNull(field, record);
  if (!s.empty()) PX_put_data_alpha(CodecDoc(), record + field.Offset, field.Size, s.data());
}

void PutFieldNull(const TFileField& field, char* record) { std::memset(record + field.Offset, 0, field.Size); }

}  // namespace vorn::platform::db
