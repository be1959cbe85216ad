/*
 * Lays out a member-list page in device pixels and draws what its tables share. MemberPageGrid
 * derives one set of measures from the page size, and the drawing functions place their lines and
 * texts by it, so the two agree. PageText writes at a given size, while CellText fits the text to
 * its cell. The other functions turn stored values into cell texts, with a substitute where a
 * value is zero or has no name.
 */
#include "lists/print/member_page_grid.h"

#include "app/number_format.h"
#include "app/program_tables.h"
#include "platform/gfx/text_fit.h"

namespace vorn {

namespace gfx = platform::gfx;

TMemberPageGrid MemberPageGrid(const TPlanPrintDevice& page, int x0, int columns) {
  TMemberPageGrid g;
  g.W = page.PageWidth();
  g.H = page.PageHeight();
  g.x0 = x0;
  g.N = columns;
  g.m = g.W * 89 / 1000;
  g.T = g.H * 25 / 200;
  g.B = (g.W - x0) / columns;
  // The height below T is cut into 32 parts: 31 rows and one left under the table. H 3200 gives T
  // 400, R 87 and Y1 3113; row 30 starts at 3010 and so is 103 high, taking the 16 pixels the
  // division drops.
  g.R = (g.H - g.T) / 32;
  g.Y1 = g.H - g.R;
  return g;
}

void DrawMemberOutline(gfx::TCanvas& c, const TMemberPageGrid& g, int penWidth) {
  c.Pen.Width = penWidth;
  c.Pen.Style = gfx::psSolid;
  c.Brush.Style = gfx::bsClear;
  c.Rectangle(g.x0, g.T, g.W, g.Y1);
}

void DrawMemberFrame(gfx::TCanvas& c, const TMemberPageGrid& g, int penWidth) {
  DrawMemberOutline(c, g, penWidth);
  for (int k = 1; k <= kMemberPageRows - 1; ++k) DrawRowLine(c, g, k);
}

void DrawRowLine(gfx::TCanvas& c, const TMemberPageGrid& g, int k) {
  c.MoveTo(g.x0, g.T + k * g.R);
  c.LineTo(g.W, g.T + k * g.R);
}

void DrawColumnLine(gfx::TCanvas& c, const TMemberPageGrid& g, int x, int top) {
  c.MoveTo(x, top);
  c.LineTo(x, g.Y1 - 1);
}

void DrawMemberTitles(gfx::TCanvas& c, const TMemberPageGrid& g, const std::string& title,
                      const std::string& footerTitle) {
  PageText(c, g.x0 + g.m / 60, g.T - g.T / 6, title);
  PageText(c, g.x0 + g.m / 60, g.Y1 + g.T / 75, Bukken.Build.str());
  PageText(c, (g.W / 5) * 4, g.Y1 + g.T / 75, footerTitle);
}

void PageText(gfx::TCanvas& c, int x, int y, const std::string& text, int points) {
  c.Font.SetSize(points);
  c.Brush.Style = gfx::bsClear;
  c.TextOut(x, y, text);
}

void CellText(gfx::TCanvas& c, const TMemberPageGrid& g, int x, int y, const std::string& text, int right,
              int points) {
  const std::string fitted = gfx::FitTextToWidth(c, text, right - g.m / 120 - x, points);
  c.Brush.Style = gfx::bsClear;
  c.TextOut(x, y, fitted);
}

std::string EntryNumberText(std::int32_t index) { return PadLeft(std::to_string(index + 1), 4); }

std::string ValueFieldText(std::string_view text) {
  // Just this exact text is replaced; a typed "0" stays "0".
  return PadLeft(text == "0.000" ? std::string_view("...") : text, 8);
}

std::string ValueText(float value) { return ValueFieldText(Num_Str3(value)); }

std::string BlankValueText() { return PadLeft("*", 8); }

std::string MarkText(std::uint8_t flag) { return flag != 0 ? "○" : "  "; }

std::string FormworkNameText(std::int32_t kind) {
  // A damaged file may hold any number: such a kind prints as unset.
  if (kind < 0 || kind > 99) return std::string();
  return KataNames[kind].str();
}

std::string ConcreteNameText(const std::vector<std::string>& names, std::int32_t kind,
                             const std::string& unset) {
  // Kind 0 has to be caught here, as it would index names[-1]. With three names, kinds 1 to 3 are
  // found and 4 gives `unset`.
  if (kind < 1 || static_cast<std::size_t>(kind) > names.size()) return unset;
  return names[static_cast<std::size_t>(kind) - 1];
}

}  // namespace vorn
