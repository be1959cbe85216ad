// The printed formula list of one part: a head line per entry and its rows
// two to a line, 31 lines to a landscape page, every page a print job, the
// pages one print command.
#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "openings/formula/opt_cal_model.h"
#include "platform/gfx/pdf_notice_scope.h"
#include "platform/gfx/printer.h"

namespace vorn {

namespace gfx = platform::gfx;

namespace {

constexpr int kLinesPerPage = 31;
constexpr std::size_t kMaxPrintedEntries = 1001;

const char* const kPartTitles[8] = {"基礎", "基礎柱", "柱", "梁", "耐圧版", "スラブ", "壁", "階段"};

// Parts 1 to 8 have fixed names and 9 to 11 take theirs from ZatsuNames at part - 9; another
// number leaves just the suffix.
std::string PartTitle(std::int32_t part) {
  if (part >= 1 && part <= 8) return std::string(kPartTitles[part - 1]) + "<計算式>";
  if (part >= 9 && part <= 11) return ZatsuNames[part - 9].str() + "<計算式>";
  return "<計算式>";
}

// FloorNames is indexed by the floor number itself, without the - 1 the part titles need. A floor
// outside 1 ... kMaxFloors prints as nothing.
std::string FloorName(std::int32_t floor) {
  return floor >= 1 && floor <= kMaxFloors ? FloorNames[floor].str() : std::string();
}

// The page geometry in device units of the landscape page.
struct PageGeometry {
  int W, H, L, T, U17, U13, R, Bt;
};

// Frame, title of the part and the project name of one page.
void PrintPageFrame(gfx::TCanvas& c, const PageGeometry& g, std::int32_t part) {
  // Set again for every page, because each page is a job of its own; the rules and texts that
  // follow on the page draw with the same canvas.
  c.Font.SetSize(8);
  c.Pen.Width = 3;
  c.Brush.Style = gfx::bsClear;
  c.Rectangle(g.L, g.T, g.W - 1, g.Bt - 1);
  const std::string title = PartTitle(part);
  c.TextOut(g.L + 10, g.T - 100, title);
  c.TextOut(g.L + 10, g.Bt + 8, Bukken.Build.str());
  c.TextOut((g.W / 5) * 4, g.Bt + 8, title);
}

}  // namespace

void TOptCalModel::PrintPartFormulas(std::int32_t part) {
  CurPart = part;
  std::vector<const TOptRec*> entries;
  for (const auto& rec : OptList) {
    // Null entries are skipped and those past the limit dropped. The pointers refer to records
    // OptList owns, so the list must stay unchanged until printing ends.
    if (rec && entries.size() < kMaxPrintedEntries) entries.push_back(rec.get());
  }
  // An empty part leaves before the printer is touched, though CurPart already holds the new part.
  if (entries.empty()) return;

  // Results are computed on each entry in turn; the entry on screen comes back.
  const TOptRec shown = CurOpt;
  const std::int32_t shownGrid = CurGrid;

  gfx::TPrinter& printer = gfx::Printer();
  printer.SetOrientation(gfx::poLandscape);
  printer.Title = PartTitle(part);
  PageGeometry g{};
  g.W = printer.PageWidth();
  g.H = printer.PageHeight();
  g.L = 200;
  g.T = g.H * 25 / 200;
  g.U17 = (g.W - 200) / 17;
  g.U13 = (g.W - 200) / 13;
  g.R = (g.H - g.T) / 32;
  g.Bt = g.H - g.R;

  // One print command: a job a page, one wait for a silent print server in
  // all and one message at the end.
  gfx::RunPrintCommand([&] {
    printer.BeginDoc();
    PrintPageFrame(printer.Canvas(), g, part);
    int n = 0;
    // n counts lines over the whole list and is not reset per page; the remainder gives the place
    // on the page, so n = 31 is back at T.
    auto top = [&]() { return (n % kLinesPerPage) * g.R + g.T; };
    // A new page (and job) only when there is a line to print on it.
    auto beginLine = [&]() {
      // The n > 0 test keeps the first line on the page already begun. Call this once per value of
      // n: a second call at a multiple of 31 would start another page.
      if (n % kLinesPerPage == 0 && n > 0) {
        printer.EndDoc();
        printer.BeginDoc();
        PrintPageFrame(printer.Canvas(), g, part);
      }
    };
    auto text = [&](int x, int y, const std::string& s) { printer.Canvas().TextOut(x, y + g.T / 20, s); };
    auto rule = [&](int x1, int y1, int x2, int y2) {
      printer.Canvas().MoveTo(x1, y1);
      printer.Canvas().LineTo(x2, y2);
    };

    for (std::size_t e = 0; e < entries.size(); ++e) {
      const TOptRec& rec = *entries[e];
      // RowResultNumber works on the model's current state, so the entry, its A, B, C and, in each
      // section, CurGrid must be set before a result is asked for.
      CurOpt = rec;
      SetFormulaVariables(rec);

      beginLine();
      int y = top();
      rule(g.L, y + g.R, g.W - 1, y + g.R);
      rule(g.L, y + g.R - g.T / 75, g.W - 1, y + g.R - g.T / 75);
      rule(g.L, y + g.T / 75, g.W - 1, y + g.T / 75);
      // The blank fifth text leaves its column free for the floor range before it, which may run
      // wide. The number counts printed entries, so null ones leave no gap.
      const std::string head[13] = {
          "No  " + std::to_string(e + 1),
          " " + rec.Name.str(),
          "×" + std::to_string(rec.Multiplier),
          FloorName(rec.FloorFrom) + " ～ " + FloorName(rec.FloorTo),
          "",
          "A= " + Num_Str3(rec.A),
          "B= " + Num_Str3(rec.B),
          "C= " + Num_Str3(rec.C),
          "定着 " + std::to_string(rec.AnchorFactor) + "d",
          "継手 " + std::to_string(rec.LapFactor) + "d",
          "余長 " + std::to_string(rec.ExtraFactor) + "d",
          "圧接 " + BarNameOf(rec.WeldThreshold, 0) + "～",
          rec.Memo.str()};
      for (int i = 0; i < 13; ++i) {
        if (!head[i].empty()) text(i * g.U17 + g.L + 10, y, head[i]);
      }
      ++n;

      // One section of rows: printed rows two to a line.
      auto section = [&](int grid, int rows, const std::string& label) {
        CurGrid = grid;
        // h is the half of the line the next row goes to: 0 left, 1 right.
        int h = 0;
        bool first = true;
        for (int row = 0; row < rows; ++row) {
          const ShortString<25>* formula = FormulaField(rec, grid, row);
          const ShortString<15>* multiplier = MultiplierField(rec, grid, row);
          // Rows lacking a formula or multiplier take no space: if only rows 0, 2 and 5 are
          // filled, they print left, right, and left on the next line.
          if (!formula || !multiplier || formula->empty() || multiplier->empty()) continue;
          if (h == 0) beginLine();
          y = top();
          if (first) {
            printer.Canvas().TextOut(g.L + 10, y, label);
            first = false;
          }
          // The right half is shifted six columns, so its column 1 is column 7, just past the
          // middle rule. Column 0 is used by the section label alone.
          auto x = [&](int c) { return g.L + (6 * h + c) * g.U13 + 10; };
          const std::string result =
              Num_Str3(RowResultNumber(formula->str(), multiplier->str(), row, false));
          if (grid == kGridRebar) {
            const TOptRebarRow& r = rec.RebarRows[row];
            text(x(1), y, BarNameOf(r.Bar, 0));
            text(x(1) + g.U13 / 3, y, r.Formula.str());
            text(x(3) + g.U13 / 3, y,
                 "定" + std::to_string(r.AnchorCount) + "継" + std::to_string(r.LapCount) + "余" +
                     std::to_string(r.ExtraCount));
            text(x(6), y, r.Memo.str());
          } else if (grid == kGridConcrete || grid == kGridFormwork) {
            const TOptConcreteRow& r = grid == kGridConcrete ? rec.ConcreteRows[row] : rec.FormworkRows[row];
            std::string kind;
            // Kind 0 prints as "*" for concrete only; for formwork it falls through to "( 0 )". A
            // kind outside 1 ... 100, or one whose name is blank, also shows its number.
            if (grid == kGridConcrete && r.Kind == 0) {
              kind = "*";
            } else {
              if (r.Kind >= 1 && r.Kind <= 100) {
                kind = grid == kGridConcrete ? ShiyoTypeCopy.ConTypeNames[r.Kind - 1].str()
                                             : KataNames[r.Kind - 1].str();
              }
              if (kind.empty()) kind = "( " + std::to_string(r.Kind) + " )";
            }
            text(x(1), y, kind);
            text(x(2), y, r.Formula.str());
            text(x(6), y, r.Memo.str());
          } else {
            text(x(2), y, formula->str());
          }
          text(x(4), y, " × " + multiplier->str());
          text(x(5), y, " ＝ " + result);
          // The left row draws the rules for the whole line, so a line with one row is still
          // complete; n moves on only after the right row.
          if (h == 0) {
            rule(g.L, y + g.R, g.W - 1, y + g.R);
            rule(g.L + g.U13, y, g.L + g.U13, y + g.R);
            rule(g.L + 7 * g.U13, y, g.L + 7 * g.U13, y + g.R);
            if (IsEarthGrid(grid)) rule(g.L + 13 * g.U13, y, g.L + 13 * g.U13, y + g.R);
            h = 1;
          } else {
            h = 0;
            ++n;
          }
        }
        // Closes a half-filled line, so three rows use two lines and the next section starts on
        // the left. A section without rows uses none.
        if (h == 1) ++n;
      };
      section(kGridConcrete, kOptConcreteRows, "コンクリート");
      section(kGridFormwork, kOptFormworkRows, "型枠");
      section(kGridRebar, kOptRebarRows, "鉄筋");
      // Slot order differs from grid order: slots 1 to 5 are grids 4, 7, 6, 5 and 11.
      for (int slot = 1; slot <= kOptEarthSlots; ++slot) {
        std::int32_t item = rec.SlotItems[slot - 1];
        // A slot with no item stored is labelled with the item of its own number.
        if (item == 0) item = slot;
        const std::string label = item >= 1 && item <= kChgBuzaiItems ? ChgBuzaiItems[item - 1] : std::string();
        section(GridOfSlot(slot), kOptEarthRows, label);
      }
    }
    printer.EndDoc();
  });

  // Formula1 still holds the last printed entry's A, B and C, so the variables are set again once
  // CurOpt is back.
  CurOpt = shown;
  CurGrid = shownGrid;
  SetFormulaVariables(CurOpt);
}

}  // namespace vorn
