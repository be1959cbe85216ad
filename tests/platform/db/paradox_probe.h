#pragma once
// A table file as pxlib itself reads it, without the table layer: the header
// values, the fields and the records' field values, for tests that check what
// the layer wrote.

#include "platform/db/pxlib.h"

#include <string>
#include <vector>

#include "platform/fs/files.h"

namespace vorn::test {

struct ProbedField {
  std::string name;
  int type = 0;  // pxfLong, pxfAlpha, pxfNumber …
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
};

inline ProbedTable ProbeTable(const std::string& path) {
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
  PX_close(doc);
  PX_delete(doc);
  return t;
}

}  // namespace vorn::test
