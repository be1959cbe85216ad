/*
 * Sorts the records of a table image by one or more fields without moving them. order_ lists the
 * record numbers in key order, while numbers_ and texts_ hold a copy of each record's key, so
 * comparing does not decode the image. Build must come before Add, Update and the searches, and a
 * changed row must be reported through Add or Update. Search values go through Prepare first,
 * which brings them into the form of the stored keys.
 */
#include "platform/db/table_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/db/db_error.h"
#include "platform/text/cp932.h"

namespace vorn::platform::db {

namespace {
// An empty number sorts before every value; so does a number that is not one
// (a damaged file), which keeps the order total.
constexpr double kEmptyNumber = -std::numeric_limits<double>::infinity();
}  // namespace

TTableIndex::TTableIndex(std::string name, std::vector<int> fields, bool caseInsensitive)
    : name_(std::move(name)), fields_(std::move(fields)), caseInsensitive_(caseInsensitive) {}

// Each record has one number slot per field and one text slot per text field. For Integer, Char,
// Char, record 5 starts at 15 in numbers_ and at 10 in texts_. Both arrays must already reach that
// far.
void TTableIndex::ExtractKey(const TTableImage& image, std::uint32_t record) {
  const char* data = image.Record(record);
  const std::size_t n = fields_.size();
  double* numbers = numbers_.data() + static_cast<std::size_t>(record) * n;
  std::string* texts = texts_.data() + static_cast<std::size_t>(record) * textParts_;
  for (std::size_t k = 0; k < n; ++k) {
    const TFileField& field = image.Fields[fields_[k]];
    if (textColumn_[k] >= 0) {
      std::string text = FieldText(field, data);
      texts[textColumn_[k]] = caseInsensitive_ ? text::UpperAscii(text) : std::move(text);
    } else {
      double v = FieldIsNull(field, data) ? kEmptyNumber : FieldNumber(field, data);
      numbers[k] = std::isnan(v) ? kEmptyNumber : v;
    }
  }
}

int TTableIndex::ComparePart(std::uint32_t record, std::size_t k, const KeyPart& value) const {
  if (textColumn_[k] >= 0) {
    int c = texts_[record * textParts_ + textColumn_[k]].compare(value.Text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  const double a = numbers_[record * fields_.size() + k];
  return a < value.Number ? -1 : (a > value.Number ? 1 : 0);
}

// Equal keys are ordered by record number, so no two records tie. PositionOf relies on this to
// find one exact record by binary search.
bool TTableIndex::RecordBefore(std::uint32_t a, std::uint32_t b) const {
  const std::size_t n = fields_.size();
  const double* na = numbers_.data() + a * n;
  const double* nb = numbers_.data() + b * n;
  for (std::size_t k = 0; k < n; ++k) {
    const int t = textColumn_[k];
    if (t < 0) {
      if (na[k] != nb[k]) return na[k] < nb[k];
      continue;
    }
    int c = texts_[a * textParts_ + t].compare(texts_[b * textParts_ + t]);
    if (c != 0) return c < 0;
  }
  return a < b;
}

void TTableIndex::Build(const TTableImage& image) {
  textColumn_.clear();
  textParts_ = 0;
  // Gives each text field its column in texts_ and marks number fields with -1: Integer, Char,
  // Char becomes -1, 0, 1.
  for (int f : fields_)
    textColumn_.push_back(image.Fields[f].DataType == TFieldType::ftString ? static_cast<int>(textParts_++) : -1);
  const std::size_t count = image.RecordCount();
  numbers_.assign(count * fields_.size(), 0.0);
  texts_.assign(count * textParts_, std::string());
  order_.resize(count);
  for (std::uint32_t r = 0; r < count; ++r) {
    ExtractKey(image, r);
    order_[r] = r;
  }
  // Tables are mostly stored in the order of their first key: no sort then.
  const auto before = [this](std::uint32_t a, std::uint32_t b) { return RecordBefore(a, b); };
  if (!std::is_sorted(order_.begin(), order_.end(), before)) std::sort(order_.begin(), order_.end(), before);
  built_ = true;
}

void TTableIndex::Add(const TTableImage& image, std::uint32_t record) {
  // The record must be new, with the highest number so far, and already be in the image. Its keys
  // are stored before the search, which compares them.
  numbers_.resize((static_cast<std::size_t>(record) + 1) * fields_.size());
  texts_.resize((static_cast<std::size_t>(record) + 1) * textParts_);
  ExtractKey(image, record);
  auto at = std::upper_bound(order_.begin(), order_.end(), record,
                             [this](std::uint32_t a, std::uint32_t b) { return RecordBefore(a, b); });
  order_.insert(at, record);
}

void TTableIndex::Update(const TTableImage& image, std::uint32_t record) {
  // The order matters: the record is found by its old keys, which ExtractKey then overwrites.
  // Extracting first would leave order_ unsorted around the record and the search could miss it.
  order_.erase(order_.begin() + PositionOf(record));
  ExtractKey(image, record);
  auto at = std::upper_bound(order_.begin(), order_.end(), record,
                             [this](std::uint32_t a, std::uint32_t b) { return RecordBefore(a, b); });
  order_.insert(at, record);
}

std::size_t TTableIndex::PositionOf(std::uint32_t record) const {
  auto at = std::lower_bound(order_.begin(), order_.end(), record,
                             [this](std::uint32_t a, std::uint32_t b) { return RecordBefore(a, b); });
  return static_cast<std::size_t>(at - order_.begin());
}

TTableIndex::Key TTableIndex::Prepare(const TTableImage& image, const TKeyValues& values,
                                      const std::string& path) const {
  // Fewer values than fields are allowed and make a key over the leading fields.
  if (values.size() > fields_.size())
    throw EDatabaseError("インデックス「" + name_ + "」のキーの値が多すぎます。\r\n\r\n" + path);
  Key key(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    const bool text = image.Fields[fields_[k]].DataType == TFieldType::ftString;
    if (values[k].IsText != text)
      throw EDatabaseError("フィールド「" + image.Fields[fields_[k]].Name + "」とキーの値の型が違います。\r\n\r\n" +
                           path);
    // Stored keys of a case-insensitive index are upper-cased, so the value must be too or it
    // would not match.
    if (text)
      key[k].Text = caseInsensitive_ ? text::UpperAscii(values[k].Text) : values[k].Text;
    else
      key[k].Number = std::isnan(values[k].Number) ? kEmptyNumber : values[k].Number;
  }
  return key;
}

// Compares only as many fields as the key has values, so 0 means the leading fields agree. An
// empty key equals every record.
int TTableIndex::CompareRecord(std::uint32_t record, const Key& key) const {
  for (std::size_t k = 0; k < key.size(); ++k) {
    int c = ComparePart(record, k, key[k]);
    if (c != 0) return c;
  }
  return 0;
}

// Counts the records below the key, and UpperBound those not above it; the rows between the two
// match. With (1,5), (2,3), (2,9), (3,1) and the key 2, they give 1 and 3. Both results may equal
// the record count, which is no valid position.
std::size_t TTableIndex::LowerBound(const Key& key) const {
  auto at = std::partition_point(order_.begin(), order_.end(),
                                 [&](std::uint32_t r) { return CompareRecord(r, key) < 0; });
  return static_cast<std::size_t>(at - order_.begin());
}

std::size_t TTableIndex::UpperBound(const Key& key) const {
  auto at = std::partition_point(order_.begin(), order_.end(),
                                 [&](std::uint32_t r) { return CompareRecord(r, key) <= 0; });
  return static_cast<std::size_t>(at - order_.begin());
}

}  // namespace vorn::platform::db
