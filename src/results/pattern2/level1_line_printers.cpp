/*
 * Draws the concrete, formwork and rebar lines of one level-1 block in their column groups, and
 * counts beforehand the page rows a line takes. Concrete and formwork share one path steered by a
 * TGroup: the text is split into parts, the parts become size rows, and the quantities are
 * evaluated beside them. Rebar lines have their own path, with two rows for a wall line that
 * carries a deduction. The block holds the shared state: grid, long texts, row counters that the
 * page loop clears before each line, and running totals kept as text. Counted and drawn rows must
 * agree, because the page loop fits lines by the count.
 */
#include "results/pattern2/level1_line_printers.h"

#include <stdexcept>

#include "app/formula.h"
#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_workspace.h"
#include "results/pattern2/level1_long_texts.h"
#include "results/pattern2/pattern2_frame.h"
#include "results/totals/total_text.h"

namespace vorn {

namespace {

// Column numbers are indexes for Grid.EdgeX and match the vertical rules drawn by
// TDetailPrinter::Frame; moving one here without the other puts text across a rule.
constexpr int kConKindCol = 3, kConSizeCol = 4, kConPlacesCol = 10, kConQtyCol = 11;
constexpr int kKataKindCol = 13, kKataSizeCol = 14, kKataPlacesCol = 20, kKataQtyCol = 21;
constexpr int kShapeCol = 23, kSizeCol = 25, kFormulaCol = 26, kLengthCol = 32, kBarsCol = 34, kPlacesCol = 35,
              kMetresCol = 36, kWeldCol = 38, kLastCol = 40;

// The columns of a concrete or formwork line; each cell ends at the rule
// where the next one begins, the quantity's two columns later.
struct TGroup {
  int KindCol, SizeCol, PlacesCol, QtyCol;
  // Chooses the long text (KataDetail or ConDetail), the item code of additional lines (202 or
  // 102), and the row counter and total that are added to.
  bool Formwork;
};
constexpr TGroup kConcrete{kConKindCol, kConSizeCol, kConPlacesCol, kConQtyCol, false};
constexpr TGroup kFormwork{kKataKindCol, kKataSizeCol, kKataPlacesCol, kKataQtyCol, true};

int X(const TLevel1Block& b, int c) { return b.Grid.EdgeX(c) + MemoMarginUnit / 60; }
int Y0(const TLevel1Block& b, int row) { return b.Grid.EdgeY(row) + b.Grid.T / 12; }

// The rule at the left edge of column `end` (the frame after the last column).
int Right(const TLevel1Block& b, int end) { return end >= kLastCol ? b.Grid.W : b.Grid.EdgeX(end); }

// The text of a cell from x to the rule of column `end`, kept inside it.
void Text(const TLevel1Block& b, int x, int end, int y, const std::string& s, int size) {
  Pattern2CellText(b.Canvas, x, y, Right(b, end), s, size);
}

// A text of one page row (a kind, a bar shape, an opening's name, a
// formula): whole on its row, on two half rows where one line at a legible
// size does not hold it.
void RowText(const TLevel1Block& b, int x, int end, int row, const std::string& s, int size) {
  Pattern2RowText(b.Canvas, b.Grid, x, b.Grid.EdgeY(row), Right(b, end), s, size);
}

// A formula written out on a page row, in the size its length asks for.
void Formula(const TLevel1Block& b, int x, int end, int row, const std::string& text) {
  // The size is asked for the converted text, not the stored one, so that it suits what is really
  // drawn.
  const std::string printed = FormulaPrintText(text);
  RowText(b, x, end, row, printed, FormulaPrintSize(printed));
}

// A formula at y, a half row of its own (a footing's slope).
void FormulaAt(const TLevel1Block& b, int x, int end, int y, const std::string& text) {
  const std::string printed = FormulaPrintText(text);
  Text(b, x, end, y, printed, FormulaPrintSize(printed));
}

// Two halves of a part broken at its first "c": the first on the row, five
// blanks and the second a half row lower, both at size 8.
void Halves(const TLevel1Block& b, int x, int end, int row, const std::string& first, const std::string& second) {
  const int y = Y0(b, row);
  Text(b, x, end, y, FormulaPrintText(first), 8);
  Text(b, x, end, y + b.Grid.RH / 2, "     " + FormulaPrintText(second), 8);
  b.Canvas.Font.SetSize(10);
}

// The "c" itself goes to neither half: "2.00c+3.00" gives "2.00" and "+3.00". Without a "c" the
// whole part is the first half and the second is empty; a later "c" stays in the second half.
std::pair<std::string, std::string> AtBreak(const std::string& part) {
  const std::size_t c = part.find('c');
  if (c == std::string::npos) return {part, ""};
  return {part.substr(0, c), part.substr(c + 1)};
}

// A whole number of a quantity text, refused with the line named.
std::int32_t WholeNumber(const TLevel1Block& b, const TLevel1Rec& rec, const std::string& text, std::int32_t empty) {
  // A missing factor is not an error: the caller chooses what it counts as, 0 for a quantity's
  // places and 1 for a rebar line without a third factor.
  if (text.empty()) return empty;
  std::int32_t v = 0;
  if (!TryTextToInt(text, v))
    throw TCalcError("計算書の印刷を中止しました。" + b.Where + " 部材「" + rec.Name1.str() + "」の数量「" +
                     rec.Quantity.str() + "」の「" + text + "」が整数ではありません。");
  return v;
}

// Text without a star comes back whole, so a quantity of one factor is itself read as the number
// of places.
std::string AfterStar(const std::string& text) {
  const std::size_t s = text.find('*');
  return s == std::string::npos ? text : text.substr(s + 1);
}

// The girder half-row rule of concrete p3 and p4.
void GirderHalfRow(const TLevel1Block& b, int x, int end, int row, std::string part) {
  // The leading minus is taken off first and put back on whatever is shown. For "-(1.00c+2.00)"
  // the halves are "(1.00" and "+2.00)"; their lone brackets are dropped, both have a value, and
  // the row shows "-(1.00" above "+2.00)".
  const bool negative = !part.empty() && part[0] == '-';
  if (negative) part.erase(0, 1);
  std::string first, second;
  const std::size_t c = part.find('c');
  if (c == std::string::npos) {
    second = part;
  } else {
    first = part.substr(0, c);
    second = part.substr(c + 1);
  }
  // Splitting at the "c" can leave a bracket without its partner. Each pass removes one bracket
  // while a half has only one kind; a half with both kinds, or with none, is left as it is.
  for (std::string* half : {&first, &second})
    for (int pass = 0; pass < 11; ++pass) {
      const bool open = half->find('(') != std::string::npos, close = half->find(')') != std::string::npos;
      if (open && !close) half->erase(half->find('('), 1);
      else if (close && !open) half->erase(half->find(')'), 1);
      else break;
    }
  const double a = EvalOrZero(first), v2 = EvalOrZero(second);
  if (a != 0 && v2 != 0) {
    Halves(b, x, end, row, "-(" + first, negative ? second + ")" : second);
    return;
  }
  std::string shown;
  // Only one half is worth showing, so it takes a single line with the sign applied. A minus
  // before a half that is itself negative cancels out: "-(0c-1.50)" shows "1.50".
  if (v2 == 0) shown = negative ? "-" + first : first;
  else if (negative) shown = !second.empty() && second[0] == '-' ? second.substr(1) : "-" + second;
  else shown = second;
  Formula(b, x, end, row, shown);
}

// Draws the size rows; returns how many rows were drawn (or would be, when draw is false).
int SizeRows(const TLevel1Block& b, const TGroup& grp, const TLongParts& p, bool useLong, int row, bool draw) {
  const int x = X(b, grp.SizeCol), end = grp.PlacesCol;
  const int rh = b.Grid.RH;
  if (draw) Formula(b, x, end, row, p.Main);
  // The main text takes a row even when nothing else follows. Below, each row is counted outside
  // the draw test, so that a dry run and a real one return the same number; keep it so when adding
  // a row.
  int rows = 1;
  if (!useLong) return rows;
  const int kind = b.RenderKind;
  // Reads rows at the moment of the call, so it gives the next free row; the count must go up only
  // after the row is drawn.
  auto at = [&] { return row + rows; };
  // A footing's slope is the one extra row: both halves of the break stand in the row under the
  // main text, half a row apart, and count as one.
  if (kind == 1) {
    if (!p.Parts.empty() && !p.Parts[0].empty()) {
      if (draw) {
        const auto [slope1, slope2] = AtBreak(p.Parts[0]);
        const int ys = b.Grid.EdgeY(row) + b.Grid.T / 60 + rh;
        FormulaAt(b, x, end, ys, slope1);
        FormulaAt(b, x, end, ys + rh / 2, slope2);
      }
      ++rows;
    }
    return rows;
  }
  // A girder's parts each take one full row, even when broken in two, since the halves share that
  // row. Empty parts take none. In concrete the third and fourth parts carry a sign and brackets
  // across the break and need GirderHalfRow.
  if (kind == 4) {
    for (std::size_t i = 0; i < p.Parts.size(); ++i) {
      const std::string& part = p.Parts[i];
      if (part.empty()) continue;
      if (draw) {
        if (!grp.Formwork && (i == 2 || i == 3)) {
          GirderHalfRow(b, x, end, at(), part);
        } else if (grp.Formwork && part.find('c') != std::string::npos) {
          const auto [first, second] = AtBreak(part);
          Halves(b, x, end, at(), first, second);
        } else {
          Formula(b, x, end, at(), part);
        }
      }
      ++rows;
    }
    return rows;
  }
  // A wall's rows come in a fixed order: the first part, one row for each opening, the parts from
  // index 2 on, then the extra text. Parts[1] gets no row of its own here.
  if (kind == 7) {
    auto partRow = [&](const std::string& part) {
      if (part.empty()) return;
      if (draw) {
        if (part.find('c') != std::string::npos) {
          const auto [first, second] = AtBreak(part);
          Halves(b, x, end, at(), first, second);
        } else {
          Formula(b, x, end, at(), part);
        }
      }
      ++rows;
    };
    if (!p.Parts.empty() && !p.Parts[0].empty()) {
      if (draw) Formula(b, x, end, at(), p.Parts[0]);
      ++rows;
    }
    // An opening is taken off the wall, so its formula gets a minus; its name goes in the kind
    // column, left of the size cells.
    for (const TOpeningPiece& piece : OpeningPieces(p.Openings)) {
      if (draw) {
        RowText(b, X(b, grp.KindCol), grp.SizeCol, at(), piece.Name.empty() ? "開口" : piece.Name, 6);
        Formula(b, x, end, at(), "-" + piece.Formula);
      }
      ++rows;
    }
    for (std::size_t i = 2; i < p.Parts.size(); ++i) partRow(p.Parts[i]);
    if (!p.Extra.empty()) {
      if (draw) {
        if (!grp.Formwork) {
          RowText(b, X(b, grp.KindCol), grp.SizeCol, at(), "1SL下", 6);
          if (p.Extra.find('c') == std::string::npos) {
            // The extra concrete text is printed with its own result, as "(3.00*0.50=1.50)"; a
            // text that cannot be evaluated shows the value 0 and does not stop the printing.
            TFormula f;
            f.SetText(p.Extra);
            Formula(b, x, end, at(), "(" + p.Extra + "=" + Num_Str2D(f.HasError() ? 0.0 : f.Value) + ")");
          }
        } else if (p.Extra.find('c') == std::string::npos) {
          const std::string printed = FormulaPrintText(p.Extra);
          RowText(b, x, end, at(), "開口部抱き型枠  " + printed, FormulaPrintSize(printed));
        } else {
          const auto [first, second] = AtBreak(p.Extra);
          Halves(b, x, end, at(), first, second);
        }
      }
      ++rows;
    }
  }
  // Kinds other than 1, 4 and 7 come here with the main row alone, even when the long text is in
  // use.
  return rows;
}

// The long text of the group, the use-long decision and the split.
TLongParts Split(const TLevel1Block& b, const TGroup& grp, const TLevel1Rec& rec, bool& useLong) {
  const std::string text = grp.Formwork ? b.Sub.KataDetail.str() : b.Sub.ConDetail.str();
  // The long text belongs to the block, not to a line, so additional lines (102, 202) keep to
  // their own quantity and formula.
  const bool additional = rec.ItemCode == (grp.Formwork ? 202 : 102);
  useLong = !additional && !text.empty() &&
            (grp.Formwork ? HasLongFormwork(text, b.RenderKind) : HasLongConcrete(text, b.RenderKind));
  // Without the long text, the line's quantity and formula are joined by "?" into one source for
  // the same splitter.
  const std::string source = useLong ? text : rec.Quantity.str() + "?" + rec.FormulaText.str();
  return grp.Formwork ? SplitLongFormwork(useLong, source, b.RenderKind)
                      : SplitLongConcrete(useLong, source, b.RenderKind);
}

// A footing's formwork text begins with a bracketed group: it is replaced by
// its value once, while the text still begins with "(".
void FoldFootingBracket(TLevel1Block& b) {
  // "(1.00+2.00)*4" becomes "3.00*4". The result no longer begins with a bracket, so the next
  // formwork line of the block leaves it alone; a text with no ")" is not touched.
  std::string text = b.Sub.KataDetail.str();
  if (text.empty() || text[0] != '(') return;
  const std::size_t close = text.find(')', 1);
  if (close == std::string::npos) return;
  const double value = EvalOrZero(text.substr(1, close - 1));
  // A report text: the value in place of its bracket, cut to the field;
  // nothing reads a value back from it.
  b.Sub.KataDetail.AssignCut(Num_Str2D(value) + text.substr(close + 1));
}

// Adds the rows drawn to the group's counter and each printed quantity to the block's total. Only
// the size rows are counted; the quantities are written beside them from the same first row.
void PrintQuantityLine(TLevel1Block& b, const TGroup& grp, const TLevel1Rec& rec, int row) {
  std::string kind = rec.Name2.str();
  const std::string name1 = rec.Name1.str();
  if (name1.find("打増控除") != std::string::npos || name1.find("梁側面打増分") != std::string::npos) kind = "梁打増";
  RowText(b, X(b, grp.KindCol), grp.SizeCol, row, kind, 6);
  b.Canvas.Font.SetSize(10);
  // Must come before Split, which reads KataDetail. The test is on MemberKind, the real kind,
  // while the layout follows RenderKind, which can be 7 for a misc member named like a wall.
  if (grp.Formwork && b.MemberKind == 1) FoldFootingBracket(b);
  bool useLong = false;
  const TLongParts parts = Split(b, grp, rec, useLong);
  (grp.Formwork ? b.KataRows : b.ConRows) += SizeRows(b, grp, parts, useLong, row, true);

  // The places are the last of two or three factors: "4.50*2*3" gives "2*3" and then "3".
  std::string rest = AfterStar(rec.Quantity.str());
  if (rest.find('*') != std::string::npos) rest = AfterStar(rest);
  // Each identical member folded into this block adds one place: 1 place with 3 duplicates prints
  // 4.
  const std::int32_t places = WholeNumber(b, rec, rest, 0) + b.Duplicates;
  const std::string placesText = PadLeft(std::to_string(places), 3);
  std::string& total = grp.Formwork ? b.BlockKataTotal : b.BlockConTotal;
  int k = 0;
  for (const std::string& entry : QuantityEntries(parts, b.RenderKind, grp.Formwork)) {
    if (entry.empty()) continue;
    const int y = Y0(b, row) + k * b.Grid.RH;
    Text(b, X(b, grp.PlacesCol), grp.QtyCol, y, placesText, 9);
    // The value is brought to its two printed decimals before it is multiplied, and the total adds
    // up the printed products, so the page can be checked by hand: 1.234 at 3 places gives 1.23
    // and 3.69, not 3.70.
    const double v = CellValue(Num_Str2D(EvalOrZero(WithoutBreaks(entry))));
    const std::string q = Num_Str2D(places * v);
    Text(b, X(b, grp.QtyCol), grp.QtyCol + 2, y, PadLeft(q, 7), 9);
    total = Num_Str2D(static_cast<double>(CellValue(total) + CellValue(q)));
    // Skipped entries do not advance k, so the quantities stand on consecutive rows without gaps.
    ++k;
  }
  b.Canvas.Font.SetSize(10);
}

// Runs the same split and row logic as printing with drawing off; the row number 0 is then unused,
// and the block's counters and totals stay as they are.
int QuantityRowsNeeded(const TLevel1Block& b, const TGroup& grp, const TLevel1Rec& rec) {
  bool useLong = false;
  const TLongParts parts = Split(b, grp, rec, useLong);
  return SizeRows(b, grp, parts, useLong, 0, false);
}

// A wall line drawn as its gross term and its deducted term.
bool DeductionLayout(const TLevel1Block& b, const TLevel1Rec& rec) {
  // Decides between one and two rows for a rebar line. RebarRowsNeeded and PrintRebarLine both ask
  // here, which keeps the count and the drawing in step. Lines with the four names below stay on
  // one row even with a minus in the formula.
  if (b.RenderKind != 7 || rec.ItemCode != 2101) return false;
  if (rec.FormulaText.str().find('-') == std::string::npos) return false;
  for (const char* n : {"ｽﾘｯﾄ/横筋控除", "ｽﾘｯﾄ/縦筋控除", "縦筋開口控除", "横筋開口控除"})
    if (rec.Name2 == n) return false;
  return true;
}

}  // namespace

void PrintConcreteLine(TLevel1Block& block, const TLevel1Rec& rec, int pageRow) {
  PrintQuantityLine(block, kConcrete, rec, pageRow);
}

void PrintFormworkLine(TLevel1Block& block, const TLevel1Rec& rec, int pageRow) {
  PrintQuantityLine(block, kFormwork, rec, pageRow);
}

int ConcreteRowsNeeded(const TLevel1Block& block, const TLevel1Rec& rec) {
  return QuantityRowsNeeded(block, kConcrete, rec);
}

int FormworkRowsNeeded(const TLevel1Block& block, const TLevel1Rec& rec) {
  return QuantityRowsNeeded(block, kFormwork, rec);
}

int RebarRowsNeeded(const TLevel1Block& block, const TLevel1Rec& rec) { return DeductionLayout(block, rec) ? 2 : 1; }

// Reads length, bars and places out of the quantity text, prints them, and adds the line's weight
// to BlockReBarKg. The places must be known before the weight, metres and welds, which are all
// multiplied by them.
void PrintRebarLine(TLevel1Block& b, const TLevel1Rec& rec, int row) {
  const bool deduction = DeductionLayout(b, rec);
  const int y0 = Y0(b, row);
  const int rh = b.Grid.RH;
  const std::string formula = rec.FormulaText.str();
  const std::size_t minus = formula.find('-');
  // Cut at the first minus, which stays with the second term: "3.00*2-0.90*2" gives "3.00*2" and
  // "-0.90*2". The deducted value is therefore negative and is added, not subtracted, further
  // down.
  const std::string gross = deduction ? formula.substr(0, minus) : "";
  const std::string deducted = deduction ? formula.substr(minus) : "";

  // Shape.
  const std::string shape = rec.Name2.str();
  const std::size_t slash = shape.find('/');
  std::string upper = slash == std::string::npos ? shape : shape.substr(0, slash);
  std::string lower = slash == std::string::npos ? "" : shape.substr(slash + 1);
  // A shape with a slash is written as two half rows, the lower one pushed right by padding. A
  // lone "/" has nothing to split and is printed as it stands.
  if (slash != std::string::npos && (!upper.empty() || !lower.empty())) {
    if (b.MemberKind == 6) {
      if (lower == "片ア") lower = "片アンカ";
      else if (lower == "両ア") lower = "両アンカ";
      else if (lower == "ア") lower = "アンカ";
    }
    const int yu = b.Grid.EdgeY(row) + b.Grid.T / 50;
    Text(b, X(b, kShapeCol), kSizeCol, yu, upper, 6);
    Text(b, X(b, kShapeCol), kSizeCol, yu + rh / 2, PadLeft(lower, 13), 6);
  } else {
    RowText(b, X(b, kShapeCol), kSizeCol, row, shape, 6);
    if (deduction) RowText(b, X(b, kShapeCol), kSizeCol, row + 1, "(開口控除)", 6);
  }
  // Size.
  Text(b, X(b, kSizeCol), kFormulaCol, y0, rec.Name3.str(), 10);
  if (deduction) Text(b, X(b, kSizeCol), kFormulaCol, y0 + rh, rec.Name3.str(), 10);
  // Length.
  const std::string quantity = rec.Quantity.str();
  const std::size_t star = quantity.find('*');
  // The first character is not part of the length. With x for that character, "x4.50*12*2" gives
  // length "4.50", bars "12" and places "2"; a text of one character or none gives an empty
  // length.
  const std::string length = quantity.size() > 1 ? quantity.substr(1, star == std::string::npos ? std::string::npos : star - 1) : "";
  // Both terms are rounded as printed, so weight and metres follow from the lengths the reader
  // sees.
  const double grossValue = deduction ? CellValue(Num_Str2D(EvalOrZero(gross))) : 0;
  const double deductedValue = deduction ? CellValue(Num_Str2D(EvalOrZero(deducted))) : 0;
  if (deduction) {
    Text(b, X(b, kLengthCol), kBarsCol, y0, PadLeft(Num_Str2D(grossValue), 7), 10);
    Text(b, X(b, kLengthCol), kBarsCol, y0 + rh, PadLeft(Num_Str2D(deductedValue), 7), 10);
  } else {
    Text(b, X(b, kLengthCol), kBarsCol, y0, PadLeft(length, 7), 10);
  }
  // Bars and places.
  const std::string rest = star == std::string::npos ? "" : quantity.substr(star + 1);
  const std::size_t star2 = rest.find('*');
  const bool threeFactors = star2 != std::string::npos;
  std::int32_t places = 0;
  std::string bars;
  // In a wall's 2101 line with two factors, the second is the number of places and the bars cell
  // stays blank: "x4.50*12" means 12 places. Otherwise the second factor is the bars, and the
  // places are the third factor, or 1 without one.
  if (threeFactors || b.RenderKind != 7 || rec.ItemCode == 2102) {
    bars = threeFactors ? rest.substr(0, star2) : rest;
    // Called only to refuse a bar count that is not a whole number; the text itself is what gets
    // printed and evaluated.
    WholeNumber(b, rec, bars, 0);
    Text(b, X(b, kBarsCol), kPlacesCol, y0, PadLeft(bars, 3), 10);
    places = WholeNumber(b, rec, threeFactors ? rest.substr(star2 + 1) : "", 1) + b.Duplicates;
    Text(b, X(b, kPlacesCol), kMetresCol, y0, PadLeft(std::to_string(places), 3), 10);
  } else {
    places = WholeNumber(b, rec, rest, 0) + b.Duplicates;
    Text(b, X(b, kPlacesCol), kMetresCol, y0, PadLeft(std::to_string(places), 3), 10);
    if (deduction) Text(b, X(b, kPlacesCol), kMetresCol, y0 + rh, PadLeft(std::to_string(places), 3), 10);
  }
  // Weight.
  const std::string metreTerm = threeFactors ? length + "*" + bars : length;
  const double m = CellValue(Num_Str2D(EvalOrZero(metreTerm)));
  for (int i = 1; i <= kBarRowCount; ++i) {
    // The weight is looked up by the bar's name in Name3; a name that is not in the table adds
    // nothing to the block's weight, but its metres are still printed.
    if (BarNameOf(i, 0) != rec.Name3.str()) continue;
    const double w = BarWeights[i];
    double kg = static_cast<double>(CellValue(b.BlockReBarKg));
    // The running weight is read back from its text and stored again with each line. With terms
    // 6.00 and -1.80 at 2 places, the weight is that of 12.00 - 3.60 = 8.40 metres.
    kg += deduction ? places * grossValue * w + places * deductedValue * w : places * m * w;
    b.BlockReBarKg = Num_Str2D(kg);
  }
  // Metres.
  if (deduction) {
    const std::string p = std::to_string(places);
    Text(b, X(b, kMetresCol), kWeldCol, y0, PadLeft(Num_Str2D(EvalOrZero(Num_Str2D(grossValue) + "*" + p)), 7), 10);
    Text(b, X(b, kMetresCol), kWeldCol, y0 + rh,
         PadLeft(Num_Str2D(EvalOrZero(Num_Str2D(deductedValue) + "*" + p)), 7), 10);
  } else {
    Text(b, X(b, kMetresCol), kWeldCol, y0, PadLeft(Num_Str2D(places * m), 7), 10);
  }
  // Formula.
  b.Canvas.Font.SetSize(9);
  if (deduction) {
    Formula(b, X(b, kFormulaCol), kLengthCol, row, gross);
    Formula(b, X(b, kFormulaCol), kLengthCol, row + 1, deducted);
  } else {
    Formula(b, X(b, kFormulaCol), kLengthCol, row, formula);
  }
  // Welds of every place.
  const std::string welds = rec.Remark.str();
  // Zero welds leave the cell blank. Otherwise the number is for one place and is multiplied by
  // all of them, folded members included: 1.5 at 4 places prints 6.0.
  if (!welds.empty() && welds != "0.0" && welds != "0.00" && welds != "0")
    Text(b, X(b, kWeldCol), kLastCol, y0, PadLeft(Num_Str1(static_cast<float>(CellValue(welds) * places)), 6), 9);
  b.Canvas.Font.SetSize(10);
  // Must equal what RebarRowsNeeded returns for the same line, since the page loop moves down by
  // this counter.
  b.ReBarRows += deduction ? 2 : 1;
}

}  // namespace vorn
