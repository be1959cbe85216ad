/*
 * Checks and normalises what is typed into the specification grids, then stores it or refuses it
 * with messages. CheckShiyoCell takes the row's rule and bans from ShiyoRowCheck and its field
 * from ShiyoPageRowAt, runs the rule's check, then the bans and the length limit, and puts the
 * record back on a refusal. StoreCoefficientCell fills the grade and symbol tables from which
 * CheckLengthTerm resolves symbols in a length text. Number checks share IntMode and InputError:
 * the mode is set before CheckNumText, and the error must be read before the next number is
 * checked.
 */
#include "spec/shiyo_cell_rules.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <utility>

#include "app/input_checks.h"
#include "app/length_messages.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "platform/text/cp932.h"
#include "spec/shiyo_page_rows.h"
#include "spec/shiyo_page_view.h"

namespace vorn {

namespace {

using R = TShiyoCellRule;

TShiyoRowCheck C(R rule, unsigned bans = 0) { return TShiyoRowCheck{rule, bans}; }

bool In(int row, int from, int to) { return row >= from && row <= to; }

// The letters a length text may hold once count tokens and symbols are replaced. No page lists a
// capital M, so 0.15m passes and 0.15M does not. Single rows narrow the set further through their
// bans.
const char* PageLetters(int page) {
  switch (page) {
    case kShiyoPageF: return "DHdhm";
    case kShiyoPageFC: return "Ddm";
    case kShiyoPageR:
    case kShiyoPageS:
    case kShiyoPageD: return "DGHdghm";
    case kShiyoPageFG:
    case kShiyoPageG: return "CDGHWcdghmw";
    case kShiyoPageC: return "DGdgm";
    default: return "CDGWcdgmw";
  }
}

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Matches both cases, so a ban on G also refuses 2g. The first hit ends the scan, giving one
// message.
std::string Ban(const std::string& text, std::vector<std::string>& messages, char upper, const char* message) {
  for (char c : text) {
    if (c == upper || c == std::tolower(static_cast<unsigned char>(upper))) {
      messages.push_back(message);
      return std::string();
    }
  }
  return text;
}

// The grade row (0 ... 29) of the coefficient table named `gradeName`; -1 when none.
int GradeRowOf(const TShiyoData& data, int spec, const std::string& gradeName) {
  // Unnamed rows are skipped, so an empty heading yields -1 instead of matching an unused row. Of
  // duplicate names the lowest row wins.
  for (int g = 0; g < kShiyoGradeRows; ++g) {
    if (!data.SymbolGrades[spec][g].empty() && data.SymbolGrades[spec][g].view() == gradeName) return g;
  }
  return -1;
}

void StoreText(TShiyoCell& cell, int page, int offset, const std::string& text) {
  PageText(cell, page, offset) = text;
}

}  // namespace

// A row that no range covers ends at None, and CheckShiyoCell then echoes its text without storing
// it. The row numbers must stay in step with ShiyoPageRowAt, which supplies the field for the same
// row.
TShiyoRowCheck ShiyoRowCheck(int page, int row) {
  if (row == 0) return C(R::GradeName);
  if (row == 1) return C(R::Weld);
  switch (page) {
    case kShiyoPageF:
      if (In(row, 2, 3)) return C(R::Length, kBanN | kBanH);
      if (In(row, 4, 7)) return C(R::Metres);
      if (In(row, 8, 13)) return C(R::Length);
      if (In(row, 14, 19)) return C(R::Flag);
      break;
    case kShiyoPageFC:
      if (In(row, 2, 3)) return C(R::Length, kBanN | kBanG);
      if (row == 4) return C(R::Metres);
      if (In(row, 6, 7)) return C(R::Length, kBanG);
      if (In(row, 8, 9)) return C(R::Flag);
      break;
    case kShiyoPageR:
    case kShiyoPageS:
    case kShiyoPageD:
      if (row == 2) return C(R::Length, kBanN | kBanG | (page == kShiyoPageD ? 0u : kBanH));
      if (In(row, 4, 11)) return C(R::Length);
      if (In(row, 12, 14)) return C(R::Length, kBanG);
      break;
    case kShiyoPageFG:
    case kShiyoPageG:
      if (In(row, 2, 4)) return C(R::Length, kBanN | kBanW | kBanC);
      // On kShiyoPageG these two rows match no range and end at None.
      if (In(row, 5, 6) && page == kShiyoPageFG) return C(R::Metres);
      if (In(row, 8, 17)) return C(R::Length, kBanW);
      if (In(row, 18, 27)) return C(R::Length, kBanW | kBanC);
      if (In(row, 28, 29)) return C(R::Length, kBanC);
      if (In(row, 30, 32)) return C(R::Length, kBanW);
      if (In(row, 33, 38)) return C(R::Range, kBanN | kBanW | kBanC);
      if (In(row, 39, 48)) return C(R::Flag);
      break;
    case kShiyoPageC:
      if (In(row, 2, 3)) return C(R::Length, kBanN | kBanG);
      if (In(row, 4, 5)) return C(R::Extension, kBanN);
      if (In(row, 7, 8)) return C(R::Length, kBanG);
      if (In(row, 9, 10)) return C(R::Flag);
      if (In(row, 11, 12)) return C(R::Length);
      break;
    case kShiyoPageW:
      if (In(row, 2, 5)) return C(R::Length, kBanN | kBanG | kBanC);
      if (In(row, 6, 7)) return C(R::Metres);
      if (In(row, 9, 10) || In(row, 13, 14)) return C(R::Length, kBanC);
      if (In(row, 11, 12) || In(row, 15, 16) || In(row, 19, 25) || row == 28 || row == 31)
        return C(R::Length, kBanG | kBanC);
      if (In(row, 17, 18)) return C(R::Length, kBanG);
      if (row == 26 || row == 29) return C(R::UBarSize);
      if (row == 27 || row == 30) return C(R::UBarPitch);
      break;
    default:
      break;
  }
  return C(R::None);
}

std::string RejectCountTokens(const std::string& text, std::vector<std::string>& messages) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == 'N' && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      messages.push_back("この欄では箇所指定は使用できません。");
      return std::string();
    }
  }
  return text;
}

std::string RejectSymbolW(const std::string& t, std::vector<std::string>& m) { return Ban(t, m, 'W', "この欄ではWは使用できません。"); }
std::string RejectSymbolG(const std::string& t, std::vector<std::string>& m) { return Ban(t, m, 'G', "この欄ではGは使用できません。"); }
std::string RejectSymbolH(const std::string& t, std::vector<std::string>& m) { return Ban(t, m, 'H', "この欄ではHは使用できません。"); }
std::string RejectSymbolC(const std::string& t, std::vector<std::string>& m) { return Ban(t, m, 'C', "この欄ではCは使用できません。"); }

// The failure mark 9999 could also be a typed number. CheckLengthTerm keeps the two apart by
// adding d to a bare number before it calls.
std::string CheckTermDigits(const std::string& text) {
  // Each run of digits and points is a number of its own: "0.15m+0.1m" is
  // two good terms, "1.2.3m" one bad one.
  std::string run;
  // Closes the current run and clears it for the next number. An empty run is good, so
  // neighbouring letters and operators pass.
  auto good = [&]() {
    if (run.empty()) return true;
    IntMode = run.find('.') == std::string::npos ? 1 : 0;
    std::string t = run;
    CheckNumText(t);
    run.clear();
    return InputError == 0;
  };
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      run += c;
    } else if (!good()) {
      return "9999";
    }
  }
  return good() ? text : std::string("9999");
}

// Checks the copy in work, where count tokens and symbols are replaced by values, but normally
// returns the typed text, so the record keeps the names. A failure returns 0 together with a
// message.
std::string CheckLengthTerm(const TShiyoData& data, int page, int spec, const std::string& gradeName,
                            const std::string& text, std::vector<std::string>& messages) {
  std::string result = text;
  std::string work = text;
  for (int k = 0; k <= 9; ++k) {
    const std::string token = "N" + std::to_string(k);
    const std::size_t p = work.find(token);
    if (p == std::string::npos) continue;
    // Positions in work and text agree because a token and its replacement 0d are both two
    // characters long. In 2*N1 the star is at 1 and the token at 2, so star + 1 == p; in N1*2 they
    // are at 2 and 0, so star == p + 2.
    const std::size_t star = text.find('*');
    if (star != std::string::npos && (star + 1 == p || star == p + 2)) {
      messages.push_back(token + "は倍数できません。");
      return "0";
    }
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos && (slash + 1 == p || slash == p + 2)) {
      messages.push_back(token + "は除算できません。");
      return "0";
    }
    work.replace(p, 2, "0d");
  }
  const int gradeRow = GradeRowOf(data, spec, gradeName);
  // Each pass replaces one occurrence. The bound also ends the loop when a value contains a symbol
  // itself.
  for (int pass = 0; pass < 10; ++pass) {
    int best = -1;
    std::string bestSymbol;
    for (int s = 0; s < kShiyoSymbolCount; ++s) {
      const std::string symbol = Trim(data.Symbols[spec][s].str());
      if (symbol.empty() || work.find(symbol) == std::string::npos) continue;
      // The longest match goes first: with L1 = 40 and L10 = 30, replacing L1 first would turn L10
      // into 400. Equal lengths keep the lower index.
      if (symbol.size() > bestSymbol.size()) {
        best = s;
        bestSymbol = symbol;
      }
    }
    // Without a known grade there is no value to read, so symbols stay in work and must pass the
    // letter check as they are.
    if (best < 0 || gradeRow < 0) break;
    work.replace(work.find(bestSymbol), bestSymbol.size(), data.SymbolValues[spec][best][gradeRow].str());
  }
  const std::string letters = PageLetters(page);
  for (std::size_t i = 0; i < work.size(); ++i) {
    const char c = work[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || std::strchr("#&*+-./", c) != nullptr) continue;
    if (static_cast<unsigned char>(c) < 0x80 && c != '\0' && letters.find(c) != std::string::npos) continue;
    const std::size_t n = platform::text::CharLength(work, i);
    messages.push_back(work.substr(i, n) + "は使用できません\r\n例　40d  0.15m");
    return "0";
  }
  // A number without a unit gets d, so 40 is returned as 40d. Here the result comes from work, so
  // a symbol that alone resolves to 40 is also returned as 40d, not by its name.
  if (work.find_first_not_of("0123456789.") == std::string::npos && !work.empty()) {
    work += "d";
    result = work;
  }
  if (CheckTermDigits(work) == "9999") {
    messages.push_back("入力が不適切です");
    return "0";
  }
  return result;
}

// A failed check returns 0, which can also be typed, so the caller tells them apart by the
// InputError this call leaves behind.
float CheckMetreValue(const std::string& text) {
  IntMode = 0;
  std::string t = text;
  CheckNumText(t);
  if (InputError != 0) return 0.0f;
  long double v = 0;
  TryTextToFloat(text, v);
  return static_cast<float>(v);
}

std::string CheckExtensionTerm(const std::string& text, std::vector<std::string>& messages) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || std::strchr("+-./CGHcdghm", c) != nullptr) continue;
    messages.push_back(text.substr(i, platform::text::CharLength(text, i)) + "は使用できません\r\n例　H/2   2m");
    return "0.00m";
  }
  // A text with H stays as typed, such as H/2. Otherwise a missing m is added at the end, so 2
  // becomes 2m.
  if (text.find_first_of("Hh") != std::string::npos) return text;
  if (text.find('m') == std::string::npos) return text + "m";
  return text;
}

std::string CheckTopBarRange(const std::string& text, std::vector<std::string>& messages) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || std::strchr("&*+-./DLdlm", c) != nullptr) continue;
    messages.push_back(text.substr(i, platform::text::CharLength(text, i)) + "は使用できません\r\n例　L/4+D");
    return std::string();
  }
  return text;
}

std::int32_t CheckWeldFromCell(const std::string& text) { return TypedBarRow(text); }

namespace {

// What 圧接(D)以上 takes as no bar: what it shows for none, or the "D" of a
// field without a bar.
bool IsNoWeldText(const std::string& text) { return IsNoBarText(text) || text == "なし"; }

// The U-bar sizes by their names ("13.10" as D13.D10); "*" and an empty
// text stand; nullopt when the first size names no bar.
std::optional<std::string> UBarSize(const std::string& text) {
  // 13.10 splits at the point into 13 and 10, each looked up by TypedBarRow. Without a point the
  // second part is empty, b is 0 and the first name stands alone.
  if (text == "*") return text;
  const std::size_t point = text.find('.');
  const std::string first = Trim(text.substr(0, point));
  const std::string second = point == std::string::npos ? std::string() : Trim(text.substr(point + 1));
  if (first.empty() && second.empty()) return std::string();
  const std::int32_t a = TypedBarRow(first);
  if (a == 0) return std::nullopt;
  const std::int32_t b = second.empty() ? 0 : TypedBarRow(second);
  return b == 0 ? BarNames[a].str() : BarNames[a].str() + "." + BarNames[b].str();
}

}  // namespace

TShiyoCellResult CheckShiyoCell(TShiyoData& data, int page, int row, int gradeColumn, int spec, int subPage,
                                bool topBarView, const std::string& gradeName, const std::string& text) {
  TShiyoCellResult r;
  if (gradeColumn == 0 && row == 0) {
    r.Messages.push_back("この欄には入力できません。この列の入力は規格が設定されていない場合に適用されます。");
    r.CellText = "規格なし";
    r.Refused = true;
    return r;
  }
  const TShiyoRowCheck check = ShiyoRowCheck(page, row);
  const TShiyoPageRow* def = ShiyoPageRowAt(page, row);
  // Past this test def is non-null for rows above 0. Row 0 may have none, so the code below tests
  // def or row before using it.
  if (check.Rule == R::None || (row > 0 && def == nullptr)) {
    r.CellText = text;
    return r;
  }
  // Rows marked FromColumn1 share the record of grade column 1, whichever column was typed into.
  TShiyoCell& cell = data.Cell(def && def->FromColumn1 ? 1 : gradeColumn, spec, subPage);
  int offset = row == 0 ? 0 : def->Offset;
  if (def && def->Anchorage && topBarView) offset += kTopBarOffset;
  // Points into the live record. The Weld and Metres cases write through it before the refusal is
  // decided, which is why the copy below is needed.
  std::uint8_t* field = PageRecordBytes(cell, page) + offset;
  // A refused text stores nothing: the record is put back as it was.
  const TShiyoCell kept = cell;

  std::string result;
  bool isText = true;
  switch (check.Rule) {
    case R::GradeName: result = text; break;
    case R::Weld: {
      std::int32_t slot = CheckWeldFromCell(text);
      // Slot 0 means both no bar and not found, so only a text that says no bar may give 0 without
      // a message.
      if (slot == 0 && !IsNoWeldText(text)) r.Messages.push_back(kBarNotRegistered);
      std::memcpy(field, &slot, sizeof slot);
      result = slot > 0 ? BarNames[slot].str() : std::string("なし");
      isText = false;
      break;
    }
    case R::Length: result = CheckLengthTerm(data, page, spec, gradeName, text, r.Messages); break;
    case R::Metres: {
      const float v = CheckMetreValue(text);
      r.Refused = InputError != 0;  // told by the numeric check
      std::memcpy(field, &v, sizeof v);
      result = Num_Str2(v);
      isText = false;
      break;
    }
    case R::Extension: result = CheckExtensionTerm(text, r.Messages); break;
    case R::Range: result = CheckTopBarRange(text, r.Messages); break;
    case R::Flag:
      isText = false;
      // An emptied cell reads as 無; a typo never turns the flag stored (a
      // 1) into a 0: it is refused, and the cell shows the flag again.
      if (!text.empty() && !IsZeroOrOneText(text)) {
        r.Messages.push_back(kZeroOrOneMessage);
        break;
      }
      *field = text == "1" ? 1 : 0;
      result = text == "1" ? "1" : "0";
      break;
    case R::UBarSize: {
      const std::optional<std::string> size = UBarSize(text);
      if (!size) r.Messages.push_back(kBarNotRegistered);
      result = size.value_or(std::string());
      break;
    }
    case R::UBarPitch:
      if (text == "*") {
        result = text;
      } else {
        result = CheckLengthTerm(data, page, spec, gradeName, text, r.Messages);
        // The pitch is kept without its unit: 200 comes back as 200d and is cut to 200.
        result = result.substr(0, result.find('d'));
      }
      break;
    case R::None: break;
  }
  // The bans look at the result, where symbols may still stand by name: in a row that bans G,
  // G1+5d is refused even if G1 has a value. The first ban that hits empties the result, which
  // skips the rest.
  if (isText && r.Messages.empty()) {
    if (check.Bans & kBanN) result = RejectCountTokens(result, r.Messages);
    if (!result.empty() && (check.Bans & kBanW)) result = RejectSymbolW(result, r.Messages);
    if (!result.empty() && (check.Bans & kBanG)) result = RejectSymbolG(result, r.Messages);
    if (!result.empty() && (check.Bans & kBanH)) result = RejectSymbolH(result, r.Messages);
    if (!result.empty() && (check.Bans & kBanC)) result = RejectSymbolC(result, r.Messages);
  }
  // Measured after normalising, because an added d or m may be the byte that no longer fits.
  if (result.size() > TShiyoText::kCapacity) r.Messages.push_back(ByteLengthMessage(TShiyoText::kCapacity));
  r.Refused = r.Refused || !r.Messages.empty();
  if (r.Refused) {
    // Restoring comes first, because the text shown is read back from the record.
    cell = kept;
    r.CellText = row == 0 ? PageText(cell, page, 0).str() : ShiyoFieldText(cell, page, *def, offset);
    return r;
  }
  // Numbers and flags were already written through field; only texts are still to be stored.
  if (isText) StoreText(cell, page, offset, result);
  r.CellText = result;
  return r;
}

// Row 0 and column 0 hold the names, so table indexes are one lower: the value at column 2, row 3
// is SymbolValues[spec][1][2]. The characters of a value are not checked here; CheckLengthTerm
// judges them once they are substituted.
TShiyoCellResult StoreCoefficientCell(TShiyoData& data, int spec, int col, int row, const std::string& text) {
  TShiyoCellResult r;
  const std::string t = Trim(text);
  if (col == 0 && row == 0) {
    r.CellText = "規格↓記号→";
    return r;
  }
  // A refused text stores nothing: the cell shows what its field keeps. A
  // text longer than its field is refused too, rather than cut.
  auto refuse = [&r](std::string message, std::string kept) {
    r.Messages.push_back(std::move(message));
    r.Refused = true;
    r.CellText = std::move(kept);
    return r;
  };
  auto take = [&r, &t](auto& field) {
    field = t;
    r.CellText = field.str();
    return r;
  };
  if (col == 0) {
    if (row < 1 || row > kShiyoGradeRows) {
      r.CellText = t;
      return r;
    }
    TShiyoGradeText& grade = data.SymbolGrades[spec][row - 1];
    if (t.size() > grade.kCapacity) return refuse(NameLengthMessage(grade.kCapacity), grade.str());
    return take(grade);
  }
  if (col < 1 || col > 9) return r;
  platform::text::ShortString<5>& symbol = data.Symbols[spec][col - 1];
  if (row == 0) {
    std::string lower = t;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // CheckLengthTerm replaces a symbol wherever it occurs, so a symbol named d would rewrite the
    // unit in 40d. An empty text passes and clears the symbol.
    if (lower.size() == 1 && std::strchr("gdcwhlab", lower[0]) != nullptr)
      return refuse(t + "は単独では使用できません" + t + "1," + t + "2はＯＫ", symbol.str());
    if (t.size() > symbol.kCapacity) return refuse(ByteLengthMessage(symbol.kCapacity), symbol.str());
    return take(symbol);
  }
  if (row < 1 || row > kShiyoGradeRows) return r;
  TShiyoGradeText& value = data.SymbolValues[spec][col - 1][row - 1];
  // A value is looked up by its grade and symbol names, so it needs both before it can be used.
  if (data.SymbolGrades[spec][row - 1].empty() || symbol.empty())
    return refuse("規格・記号が登録されていない欄には入力できません。", value.str());
  if (t.size() > value.kCapacity) return refuse(ByteLengthMessage(value.kCapacity), value.str());
  return take(value);
}

}  // namespace vorn
