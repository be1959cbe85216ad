/*
 * Keeps one table's rows in memory and lets a program move through, search and edit them. Open
 * loads the file into image_, checks the required fields and builds the primary index; from then
 * on current_ is the index in use, lo_ and hi_ bound the visible positions in its order, and pos_
 * is the cursor. Insert and Edit fill buffer_, which Post checks for a duplicate key, copies into
 * image_ and enters in the built indexes. Moving the cursor or changing the index or range posts a
 * pending edit first.
 */
#include "platform/db/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/db/db_error.h"
#include "platform/db/paradox_file.h"
#include "platform/text/cp932.h"

namespace vorn::platform::db {

namespace {

std::string Quoted(std::string_view s) { return "「" + std::string(s) + "」"; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first, and the
// end check refuses trailing characters: " +12 " gives 12, "12a" fails. It does not depend on the
// locale.
bool ParseNumber(std::string_view text, double& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Up to 15 significant digits, the shortest form, "." as the decimal point.
std::string FormatNumber(double value) {
  // Fifteen digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3. From 1e15 on the result
  // has an exponent, which ParseNumber reads back.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

bool IsNumeric(TFieldType t) { return t == TFieldType::ftInteger || t == TFieldType::ftFloat; }

}  // namespace

// ---- TField ----

const TFileField& TField::Def() const { return table_->image_.Fields[index_]; }
const std::string& TField::FieldName() const { return Def().Name; }
TFieldType TField::DataType() const { return Def().DataType; }
int TField::Size() const { return Def().DataType == TFieldType::ftString ? Def().Size : 0; }

// During an edit the bytes come from buffer_, so a program reads back what it has just set. Null
// means there is no current row. Do not keep the pointer over a Post, since a growing image may
// move its records.
const char* TField::Row() const {
  if (table_->state_ == TDataSetState::dsEdit || table_->state_ == TDataSetState::dsInsert)
    return table_->buffer_.data();
  std::int64_t record = table_->CurrentRecord();
  return record < 0 ? nullptr : table_->image_.Record(record);
}

char* TField::EditRow() const {
  if (table_->state_ != TDataSetState::dsEdit && table_->state_ != TDataSetState::dsInsert)
    throw EDatabaseError("テーブル" + Quoted(table_->FilePath()) + "は編集中ではありません。");
  if (Def().DataType == TFieldType::ftUnknown)
    throw EDatabaseError("フィールド" + Quoted(FieldName()) + "の型は書き込めません。");
  return table_->buffer_.data();
}

void TField::NotANumber(const std::string& text) const {
  throw EDatabaseError(Quoted(text) + "は数値ではありません。\r\n\r\nフィールド" + Quoted(FieldName()));
}

bool TField::IsNull() const {
  const char* row = Row();
  return !row || FieldIsNull(Def(), row);
}

double TField::AsFloat() const {
  const char* row = Row();
  switch (Def().DataType) {
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
      return row ? FieldNumber(Def(), row) : 0.0;
    case TFieldType::ftString: {
      std::string text = AsString();
      double v = 0;
      if (!TrimBlanks(text).empty() && !ParseNumber(text, v)) NotANumber(text);
      return v;
    }
    default:
      throw EDatabaseError("フィールド" + Quoted(FieldName()) + "の型は読めません。");
  }
}

std::int32_t TField::AsInteger() const {
  double v = AsFloat();
  if (Def().DataType != TFieldType::ftInteger) v = std::nearbyint(v);  // to even, as the engine rounds
  // The test is negated because every comparison with NaN is false: NaN is refused here and does
  // not reach the cast. Rounding came first, so a Float field holding 2147483647.4 still fits.
  if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
    NotANumber(FormatNumber(v));
  return static_cast<std::int32_t>(v);
}

std::string TField::AsString() const {
  const char* row = Row();
  if (!row || FieldIsNull(Def(), row)) return std::string();
  switch (Def().DataType) {
    case TFieldType::ftString:
      return FieldText(Def(), row);
    case TFieldType::ftInteger:
    case TFieldType::ftFloat:
      return FormatNumber(FieldNumber(Def(), row));
    default:
      throw EDatabaseError("フィールド" + Quoted(FieldName()) + "の型は読めません。");
  }
}

void TField::SetAsFloat(double value) const {
  char* row = EditRow();
  switch (Def().DataType) {
    case TFieldType::ftFloat:
      PutFieldNumber(Def(), row, value);
      break;
    case TFieldType::ftInteger: {
      double v = std::nearbyint(value);
      // The lowest value of the width has the bytes of an empty field (the
      // sign bit is stored inverted): it is out of range like the others.
      const double hi = Def().Size == 2 ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
      // -32767 for two bytes: -32768 is 80 00, and inverting its sign bit would store 00 00, which
      // FieldIsNull takes for an empty field.
      const double lo = -hi;
      if (!(v >= lo && v <= hi)) NotANumber(FormatNumber(value));
      PutFieldInteger(Def(), row, static_cast<std::int32_t>(v));
      break;
    }
    default:
      PutFieldText(Def(), row, FormatNumber(value));
  }
}

// A double holds each 32-bit integer exactly, so the way through SetAsFloat loses nothing and
// applies its range check to 2-byte fields.
void TField::SetAsInteger(std::int32_t value) const {
  if (Def().DataType == TFieldType::ftString)
    PutFieldText(Def(), EditRow(), std::to_string(value));
  else
    SetAsFloat(value);
}

void TField::SetAsString(std::string_view value) const {
  char* row = EditRow();
  if (Def().DataType == TFieldType::ftString) {
    PutFieldText(Def(), row, value);
    return;
  }
  double v = 0;
  // Blank text empties a number field; it does not store 0.
  if (TrimBlanks(value).empty()) {
    PutFieldNull(Def(), row);
    return;
  }
  if (!ParseNumber(value, v)) NotANumber(std::string(value));
  SetAsFloat(v);
}

void TField::Clear() const { PutFieldNull(Def(), EditRow()); }

// ---- TTable: binding and definitions ----

TTable::~TTable() {
  // Covers posted rows only: a pending edit is lost with buffer_. The error is caught because an
  // exception leaving a destructor ends the program.
  if (Active() && modified_) {
    try {
      WriteFile();
    } catch (const EDatabaseError&) {
    }
  }
}

void TTable::SetDatabaseName(std::string folder) {
  if (Active()) throw EDatabaseError("開いているテーブルの場所は変えられません。");
  folder_ = std::move(folder);
}

void TTable::SetTableName(std::string name) {
  if (Active()) throw EDatabaseError("開いているテーブルの名前は変えられません。");
  name_ = std::move(name);
}

std::string TTable::FilePath() const {
  if (folder_.empty()) return name_;
  return folder_.back() == '/' ? folder_ + name_ : folder_ + "/" + name_;
}

void TTable::SetFieldDefs(std::vector<TFieldDef> defs) { fieldDefs_ = std::move(defs); }

namespace {
template <class T, class Name>
T* FindByName(std::vector<T>& items, const std::string& name, Name nameOf) {
  for (T& item : items)
    if (text::EqualsIgnoreAsciiCase(nameOf(item), name)) return &item;
  return nullptr;
}
}  // namespace

void TTable::AddIndex(const std::string& name, const std::vector<std::string>& fields, bool caseInsensitive) {
  TIndexDef def{name, fields, caseInsensitive};
  if (Active()) {
    CheckBrowseMode();
    // Built first: a field the table lacks refuses the index before anything changes.
    TTableIndex index = BuildIndex(def);
    // push_back may move the indexes and leave current_ dangling, so the current one is remembered
    // by name and looked up again below. The empty name stands for the primary index, which lives
    // outside the vector.
    const std::string currentName = current_ == primary_.get() ? std::string() : current_->Name();
    if (TTableIndex* same = FindByName(indexes_, name, [](const TTableIndex& i) { return i.Name(); }))
      *same = std::move(index);
    else
      indexes_.push_back(std::move(index));
    current_ = currentName.empty() ? primary_.get()
                                   : FindByName(indexes_, currentName, [](const TTableIndex& i) { return i.Name(); });
    ApplyRange();
    First();
  }
  if (TIndexDef* same = FindByName(indexDefs_, name, [](const TIndexDef& d) { return d.Name; }))
    *same = def;
  else
    indexDefs_.push_back(def);
}

int TTable::FieldIndexOf(std::string_view name) const {
  auto it = fieldByName_.find(text::UpperAscii(name));
  return it == fieldByName_.end() ? -1 : it->second;
}

TTableIndex TTable::DefineIndex(const TIndexDef& def) const {
  std::vector<int> fields;
  for (const std::string& name : def.Fields) {
    int f = FieldIndexOf(name);
    if (f < 0)
      throw EDatabaseError("テーブル" + Quoted(FilePath()) + "にフィールド" + Quoted(name) + "がありません。");
    if (image_.Fields[f].DataType == TFieldType::ftUnknown)
      throw EDatabaseError("フィールド" + Quoted(name) + "の型では索引を作れません。\r\n\r\n" + FilePath());
    fields.push_back(f);
  }
  if (fields.empty()) throw EDatabaseError("インデックス" + Quoted(def.Name) + "にフィールドがありません。");
  return TTableIndex(def.Name, fields, def.CaseInsensitive);
}

TTableIndex TTable::BuildIndex(const TIndexDef& def) const {
  TTableIndex index = DefineIndex(def);
  index.Build(image_);
  return index;
}

// Building late misses no row: Post writes to image_ and skips unbuilt indexes, and Build reads
// all of image_. The pointer holds until indexes_ changes.
TTableIndex* TTable::UseIndex(const std::string& name) {
  TTableIndex* index = FindByName(indexes_, name, [](const TTableIndex& i) { return i.Name(); });
  if (!index) throw EDatabaseError("テーブル" + Quoted(FilePath()) + "にインデックス" + Quoted(name) + "がありません。");
  if (!index->Built()) index->Build(image_);
  return index;
}

void TTable::CheckRequiredFields() const {
  for (const TFieldDef& def : fieldDefs_) {
    int f = FieldIndexOf(def.Name);
    if (f < 0)
      throw EDatabaseError("テーブル" + Quoted(FilePath()) + "にフィールド" + Quoted(def.Name) + "がありません。");
    const TFieldType found = image_.Fields[f].DataType;
    // Integer and Float may stand for each other because FieldNumber reads both as a double; other
    // types must match exactly. Sizes are not compared.
    const bool fits = IsNumeric(def.DataType) ? IsNumeric(found) : found == def.DataType;
    if (!fits)
      throw EDatabaseError("テーブル" + Quoted(FilePath()) + "のフィールド" + Quoted(def.Name) + "の型が違います。");
  }
}

// ---- TTable: open and close ----

void TTable::Open() {
  if (Active()) return;
  TTableImage image = ReadTableFile(FilePath());
  image_ = std::move(image);
  fieldByName_.clear();
  for (std::size_t i = 0; i < image_.Fields.size(); ++i)
    fieldByName_.emplace(text::UpperAscii(image_.Fields[i].Name), static_cast<int>(i));
  try {
    CheckRequiredFields();
    // The primary index covers the first field only and ignores ASCII case, so Post treats "abc"
    // and "ABC" as the same key.
    primary_ = std::make_unique<TTableIndex>("", std::vector<int>{0}, true);
    primary_->Build(image_);
    // Every index is defined (a field the table lacks refuses the file here)
    // and built when it is first used: most opens use one of them or none.
    indexes_.clear();
    for (const TIndexDef& def : indexDefs_) indexes_.push_back(DefineIndex(def));
    // Taken only after the loop, because a push_back may move the indexes current_ would point to.
    current_ = indexName_.empty() ? primary_.get() : UseIndex(indexName_);
  } catch (...) {
    image_ = TTableImage();
    indexes_.clear();
    primary_.reset();
    current_ = nullptr;
    throw;
  }
  modified_ = false;
  hasRange_ = false;
  // Must be set before First, whose CheckBrowseMode throws on an inactive table.
  state_ = TDataSetState::dsBrowse;
  ApplyRange();
  First();
}

// Passes the record numbers in primary key order along with the image. modified_ is cleared only
// after the write returns, so a failed write is tried again at the next chance.
void TTable::WriteFile() {
  std::vector<std::uint32_t> order = primary_->Order();
  WriteTableFile(FilePath(), image_, order);
  modified_ = false;
}

void TTable::FlushBuffers() {
  CheckActive();
  CheckBrowseMode();
  if (modified_) WriteFile();
}

void TTable::Close() {
  if (!Active()) return;
  // The write comes before anything is released: if it throws, the table is still active with its
  // rows and Close can be called again. The pending edit is gone by then.
  if (state_ != TDataSetState::dsBrowse) Cancel();
  if (modified_) WriteFile();
  state_ = TDataSetState::dsInactive;
  image_ = TTableImage();
  indexes_.clear();
  primary_.reset();
  current_ = nullptr;
  fieldByName_.clear();
  hasRange_ = false;
  eof_ = bof_ = true;
}

void TTable::CheckActive() const {
  if (!Active()) throw EDatabaseError("テーブル" + Quoted(FilePath()) + "が開いていません。");
}

// Each move, index change and range change passes through here. Post may throw, for a duplicate
// key for example; the caller's action then does not happen and the edit stays pending.
void TTable::CheckBrowseMode() {
  CheckActive();
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
}

std::vector<TFieldDef> TTable::Fields() const {
  std::vector<TFieldDef> defs;
  for (const TFileField& f : image_.Fields)
    defs.push_back({f.Name, f.DataType, f.DataType == TFieldType::ftString ? f.Size : 0});
  return defs;
}

TField TTable::FieldByName(std::string_view name) {
  CheckActive();
  int f = FieldIndexOf(name);
  if (f < 0) throw EDatabaseError("テーブル" + Quoted(FilePath()) + "にフィールド" + Quoted(name) + "がありません。");
  return TField(this, f);
}

// ---- TTable: index, range and cursor ----

TTableIndex& TTable::CurrentIndex() { return *current_; }

void TTable::SetIndexName(const std::string& name) {
  if (!Active()) {
    indexName_ = name;
    return;
  }
  CheckBrowseMode();
  TTableIndex* next = nullptr;
  if (name.empty()) {
    next = primary_.get();
  } else {
    next = UseIndex(name);
  }
  indexName_ = name;
  current_ = next;
  hasRange_ = false;
  ApplyRange();
  First();
}

void TTable::ApplyRange() {
  const std::size_t count = current_->Order().size();
  if (!hasRange_) {
    lo_ = 0;
    hi_ = count;
    return;
  }
  // From the first row not below the start up to the first row above the end. With keys 10, 20,
  // 30, 40 the range 20 to 30 gives lo_ 1 and hi_ 3. Reversed bounds 40 to 10 give 3 and 1, which
  // max turns into the empty range 3 to 3.
  lo_ = current_->LowerBound(rangeStart_);
  hi_ = std::max(lo_, current_->UpperBound(rangeEnd_));
}

void TTable::SetRange(const TKeyValues& start, const TKeyValues& end) {
  CheckBrowseMode();
  rangeStart_ = current_->Prepare(image_, start, FilePath());
  rangeEnd_ = current_->Prepare(image_, end, FilePath());
  hasRange_ = true;
  ApplyRange();
  First();
}

void TTable::CancelRange() {
  CheckBrowseMode();
  hasRange_ = false;
  ApplyRange();
  First();
}

void TTable::EmptyCursor() {
  pos_ = lo_;
  eof_ = bof_ = true;
}

void TTable::SetCursor(std::size_t position) {
  pos_ = position;
  eof_ = bof_ = false;
}

// Turns the cursor, a position in the current order, into a record number of image_. -1 means no
// current row, which callers must test for.
std::int64_t TTable::CurrentRecord() const {
  if (!Active() || lo_ >= hi_ || pos_ < lo_ || pos_ >= hi_) return -1;
  return current_->Order()[pos_];
}

void TTable::First() {
  CheckBrowseMode();
  if (lo_ >= hi_) return EmptyCursor();
  SetCursor(lo_);
  bof_ = true;
}

void TTable::Last() {
  CheckBrowseMode();
  if (lo_ >= hi_) return EmptyCursor();
  SetCursor(hi_ - 1);
  eof_ = true;
}

void TTable::Next() {
  CheckBrowseMode();
  if (lo_ >= hi_) return EmptyCursor();
  // Arriving on the last row does not set eof_; only a further Next does. A loop that tests Eof
  // before each row therefore handles the last one too.
  if (pos_ + 1 < hi_) {
    SetCursor(pos_ + 1);
  } else {
    eof_ = true;
  }
}

void TTable::Prior() {
  CheckBrowseMode();
  if (lo_ >= hi_) return EmptyCursor();
  if (pos_ > lo_) {
    SetCursor(pos_ - 1);
  } else {
    bof_ = true;
  }
}

bool TTable::FindKey(const TKeyValues& values) {
  CheckBrowseMode();
  TTableIndex::Key key = current_->Prepare(image_, values, FilePath());
  // Matches that begin before the range are taken from lo_ on. For an absent key LowerBound gives
  // the next greater row, so the comparison below decides whether it is a match.
  std::size_t at = std::max(lo_, current_->LowerBound(key));
  if (at >= hi_ || current_->CompareRecord(current_->Order()[at], key) != 0) return false;
  SetCursor(at);
  return true;
}

// ---- TTable: editing ----

void TTable::Insert() {
  CheckBrowseMode();
  // Zero bytes are empty fields. The row joins image_ only at Post and pos_ is untouched, so
  // Cancel returns to the row that was current.
  buffer_.assign(image_.RecordSize, '\0');
  editRecord_ = -1;
  state_ = TDataSetState::dsInsert;
}

void TTable::Edit() {
  CheckBrowseMode();
  std::int64_t record = CurrentRecord();
  if (record < 0) throw EDatabaseError("テーブル" + Quoted(FilePath()) + "に編集する行がありません。");
  buffer_.assign(image_.Record(record), image_.Record(record) + image_.RecordSize);
  editRecord_ = record;
  state_ = TDataSetState::dsEdit;
}

void TTable::Cancel() {
  if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) state_ = TDataSetState::dsBrowse;
}

void TTable::Post() {
  CheckActive();
  if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;

  // The primary key must stay unique.
  const TFileField& keyField = image_.Fields[0];
  // The key is made as ExtractKey makes it: an empty number becomes minus infinity, so an empty
  // key differs from 0, but two empty keys collide.
  TKeyValue keyValue = 0;
  if (keyField.DataType == TFieldType::ftString)
    keyValue = TKeyValue(FieldText(keyField, buffer_.data()));
  else
    keyValue = TKeyValue(FieldIsNull(keyField, buffer_.data()) ? -std::numeric_limits<double>::infinity()
                                                               : FieldNumber(keyField, buffer_.data()));
  TTableIndex::Key key = primary_->Prepare(image_, {keyValue}, FilePath());
  // Visits the rows with an equal key. The record being edited may be among them and is passed
  // over; for an insert editRecord_ is -1, which no record number equals. Nothing has been stored
  // yet when this throws.
  for (std::size_t at = primary_->LowerBound(key), end = primary_->UpperBound(key); at < end; ++at)
    if (static_cast<std::int64_t>(primary_->Order()[at]) != editRecord_)
      throw EDatabaseError("テーブル" + Quoted(FilePath()) + "に同じキーの行があります。\r\n\r\nフィールド" +
                           Quoted(keyField.Name) + "：" + TField(this, 0).AsString());

  std::uint32_t record;
  if (state_ == TDataSetState::dsInsert) {
    record = static_cast<std::uint32_t>(image_.AppendBlank());
    std::memcpy(image_.Record(record), buffer_.data(), image_.RecordSize);
    primary_->Add(image_, record);
    for (TTableIndex& index : indexes_)
      if (index.Built()) index.Add(image_, record);
  } else {
    record = static_cast<std::uint32_t>(editRecord_);
    std::memcpy(image_.Record(record), buffer_.data(), image_.RecordSize);
    // Update finds the record by the old keys the index still holds, so the image may already
    // contain the new row.
    primary_->Update(image_, record);
    for (TTableIndex& index : indexes_)
      if (index.Built()) index.Update(image_, record);
  }
  modified_ = true;
  state_ = TDataSetState::dsBrowse;
  editRecord_ = -1;

  ApplyRange();
  if (lo_ >= hi_) return EmptyCursor();
  // A row posted outside the range cannot be current, so the cursor takes the nearest visible row.
  // With lo_ 2 and hi_ 5, position 7 becomes 4 and position 0 becomes 2.
  std::size_t at = current_->PositionOf(record);
  SetCursor(std::min(std::max(at, lo_), hi_ - 1));
}

}  // namespace vorn::platform::db
