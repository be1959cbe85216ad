#include "results/pages/rebar_sheet.h"

#include <algorithm>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_workspace.h"

namespace vorn::rebar {

std::string QuantityCell(long double v, bool ton) {
  // Only an exact zero is blank; a tiny nonzero value still gets a text.
  if (v == 0) return "";
  return PadLeft(ton ? Num_StrGrouped(v / 1000, 3) : Num_StrGrouped(v, 2), 12);
}

std::string CountCell(long double v) {
  if (v == 0) return "";
  std::string t = Num_StrGrouped(v, 1);
  // With one decimal, ".0" can only stand at the end: 12.0 becomes "12" while 12.5 stays.
  const std::size_t at = t.find(".0");
  if (at != std::string::npos) t.resize(at);
  return PadLeft(t, 12);
}

std::string PercentCell(long double v, long double denominator) {
  // Avoids a division by zero; the five blanks are not an empty text, so Value still draws them.
  if (denominator == 0) return PadLeft("", 5);
  return PadLeft(Num_Str1(static_cast<float>(v / denominator * 100)), 5);
}

bool TonDisplay() {
  const TCalcWorkspace& ws = CalcWork();
  return ws.IsKgOutput == 1 && ws.IsTonOutput == 1;
}

std::string RebarTotalLabel() {
  const TCalcWorkspace& ws = CalcWork();
  return std::string("鉄筋計") + (ws.IsKgOutput != 1 ? "(ｍ)" : ws.IsTonOutput == 1 ? "(t)" : "(Kg)");
}

std::vector<int> Chunk(const std::vector<int>& columns, int e, int size) {
  // With 23 columns and size 10, chunk 1 takes indexes 10 to 19, chunk 2 takes 20 to 22 and chunk
  // 3 is empty.
  const std::size_t from = static_cast<std::size_t>(e) * size;
  if (from >= columns.size()) return {};
  return std::vector<int>(columns.begin() + from, columns.begin() + std::min(columns.size(), from + size));
}

void TRebarSheet::Rules(int top, int last, const std::vector<int>& shortRows) {
  for (int line = 0; line <= 22; line += 2) ReportLine(c_, g_.EdgeX(line), g_.EdgeY(top), g_.EdgeX(line), g_.EdgeY(last + 1));
  ReportLine(c_, g_.EdgeX(24), g_.EdgeY(top + 1), g_.EdgeX(24), g_.EdgeY(last + 1));
  ReportLine(c_, g_.EdgeX(25), g_.EdgeY(top), g_.EdgeX(25), g_.EdgeY(last + 1));
  for (int r = top; r <= last + 1; ++r) {
    const bool shortRule = std::find(shortRows.begin(), shortRows.end(), r) != shortRows.end();
    ReportLine(c_, g_.EdgeX(0), g_.EdgeY(r), g_.EdgeX(shortRule ? 24 : 25), g_.EdgeY(r));
  }
}

void TRebarSheet::Label(int row, const std::string& text, int size) {
  ReportText(c_, g_.InsetX(0), Y(row), text, size);
}

void TRebarSheet::Value(int row, int line, const std::string& text) {
  if (text.empty()) return;
  ReportText(c_, g_.InsetX(line), Y(row), text, 8);
}

void TRebarSheet::RebarHead(int top, const std::vector<int>& barRows) {
  ReportText(c_, g_.InsetX(0), Y(top), "鉄   筋", 9);
  for (std::size_t j = 0; j < barRows.size(); ++j) {
    const int line = 2 + 2 * static_cast<int>(j);
    ReportText(c_, g_.InsetX(line), Y(top), PadLeft(BarKikaku[barRows[j]].view(), 8), 9);
    ReportText(c_, g_.InsetX(line), Y(top + 1), PadLeft(BarNameOf(barRows[j], 0), 7), 9);
  }
  ReportText(c_, g_.InsetX(22), Y(top + 1), TonDisplay() ? "   Ton計" : "   Kg計", 9);
  ReportText(c_, g_.InsetX(24), Y(top + 1), " ％", 9);
}

void TRebarSheet::WeldHead(int top, const std::vector<int>& weldItems) {
  const TCalcWorkspace& ws = CalcWork();
  ReportText(c_, g_.InsetX(0), Y(top), "圧   接", 9);
  for (std::size_t j = 0; j < weldItems.size(); ++j) {
    const int line = 2 + 2 * static_cast<int>(j);
    const std::string name = ws.GasNames[weldItems[j]].str();
    // A name with a slash gets no grade; other names take that of the first bar row of the same
    // name, or none.
    if (name.find('/') == std::string::npos) {
      for (int k = 1; k <= 100; ++k)
        if (BarNameOf(k, 0) == name) {
          ReportText(c_, g_.InsetX(line), Y(top), PadLeft(BarKikaku[k].view(), 8), 9);
          break;
        }
    }
    ReportText(c_, g_.InsetX(line), Y(top + 1), PadLeft(name, 7), 9);
  }
  ReportText(c_, g_.InsetX(22), Y(top + 1), "   計", 9);
  ReportText(c_, g_.InsetX(24), Y(top + 1), " ％", 9);
}

}  // namespace vorn::rebar
