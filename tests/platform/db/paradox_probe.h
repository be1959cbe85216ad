#pragma once
// A table file as pxlib itself reads and writes it, without the table layer:
// the header values, the fields and the records' field values, for tests that
// check what the layer wrote, and tables pxlib wrote for the layer to read.

#include "platform/db/pxlib.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fs/files.h"

namespace vorn::test {

struct ProbedField {
  std::string name;
  int type = 0;  // pxfLong, pxfShort, pxfAlpha, pxfNumber …
  int size = 0;
};

struct ProbedTable {
  bool opened = false;
  int fileType = -1;
  int primaryKeyFields = -1;
  int codePage = -1;
  int recordSize = 0;
  int blockSize = 0;
  std::vector<ProbedField> fields;
  int records = 0;
  // Every record's values as text ("" for an empty field), when asked for.
  std::vector<std::vector<std::string>> rows;
};

// One field's value as pxlib decodes it.
inline std::string ProbedValue(pxdoc_t* doc, const pxfield_t& f, char* data) {
  switch (f.px_ftype) {
    case pxfAlpha: {
      char* text = nullptr;
      if (PX_get_data_alpha(doc, data, f.px_flen, &text) <= 0 || !text) return "";
      std::string s(text, strnlen(text, f.px_flen));
      doc->free(doc, text);
      return s;
    }
    case pxfLong: {
      long v = 0;
      return PX_get_data_long(doc, data, f.px_flen, &v) > 0 ? std::to_string(v) : "";
    }
    case pxfShort: {
      short v = 0;
      return PX_get_data_short(doc, data, f.px_flen, &v) > 0 ? std::to_string(v) : "";
    }
    case pxfNumber: {
      double v = 0;
      return PX_get_data_double(doc, data, f.px_flen, &v) > 0 ? std::to_string(v) : "";
    }
    default:
      return "?";
  }
}

inline ProbedTable ProbeTable(const std::string& path, bool withRows = false) {
  ProbedTable t;
  pxdoc_t* doc = PX_new2([](pxdoc_t*, int, const char*, void*) {}, nullptr, nullptr, nullptr);
  if (PX_open_file(doc, platform::fs::OsPath(path).c_str()) < 0) {
    PX_delete(doc);
    return t;
  }
  t.opened = true;
  const pxhead_t* h = doc->px_head;
  t.fileType = h->px_filetype;
  t.primaryKeyFields = h->px_primarykeyfields;
  t.codePage = h->px_doscodepage;
  t.recordSize = h->px_recordsize;
  t.blockSize = h->px_maxtablesize * 1024;
  t.records = h->px_numrecords;
  pxfield_t* f = PX_get_fields(doc);
  for (int i = 0; i < PX_get_num_fields(doc); ++i)
    t.fields.push_back({f[i].px_fname, static_cast<unsigned char>(f[i].px_ftype), f[i].px_flen});
  std::vector<char> record(t.recordSize > 0 ? t.recordSize : 1);
  for (int r = 0; withRows && r < t.records; ++r) {
    if (!PX_get_record(doc, r, record.data())) break;
    std::vector<std::string> row;
    for (int i = 0, at = 0; i < PX_get_num_fields(doc); at += f[i].px_flen, ++i)
      row.push_back(ProbedValue(doc, f[i], record.data() + at));
    t.rows.push_back(row);
  }
  PX_close(doc);
  PX_delete(doc);
  return t;
}

// Writes a keyed table with pxlib: the fields (pxfLong, pxfShort, pxfAlpha,
// pxfNumber with their sizes) and rows of values as text (a Long or Number from its
// digits; "" leaves the field empty). False when pxlib refuses.
inline bool WritePxlibTable(const std::string& path, const std::string& tableName,
                            const std::vector<ProbedField>& fields,
                            const std::vector<std::vector<std::string>>& rows) {
  PX_boot();
  pxdoc_t* doc = PX_new2([](pxdoc_t*, int, const char*, void*) {}, nullptr, nullptr, nullptr);
  const int count = static_cast<int>(fields.size());
  auto* defs = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t) * count, "fields"));
  int recordSize = 0;
  for (int i = 0; i < count; ++i) {
    defs[i].px_fname = PX_strdup(doc, fields[i].name.c_str());
    defs[i].px_ftype = static_cast<char>(fields[i].type);
    defs[i].px_flen = fields[i].size;
    defs[i].px_fdc = 0;
    recordSize += fields[i].size;
  }
  bool ok = PX_create_file(doc, defs, count, platform::fs::OsPath(path).c_str(), pxfFileTypIndexDB) >= 0 &&
            PX_set_value(doc, "numprimkeys", 1) >= 0 && PX_set_value(doc, "codepage", 932) >= 0 &&
            PX_set_tablename(doc, tableName.c_str()) >= 0;
  std::vector<char> record(recordSize);
  for (std::size_t r = 0; ok && r < rows.size(); ++r) {
    std::fill(record.begin(), record.end(), '\0');
    char* at = record.data();
    for (int i = 0; i < count; at += fields[i].size, ++i) {
      const std::string& v = rows[r][i];
      if (v.empty()) continue;
      if (fields[i].type == pxfAlpha) {
        std::string text = v.substr(0, fields[i].size);
        PX_put_data_alpha(doc, at, fields[i].size, text.data());
      } else if (fields[i].type == pxfLong) {
        PX_put_data_long(doc, at, fields[i].size, std::stoi(v));
      } else if (fields[i].type == pxfShort) {
        PX_put_data_short(doc, at, fields[i].size, static_cast<short>(std::stoi(v)));
      } else {
        PX_put_data_double(doc, at, fields[i].size, std::stod(v));
      }
    }
    ok = PX_put_recordn(doc, record.data(), static_cast<int>(r)) >= 0;
  }
  PX_close(doc);
  PX_delete(doc);
  return ok;
}

}  // namespace vorn::test
