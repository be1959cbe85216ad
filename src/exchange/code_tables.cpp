/*
 * Holds the exchange site's fixed lists and derives padded names, list items and sort keys from
 * them. The member list writes ProTech and PrefectureOfId texts into its lines and later searches
 * those lines for CareerKeys and PrefectureKeys, so the texts and the keys must keep matching byte
 * for byte. The tables are function-local statics, built on the first call and returned by
 * reference.
 */
#include "exchange/code_tables.h"

#include <utility>

namespace vorn::exchange {

namespace {

// The longest names, such as 現場支援(労務), fill exactly 14 bytes at two bytes per full-width
// character. A longer name would not be cut and would break the common width.
constexpr std::size_t kProTechBytes = 14;

const std::vector<std::string>& TypeNames() {
  static const std::vector<std::string> names = {
      "総合建設", "土木", "建築", "測量", "設計", "構造計算", "CAD", "積算",
      "鉄筋", "型枠", "仮設", "電気設備", "管工事", "内外装", "解体", "産業廃棄物",
      "運搬", "現場管理", "現場支援(労務)", "現場支援(事務)", "資材(鋼材)", "資材(型枠)",
      "資材(ｺﾝｸﾘｰﾄ)", "資材(内外装)", "ﾘｰｽ/ﾚﾝﾀﾙ", "物品販売", "ｺﾝﾋﾟｭｰﾀ(ﾊｰﾄﾞ)",
      "ｺﾝﾋﾟｭｰﾀ(ｿﾌﾄ)", "その他"};
  return names;
}

}  // namespace

// The blanks also keep the career keys apart: a bare 型枠 would be found inside 資材(型枠), but 型枠
// followed by blanks is not.
std::string ProTech(int code) {
  if (code < 0 || code >= kTypeCodeCount) return {};
  std::string name = TypeNames()[static_cast<std::size_t>(code)];
  if (name.size() < kProTechBytes) name.append(kProTechBytes - name.size(), ' ');
  return name;
}

std::string TypeCodeItem(int code) {
  if (code < 0 || code >= kTypeCodeCount) return {};
  // Code 7 gives "07". ReadResume takes a career from the first two characters of its field, so
  // the leading zero matters, and codes must stay below 100.
  const char digits[3] = {static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10), 0};
  return std::string(digits) + ": " + TypeNames()[static_cast<std::size_t>(code)];
}

// The item at index i belongs to code i, so a list position can serve as the code.
std::vector<std::string> TypeCodeItems() {
  std::vector<std::string> items;
  for (int code = 0; code < kTypeCodeCount; ++code) items.push_back(TypeCodeItem(code));
  return items;
}

// PrefectureKeys keeps this order, which therefore decides how the member list's prefecture groups
// follow each other.
const std::vector<std::string>& PrefectureOrder() {
  static const std::vector<std::string> order = {
      "北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県", "東京都",
      "神奈川県", "埼玉県", "千葉県", "茨城県", "栃木県", "群馬県", "山梨県", "新潟県",
      "長野県", "富山県", "石川県", "福井県", "愛知県", "岐阜県", "静岡県", "三重県",
      "大阪府", "兵庫県", "京都府", "滋賀県", "奈良県", "和歌山県", "鳥取県", "島根県",
      "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県", "高知県", "福岡県",
      "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
  return order;
}

// The digit in a block code equals the row's index. The first area names the whole region and its
// prefectures follow; the 北海道 row continues with districts instead.
const std::vector<RegionSite>& RegionSites() {
  static const std::vector<RegionSite> sites = {
      {"Orvex（九州・沖縄）", "B00",
       {"九州・沖縄", "福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"}},
      {"Orvex（中国）", "B01", {"中国", "鳥取県", "島根県", "岡山県", "広島県", "山口県"}},
      {"Orvex（四国）", "B02", {"四国", "徳島県", "香川県", "愛媛県", "高知県"}},
      {"Orvex（近畿）", "B03", {"近畿", "大阪府", "兵庫県", "京都府", "滋賀県", "奈良県", "和歌山県"}},
      {"Orvex（東海）", "B04", {"東海", "愛知県", "岐阜県", "静岡県", "三重県"}},
      {"Orvex（北信越）", "B05", {"北信越", "新潟県", "長野県", "富山県", "石川県", "福井県"}},
      {"Orvex（関東）", "B06",
       {"関東", "東京都", "神奈川県", "埼玉県", "千葉県", "茨城県", "栃木県", "群馬県", "山梨県"}},
      {"Orvex（東北）", "B07", {"東北", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県"}},
      {"Orvex（北海道）", "B08", {"北海道", "道北", "道東", "道央", "道南"}},
  };
  return sites;
}

// Four-character names are shortened here (神奈川, 和歌山, 鹿児島), so every name found has three
// characters and the columns of a member line stay aligned.
std::string PrefectureOfId(std::string_view id) {
  // The test order of the codes; the last one found wins.
  static const std::vector<std::pair<std::string_view, std::string_view>> codes = {
      {"HK", "北海道"}, {"AM", "青森県"}, {"IT", "岩手県"}, {"MG", "宮城県"}, {"AT", "秋田県"},
      {"YG", "山形県"}, {"FS", "福島県"}, {"TK", "東京都"}, {"KN", "神奈川"}, {"ST", "埼玉県"},
      {"CB", "千葉県"}, {"IG", "茨城県"}, {"TG", "栃木県"}, {"GM", "群馬県"}, {"YN", "山梨県"},
      {"NG", "新潟県"}, {"NN", "長野県"}, {"TY", "富山県"}, {"IK", "石川県"}, {"FI", "福井県"},
      {"AC", "愛知県"}, {"GF", "岐阜県"}, {"SO", "静岡県"}, {"ME", "三重県"}, {"OS", "大阪府"},
      {"HG", "兵庫県"}, {"KT", "京都府"}, {"SI", "滋賀県"}, {"NR", "奈良県"}, {"WY", "和歌山"},
      {"TT", "鳥取県"}, {"SN", "島根県"}, {"OY", "岡山県"}, {"HS", "広島県"}, {"YK", "山口県"},
      {"TS", "徳島県"}, {"KR", "香川県"}, {"EH", "愛媛県"}, {"KC", "高知県"}, {"FO", "福岡県"},
      {"SA", "佐賀県"}, {"NS", "長崎県"}, {"KM", "熊本県"}, {"OI", "大分県"}, {"MZ", "宮崎県"},
      {"KG", "鹿児島"}, {"ON", "沖縄県"}};
  std::string name;
  // The place within the ID does not count, only the table order: "KNTK" matches TK first and KN
  // later, so it gives 神奈川.
  for (const auto& [code, prefecture] : codes) {
    if (id.find(code) != std::string_view::npos) name = std::string(prefecture);
  }
  return name;
}

// Two characters are four bytes. The key 神奈 is found in the shortened 神奈川 that PrefectureOfId
// writes, where the full 神奈川県 would not be.
const std::vector<std::string>& PrefectureKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    for (const std::string& name : PrefectureOrder()) {
      // Kyoto in full: its first two characters are the tail of 東京都.
      made.push_back(name == "京都府" ? name : name.substr(0, 4));
    }
    return made;
  }();
  return keys;
}

// Key i is ProTech(i) with its blanks, the same text MemberLine puts into a line.
const std::vector<std::string>& CareerKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> made;
    for (int code = 0; code < kTypeCodeCount; ++code) made.push_back(ProTech(code));
    return made;
  }();
  return keys;
}

}  // namespace vorn::exchange
