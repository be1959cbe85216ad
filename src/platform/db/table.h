#pragma once
// A Paradox table bound to a folder and a file name, as the table-based print
// uses one: open and close, the current index (a secondary index by name, or
// the primary order), an inclusive range over the leading index fields,
// First / Next / Prior / Last with the end flags, exact look-up, Insert /
// Edit / Post and fields by name.
//
// Open reads the whole file (paradox_file.h) and builds the indexes in memory
// from the definitions the program gives (AddIndex), each when it is first
// used: the engine's own index files beside a table are not read. Post changes the rows in memory and
// every index at once; the file is replaced, atomically, on FlushBuffers or
// Close when a row changed. One user, one thread: there are no lock files.
//
// A range is an interval in index key order: a row lies in it when its key,
// compared field by field as numbers (texts as bytes) over as many leading
// fields as the bound has values, lies between the two bounds, ends included.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/field_defs.h"
#include "platform/db/table_image.h"
#include "platform/db/table_index.h"

namespace vorn::platform::db {

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TTable;

// One field of the table's current row (of the row being edited or inserted
// while the table is in that state). An empty field reads as 0 or "".
// Reading a number from a Char field converts its text; a text that is no
// number throws EDatabaseError naming the field.
class TField {
 public:
  const std::string& FieldName() const;
  TFieldType DataType() const;
  int Size() const;  // bytes of a Char field

  bool IsNull() const;
  std::int32_t AsInteger() const;
  double AsFloat() const;
  std::string AsString() const;

  // Only in the edit or insert state. A Char field keeps what fits its size,
  // never half a double-byte character.
  void SetAsInteger(std::int32_t value) const;
  void SetAsFloat(double value) const;
  void SetAsString(std::string_view value) const;
  void Clear() const;

 private:
  friend class TTable;
  TField(TTable* table, int index) : table_(table), index_(index) {}
  const TFileField& Def() const;
  const char* Row() const;
  char* EditRow() const;
  [[noreturn]] void NotANumber(const std::string& text) const;

  TTable* table_;
  int index_;
};

class TTable {
 public:
  TTable() = default;
  // Writes changed rows that FlushBuffers or Close did not write; an error is dropped here.
  ~TTable();
  TTable(const TTable&) = delete;
  TTable& operator=(const TTable&) = delete;

  // Binding: the folder and the file name ("Name.DB"). Only while closed.
  void SetDatabaseName(std::string folder);
  void SetTableName(std::string name);
  const std::string& DatabaseName() const { return folder_; }
  const std::string& TableName() const { return name_; }
  std::string FilePath() const;

  // The fields the program reads. Open refuses a file that lacks one, or that
  // holds a number where text is expected or the reverse, naming field and file.
  void SetFieldDefs(std::vector<TFieldDef> defs);
  const std::vector<TFieldDef>& FieldDefs() const { return fieldDefs_; }

  // Defines a secondary index (replacing one of the same name); it is built
  // at every Open, and at once when the table is open.
  void AddIndex(const std::string& name, const std::vector<std::string>& fields, bool caseInsensitive = true);
  const std::vector<TIndexDef>& IndexDefs() const { return indexDefs_; }

  // Opens on the current index (kept over Close), without a range, on the
  // first row. A missing, damaged or unfit file throws EDatabaseError.
  void Open();
  // Drops a pending edit, writes the file when a row changed, and closes. A
  // write that fails throws and leaves the table open with its rows.
  void Close();
  bool Active() const { return state_ != TDataSetState::dsInactive; }
  // Posts a pending edit and writes the file when a row changed.
  void FlushBuffers();

  // "" selects the primary order. Changing the index drops the range and
  // goes to the first row.
  void SetIndexName(const std::string& name);
  const std::string& IndexName() const { return indexName_; }
  void SetRange(const TKeyValues& start, const TKeyValues& end);
  void CancelRange();

  // Moving posts a pending edit first. Next on the last row sets Eof and
  // stays there; Prior on the first row sets Bof and stays there. An empty
  // table or range has Eof and Bof set.
  void First();
  void Next();
  void Prior();
  void Last();
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }

  // Goes to the first row of the range whose leading key fields of the
  // current index equal the values; false (cursor unmoved) when none does.
  bool FindKey(const TKeyValues& values);

  void Insert();  // a blank row, placed by its key on Post
  void Edit();    // the current row
  // Stores the row being edited or inserted; a primary key another row holds
  // throws EDatabaseError and keeps the edit. The cursor goes to the row.
  void Post();
  void Cancel();
  TDataSetState State() const { return state_; }

  TField FieldByName(std::string_view name);
  // The fields of the open file, in file order.
  std::vector<TFieldDef> Fields() const;

 private:
  friend class TField;
  void CheckActive() const;
  void CheckBrowseMode();
  TTableIndex& CurrentIndex();
  int FieldIndexOf(std::string_view name) const;
  void CheckRequiredFields() const;
  // The index of a definition, its fields checked; DefineIndex leaves it unbuilt.
  TTableIndex DefineIndex(const TIndexDef& def) const;
  TTableIndex BuildIndex(const TIndexDef& def) const;
  // The secondary index of that name, built when it was not; throws when there is none.
  TTableIndex* UseIndex(const std::string& name);
  void ApplyRange();
  void SetCursor(std::size_t position);
  void EmptyCursor();
  std::int64_t CurrentRecord() const;
  void WriteFile();

  std::string folder_;
  std::string name_;
  std::vector<TFieldDef> fieldDefs_;
  std::vector<TIndexDef> indexDefs_;
  std::string indexName_;

  TDataSetState state_ = TDataSetState::dsInactive;
  TTableImage image_;
  std::unordered_map<std::string, int> fieldByName_;  // upper-cased name -> field
  std::unique_ptr<TTableIndex> primary_;
  std::vector<TTableIndex> indexes_;
  TTableIndex* current_ = nullptr;
  bool modified_ = false;

  bool hasRange_ = false;
  TTableIndex::Key rangeStart_, rangeEnd_;
  std::size_t lo_ = 0, hi_ = 0;  // the visible rows: positions lo_ .. hi_-1 of the current order
  std::size_t pos_ = 0;
  bool eof_ = true, bof_ = true;

  std::vector<char> buffer_;       // the row being edited or inserted
  std::int64_t editRecord_ = -1;  // the record being edited
};

}  // namespace vorn::platform::db
