/*
 * Converts between the texts typed for a joint bar row and the values stored in it. Bar texts
 * become BarNames rows, formulas are tried out with their letters set to 1, and counts or pitches
 * are read by the row's Mode and DiaCount, which must therefore be set before ParseCountOrPitch.
 * That function changes the row only on success, while CountOrPitchText may reset Mode as it
 * formats. The standard record uses the same bar parser as typed text, so BarNames must be filled
 * before it is built.
 */
#include "spec/shiyo_joint_rules.h"

#include <cctype>
#include <cstring>

#include "app/bar_short_form.h"
#include "app/formula.h"
#include "app/input_checks.h"
#include "app/program_tables.h"
#include "app/typed_bar_name.h"
#include "app/typed_bar_value.h"

namespace vorn {

namespace {

TBarDesignation DesignationAsTyped(const std::string& text) {
  if (const std::int32_t whole = FindBarRow(text, true)) return {whole, 0};
  std::int32_t first = 0, last = 0;
  std::size_t firstPos = 0, lastPos = 0;
  int found = 0;
  for (std::int32_t k = 1; k <= 100; ++k) {
    if (BarNames[k].empty()) continue;
    const std::size_t pos = text.find(BarNames[k].view());
    if (pos == std::string::npos) continue;
    if (found == 0) {
      first = k;
      firstPos = pos;
    }
    last = k;
    lastPos = pos;
    ++found;
  }
  if (found == 0) return {};
  // The search runs in table order, so the positions restore the typed order: if D13 stands before
  // D16 in the table, "D16.D13" still gives (D16, D13).
  if (found >= 2) return firstPos <= lastPos ? TBarDesignation{first, last} : TBarDesignation{last, first};
  return {first, ShortFormSecondBar(text, first)};
}

}  // namespace

TBarDesignation ParseBarDesignation(const std::string& text) {
  for (const std::string& reading : TypedBarReadings(text)) {
    const TBarDesignation d = DesignationAsTyped(reading);
    if (d.First != 0) return d;
  }
  return {};
}

std::string CheckLengthFormula(const std::string& text, std::string& message) {
  message.clear();
  std::string computed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || std::strchr("()*+-./", c) != nullptr) {
      computed += c;
      continue;
    }
    if (c == '\0' || std::strchr("DHLdhl", c) == nullptr) {
      message = "使用できない文字が表記されています";
      return std::string();
    }
    const bool afterNumber = i > 0 && (std::isdigit(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '.');
    // "35d+D+H+0.15" is computed as "35*1+1+1+0.15". Only this trial text is changed; the caller
    // gets the typed one back.
    computed += afterNumber ? "*1" : "1";
  }
  TFormula formula;
  try {
    formula.SetText(computed);
  } catch (const TEEvaluateError&) {
    message = "ゼロによる除算はできません";
    return std::string();
  }
  if (formula.HasError()) {
    message = "式の表記が正しくありません";
    return std::string();
  }
  return text;
}

namespace {

// Puts in as many spaces as the mark has bytes, so the rest of the text keeps its position.
std::string Blanked(std::string text, const std::string& mark) {
  for (std::size_t p = text.find(mark); p != std::string::npos; p = text.find(mark, p))
    text.replace(p, mark.size(), std::string(mark.size(), ' '));
  return text;
}

}  // namespace

bool ParseCountOrPitch(TShiyoJointBarRow& row, const std::string& text) {
  const std::string typed = Blanked(text, row.Mode == 1 ? "@" : "本");
  // A row without a bar size holds no count or pitch: one typed there
  // would be gone without a word.
  if (row.DiaCount <= 0 && typed.find_first_not_of(' ') != std::string::npos) {
    ShowCheckMessage(kBarSizeFirstMessage);
    return false;
  }
  const std::optional<TBarValues> values = ReadBarValues(typed, row.Mode == 1, row.DiaCount);
  if (!values) return false;
  row.Value1 = values->Value1;
  // Two sizes share one pitch, so pitch mode has no second value to keep.
  row.Value2 = row.Mode == 1 ? 0 : values->Value2;
  return true;
}

std::string FormatCountOrPitch(std::uint8_t mode, std::int32_t sizes, std::int32_t value1, std::int32_t value2) {
  const std::string mark = mode == 1 ? "@" : "本";
  if (sizes <= 0) return mark;
  if (sizes >= 2 && mode == 0) return mark + std::to_string(value1) + "." + std::to_string(value2);
  return mark + std::to_string(value1);
}

std::string CountOrPitchText(TShiyoJointBarRow& row, bool rowA) {
  if (row.DiaCount <= 0) row.Mode = rowA ? 0 : 1;
  return FormatCountOrPitch(row.Mode, row.DiaCount, row.Value1, row.Value2);
}

namespace {

TShiyoJointBarRow JointRow(const char* bar, std::int32_t value, std::uint8_t mode, const char* formula) {
  TShiyoJointBarRow r{};
  r.Dia1 = ParseBarDesignation(bar).First;
  r.Value1 = value;
  r.DiaCount = 1;
  r.Mode = mode;
  r.LengthFormula = formula;
  return r;
}

}  // namespace

TShiyoFgHokyoRec StandardJointRecord() {
  TShiyoFgHokyoRec r{};
  r.Lower1 = 0.0f;
  r.Upper1 = 0.5f;
  r.Upper2 = 1.0f;
  r.VertA1 = JointRow("D13", 3, 0, "35d+D+H+0.15");
  r.VertA2 = JointRow("D13", 3, 0, "35d+D+H+0.15");
  r.VertB2 = JointRow("D10", 250, 1, "35d+D+35d");
  r.HorzC2 = JointRow("D10", 250, 1, "35d+L+35d");
  return r;
}

// A zeroed row is in count mode, so the B and C rows need pitch mode set explicitly.
TShiyoFgHokyoRec ClearedJointRecord() {
  TShiyoFgHokyoRec r{};
  r.VertB2.Mode = 1;
  r.HorzC2.Mode = 1;
  return r;
}

}  // namespace vorn
