/*
 * Runs the three additional-part grids over the ten lines of the entry being edited. A key in a
 * cell editor reaches AddCellKeyDown, which checks the text, stores it in the working record,
 * shows it in the grid and has CalcAddResult work out the line again from the grid's texts, so a
 * cell must be set before its line is calculated. AddLinesOf picks the record by ListKind, and
 * what goes through it does nothing on a page without an additional part. EditCol and EditRow are
 * shared program-wide: StoreAddCell takes its column from EditCol, and MoveAddCursor hands a
 * column to EditAddCell through it.
 */
#include "lists/add_parts.h"

#include <string>

#include "app/bar_diameter.h"
#include "app/formula.h"
#include "app/formula_groups.h"
#include "app/formula_letters.h"
#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/term_pieces.h"
#include "app/typed_bar_name.h"
#include "lists/add_part_quantity.h"
#include "lists/bar_cell_input.h"
#include "lists/cell_editor_placement.h"
#include "lists/grid_cursor.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using platform::text::ShortString;

// Key codes of the editors.
constexpr int kKeyEnter = 13;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;

constexpr std::int32_t kAddRows = 10;
constexpr std::int32_t kResultCol = 4;
constexpr std::int32_t kMemoCol = 5;
constexpr const char* kNoResult = "##.##";

// The fields of one grid's lines, whichever order the record keeps them in.
struct TAddLines {
  // Each pointer addresses the first element of an array inside the working record, so writing
  // through it changes the record itself. An index must stay below kAddRows.
  ShortString<25>* formula = nullptr;
  ShortString<15>* times = nullptr;
  ShortString<12>* memo = nullptr;
  float* result = nullptr;
  std::int32_t* kind = nullptr;  // concrete and formwork; the rebar grid's diameter is BarDia
};

template <class P>
TAddLines LinesOf(P& p, std::int32_t grid) {
  // Works on whichever record type has these member names. A grid number other than concrete or
  // formwork is taken as rebar.
  switch (grid) {
    case kAddGridConcrete: return {p.ConFormula, p.ConTimes, p.ConMemo, p.ConResult, p.ConKindNo};
    case kAddGridFormwork: return {p.FormFormula, p.FormTimes, p.FormMemo, p.FormResult, p.FormKindNo};
    default: return {p.BarFormula, p.BarCount, p.BarMemo, p.BarResult, p.BarDia};
  }
}

// The additional part of the page's working record; none on the void page.
bool AddLinesOf(TMemberLists& m, std::int32_t grid, TAddLines& out) {
  switch (m.ListKind) {
    case kListFooting: out = LinesOf(m.FootingBuf.AddPart, grid); return true;
    case kListColumn: out = LinesOf(m.ColumnBuf.AddPart, grid); return true;
    case kListGirder: out = LinesOf(m.GirderBuf.AddPart, grid); return true;
    case kListRPlate: out = LinesOf(m.RPlateBuf.AddPart, grid); return true;
    case kListSlab: out = LinesOf(m.SlabBuf.AddPart, grid); return true;
    case kListWall: out = LinesOf(m.WallBuf.AddPart, grid); return true;
    case kListPedestal: out = LinesOf(m.PedestalBuf.AddPart, grid); return true;
    default: return false;
  }
}

std::int32_t* BarDiaOf(TMemberLists& m, std::int32_t line) {
  TAddLines rebar;
  // In the rebar grid `kind` is BarDia, so the element returned is the stored diameter. Callers
  // must test for null, which stands for a line outside 0..9 or a page without an additional part.
  if (!AddLinesOf(m, kAddGridRebar, rebar) || line < 0 || line >= kAddRows) return nullptr;
  return &rebar.kind[line];
}

bool IsDimensionLetter(char c) {
  // D is left out in both cases: a small d is the bar diameter term of the rebar grid, which has a
  // value and is replaced before the calculation.
  switch (c) {
    case 'A': case 'B': case 'C': case 'E': case 'F': case 'G': case 'H': case 'L': case 'S': case 'W':
    case 'a': case 'b': case 'c': case 'e': case 'f': case 'g': case 'h': case 'l': case 's': case 'w':
      return true;
    default: return false;
  }
}

bool IsCutChar(char c) {
  switch (c) {
    case '(': case ')': case '*': case '+': case '-': case '/': case '{': case '}': return true;
    default: return false;
  }
}

// The upper-case letters a page's formulas may use.
std::string_view PageLetters(std::int32_t kind) {
  switch (kind) {
    case kListFooting: return "ABC";
    case kListColumn:
    case kListPedestal: return "ABCEFGL";
    case kListGirder: return "ABEFL";
    case kListRPlate:
    case kListSlab: return "ALS";
    case kListWall: return "AHW";
    default: return "";
  }
}

bool LetterAllowed(std::int32_t kind, std::int32_t grid, char c) {
  // The small d depends on the grid alone, not on the page. Other letters are compared in upper
  // case, so on the wall page "h" passes as H, while "D" is in no page's set and is refused.
  if (c == 'd') return grid == kAddGridRebar;
  const std::string_view letters = PageLetters(kind);
  const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return letters.find(upper) != std::string_view::npos;
}

// The kind typed in column 1 of the concrete or formwork grid: 1..count, else "*".
std::string KindText(const std::string& text, std::int32_t count) {
  std::int32_t value = 0;
  // With a count of 2, "2" stays "2" while "3", "0" and "abc" become "*". A count of 0 turns every
  // number into "*".
  if (TryTextToInt(text, value) && value >= 1 && value <= count) return std::to_string(value);
  return "*";
}

}  // namespace

bool HasDimensionLetter(std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    // The second byte of a double-byte character can have the code of an ASCII letter, so both
    // bytes are passed over together.
    if (platform::text::IsLeadByte(c)) {
      ++k;
      continue;
    }
    if (IsDimensionLetter(static_cast<char>(c))) return true;
  }
  return false;
}

std::string ReplaceSingleByte(std::string text, char from, const std::string& to) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    // A lead byte that ends the text has no partner and is handled as an ordinary byte. Only the
    // source text is scanned, so a `from` inside `to` is not replaced again.
    if (platform::text::IsLeadByte(c) && k + 1 < text.size()) {
      out += text.substr(k, 2);
      ++k;
    } else if (text[k] == from) {
      out += to;
    } else {
      out += text[k];
    }
  }
  return out;
}

const char* AddGridName(std::int32_t grid) {
  return grid == kAddGridConcrete ? "sgrAddC" : grid == kAddGridFormwork ? "sgrAddK" : "sgrAddT";
}

const char* AddEditName(std::int32_t grid) {
  return grid == kAddGridConcrete ? "edAdd1" : grid == kAddGridFormwork ? "edAdd2" : "edAdd3";
}

void ShowAddRow(TMemberLists& m, TListView& view, std::int32_t line) {
  // The line must lie in 0..9, since the arrays below are indexed without a test.
  const std::int32_t row = line + 1;
  for (std::int32_t g = kAddGridConcrete; g <= kAddGridRebar; ++g) {
    TAddLines l;
    if (!AddLinesOf(m, g, l)) return;
    const char* grid = AddGridName(g);
    if (g == kAddGridRebar)
      view.SetCell(grid, 1, row, BarNameOf(l.kind[line], 0));
    else
      view.SetCell(grid, 1, row, l.kind[line] == 0 ? "*" : std::to_string(l.kind[line]));
    view.SetCell(grid, 2, row, l.formula[line].str());
    view.SetCell(grid, 3, row, l.times[line].str());
    view.SetCell(grid, kMemoCol, row, l.memo[line].str());
    // Comes last because it reads the formula and the multiplier back from the cells just set.
    CalcAddResult(m, view, g, line);
  }
}

void ShowAddParts(TMemberLists& m, TListView& view) {
  // The probe only tells whether the page has an additional part; without one the view is not
  // touched.
  TAddLines probe;
  if (!AddLinesOf(m, kAddGridConcrete, probe)) return;
  for (std::int32_t line = 0; line < kAddRows; ++line) ShowAddRow(m, view, line);
  view.ShowAddEditMode();
}

std::int32_t AddRebarDiaMm(const TMemberLists& m, std::int32_t line) {
  // The cast only lets the shared lookup be used; the record is read here and not changed.
  std::int32_t* dia = BarDiaOf(const_cast<TMemberLists&>(m), line);
  // The calculation's reading of the bar's name, so "40d" previews its figure.
  return dia == nullptr ? 0 : BarDia_Number(*dia);
}

void CalcAddResult(TMemberLists& m, TListView& view, std::int32_t grid, std::int32_t line) {
  TAddLines l;
  if (!AddLinesOf(m, grid, l) || line < 0 || line >= kAddRows) return;
  const char* name = AddGridName(grid);
  const std::int32_t row = line + 1;
  // The texts come from the grid and not from the record, so the caller must have shown them
  // first. The rebar diameter is the exception: it is read from the record.
  const std::string f = view.CellText(name, 2, row);
  const std::string x = view.CellText(name, 3, row);
  // Sets the shown and the stored result together, so that no earlier figure stays in the record
  // behind "##.##".
  auto noResult = [&] {
    view.SetCell(name, kResultCol, row, kNoResult);
    l.result[line] = 0.0f;
  };
  if (HasDimensionLetter(f) || HasDimensionLetter(x)) return noResult();
  // The figure the calculation makes of the line for one member placed once.
  // A stored text that no longer reads (a symbol that reads 0 under a
  // division, say) shows no result instead of stopping the display.
  TFormula formula;
  // One formula object serves all the texts of the line and is captured by reference, so the
  // variable t set below for a rebar line is there when they are evaluated.
  const TFormulaValue value = [&formula](std::string_view text, std::string_view) {
    return FormulaTextValue(formula, text);
  };
  constexpr std::int32_t kPlacedOnce = 1;
  TAddFigure figure;
  try {
    if (grid == kAddGridRebar) {
      // Lengths in diameters ("40d") become metres piece by piece, as the
      // calculation writes them out.
      const std::int32_t d = AddRebarDiaMm(m, line);
      formula.SetVariable("t", d / 1000.0);
      auto pieces = [&](const std::string& text) {
        return ReplacePieces(text, kAddPieceSeparators,
                             [&](std::string_view piece) { return DiameterPiece(piece, d, value); });
      };
      // A d still left after the piecewise conversion becomes "*t". For a 13 mm bar t is 0.013, so
      // "40*t" is 0.52 m.
      const double length = value(Formula_ReplaceChar(pieces(f), "d", "*t"), f);
      figure = AddRebarFigure(length, value(pieces(x), x), x, kPlacedOnce, f, value);
    } else {
      figure = AddVolumeFigure(f, static_cast<float>(value(x, x)), kPlacedOnce, f, value);
    }
  } catch (const TEEvaluateError&) {
    return noResult();
  }
  // The message only warns: the figure is still shown and stored.
  if (figure.Result > 9999999.0f) view.ShowMessage("値が大きすぎます。結果の値は9999999まで有効です。");
  view.SetCell(name, kResultCol, row, grid == kAddGridRebar ? Num_Str2(figure.Result) : Num_Str3(figure.Result));
  l.result[line] = figure.Result;
}

std::string SpecSymbolAsOne(const TAddPartState& state, const std::string& token) {
  // A piece is empty where two cut characters meet, as in ")*", and must stay empty. Empty entries
  // of the symbol table are passed over below for the same reason.
  if (token.empty()) return token;
  for (const auto& spec : state.SpecSymbols)
    for (const std::string& symbol : spec)
      if (!symbol.empty() && symbol == token) return "1";
  return token;
}

std::string CheckAddFormula(const TMemberLists& m, const TAddPartState& state, TListView& view, std::int32_t grid,
                            std::int32_t line, const std::string& text) {
  // 1. Pieces between the cut characters that are specification symbols.
  std::string x;
  std::string piece;
  // A symbol counts only when it fills the whole piece between two cut characters. Double-byte
  // characters enter the piece whole, because their second byte can equal a brace and would
  // otherwise split the symbol.
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (platform::text::IsLeadByte(c) && k + 1 < text.size()) {
      piece += text.substr(k, 2);
      ++k;
    } else if (IsCutChar(text[k])) {
      x += SpecSymbolAsOne(state, piece) + text[k];
      piece.clear();
    } else {
      piece += text[k];
    }
  }
  // The last piece has no cut character behind it, so the loop has not added it yet.
  x += SpecSymbolAsOne(state, piece);
  // 2. Characters of the page.
  for (std::size_t k = 0; k < x.size(); ++k) {
    const char c = x[k];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Braces separate pieces in step 1 but are refused here unless they were part of a symbol. A
    // double-byte character that belongs to no symbol is refused at its lead byte.
    bool ok = (c >= '0' && c <= '9') || c == '.' || (IsCutChar(c) && c != '{' && c != '}');
    // A letter must end its piece: "2A" and "A*B" pass on a page with A and B, while "A2" and "AB"
    // are refused.
    if (letter) ok = LetterAllowed(m.ListKind, grid, c) && (k + 1 == x.size() || IsCutChar(x[k + 1]));
    if (!ok) {
      view.ShowMessage("使用できない文字が表記されています");
      return std::string();
    }
  }
  // 3. The rebar grid's d: the line's diameter in metres.
  if (grid == kAddGridRebar) x = ReplaceSingleByte(x, 'd', "*" + Num_Str3D(AddRebarDiaMm(m, line) / 1000.0));
  // 4. A trial with every dimension letter as 1.
  std::string trial;
  // Only whether the text reads matters here, not its value: "3A+2" is tried as "31+2".
  for (char c : x) trial += IsDimensionLetter(c) ? std::string("1") : std::string(1, c);
  TFormula formula;
  try {
    formula.SetText(trial);
  } catch (const TEEvaluateError&) {
    view.ShowMessage("ゼロによる除算はできません");
    return std::string();
  }
  // A malformed text is reported by this flag, separately from the exception caught above.
  if (formula.HasError()) {
    view.ShowMessage("式の表記が正しくありません");
    return std::string();
  }
  // This form has symbols as 1 and d written out. AddCellKeyDown uses it only to see whether the
  // text passed and stores what was typed.
  return x;
}

void StoreAddCell(TMemberLists& m, const std::string& text, std::int32_t grid, std::int32_t line) {
  TAddLines l;
  if (!AddLinesOf(m, grid, l) || line < 0 || line >= kAddRows) return;
  // The column is EditCol and not an argument, so a cell has to be stored before the cursor moves
  // on.
  switch (EditCol) {
    case 1:
      // The rebar diameter is not stored here but by StoreAddRebarDia, as an index and not as
      // text.
      if (grid != kAddGridRebar) {
        std::int32_t value = 0;
        // "*" and unreadable texts become 0, which ShowAddRow shows as "*" again.
        l.kind[line] = text != "*" && TryTextToInt(text, value) ? value : 0;
      }
      break;
    case 2: l.formula[line] = text; break;
    case 3: l.times[line] = text; break;
    case kMemoCol: l.memo[line] = text; break;
    default: break;
  }
}

void StoreAddRebarDia(TMemberLists& m, std::int32_t dia, std::int32_t line) {
  if (std::int32_t* d = BarDiaOf(m, line)) *d = dia;
}

void BeginAddEdit(TMemberLists&, TListView& view, std::int32_t col, std::int32_t row, std::int32_t grid) {
  const char* edit = AddEditName(grid);
  PlaceCellEditor(view, col, row, grid + 1);
  const std::string text = view.CellText(AddGridName(grid), col, row);
  view.SetText(edit, text);
  EditCol = col;
  EditRow = row;
  view.Focus(edit);
  // In the diameter cell SelectNumberPart sets the selection; elsewhere a selection of no length
  // puts the caret behind the last character.
  if (grid == kAddGridRebar && col == 1)
    SelectNumberPart(view, text, edit);
  else
    view.Select(edit, static_cast<std::int32_t>(text.size()), 0);
}

void EditAddCell(TMemberLists& m, TListView& view, std::int32_t grid, std::int32_t gridCol, std::int32_t gridRow) {
  // A value above 100 is a column handed over by MoveAddCursor and wins over the grid's own: 103
  // opens column 3 whatever gridCol says.
  EditCol = EditCol > 100 ? EditCol - 100 : gridCol;
  EditRow = gridRow;
  BeginAddEdit(m, view, EditCol, EditRow, grid);
}

void MoveAddCursor(TMemberLists& m, const TAddPartState& state, TListView& view, std::int32_t col, std::int32_t row,
                   std::int32_t move, std::int32_t grid) {
  const bool memo = state.MemoShown[static_cast<std::size_t>(grid - 1)] != 0;
  // The last column the cursor can enter is 5 with the memo shown and 3 without it. Column 4, the
  // result, is never edited, so the moves below step over it.
  const std::int32_t last = memo ? kMemoCol : 3;
  const std::int32_t oldRow = row;
  switch (move) {
    case 1:
      // Past the last cell of the last row the focus goes to the next grid, or to the button after
      // the rebar grid; EditCol and EditRow stay as they are.
      if (col == last && row == kAddRows) {
        view.Focus(grid == kAddGridConcrete ? "sgrAddK" : grid == kAddGridFormwork ? "sgrAddT" : "btNext");
        return;
      }
      col += 1;
      if (memo && col == kResultCol) col = kMemoCol;
      // Carries into the next row. Without memo, column 3 becomes 4, so the row grows by 3 / 3 = 1
      // and the column returns to 3 % 3 + 1 = 1. With memo, column 3 has become 5 and 4 / 5 = 0
      // keeps the row.
      row += (col - 1) / last;
      col = (col - 1) % last + 1;
      break;
    case 2: row = row > 1 ? row - 1 : 1; break;
    case 3: row = row < kAddRows ? row + 1 : kAddRows; break;
    case 4:
      // Left and right wrap within the row, while up and down stop at the first and last row.
      col = col <= 1 ? last : col - 1;
      if (memo && col == kResultCol) col = 3;
      break;
    case 5:
      col = col >= last ? 1 : col + 1;
      if (memo && col == kResultCol) col = kMemoCol;
      break;
    default: break;
  }
  EditCol = col;
  EditRow = row;
  // A move held at the edge, such as up from row 1, leaves the row unchanged and reopens the same
  // cell directly.
  if (row != oldRow) {
    // The grid's own cell handling opens the editor on the new row.
    EditCol += 100;
    view.BeginGridEdit(AddGridName(grid), col, row);
    return;
  }
  BeginAddEdit(m, view, col, row, grid);
}

bool AddCellKeyDown(TMemberLists& m, const TAddPartState& state, TListView& view, int key, bool shift,
                    std::int32_t grid, const std::string& text, bool caretAtStart, bool caretAtEnd, bool* stored) {
  const std::int32_t col = EditCol;
  const std::int32_t row = EditRow;
  const std::int32_t line = row - 1;
  const char* name = AddGridName(grid);
  switch (key) {
    case kAddCellLeave:
    case kKeyEnter: {
      if (col == 1) {
        if (grid == kAddGridRebar) {
          // "D" or nothing leaves the line without a bar; a text that names
          // none is refused and the line keeps its bar.
          const std::int32_t dia = ReadDiameterText(text).first;
          // A diameter of 0 comes back both for no bar and for an unknown name; IsNoBarText tells
          // the two apart.
          if (dia == 0 && !IsNoBarText(text)) {
            RefuseDiameterText(view, name, AddEditName(grid), col, row);
            return true;
          }
          StoreAddRebarDia(m, dia, line);
          view.SetCell(name, 1, row, BarNameOf(dia, 0));
        } else {
          const std::string kind = KindText(text, grid == kAddGridConcrete ? state.ConcreteKinds : state.FormKinds);
          view.SetCell(name, 1, row, kind);
          StoreAddCell(m, kind, grid, line);
        }
      } else if (col == 2 || col == 3) {
        // An empty text empties the cell; anything else must pass the check.
        if (!text.empty() && CheckAddFormula(m, state, view, grid, line, text).empty()) return true;
        if (grid == kAddGridRebar && !text.empty()) {
          const std::string dia = view.CellText(name, 1, row);
          if (dia.empty() || dia == "D") {
            view.ShowMessage("最初に径を登録してください。");
            return true;
          }
        }
        // The text is kept as typed, so "40d" still holds its d when the line is next calculated.
        StoreAddCell(m, text, grid, line);
        view.SetCell(name, col, row, text);
        CalcAddResult(m, view, grid, line);
      } else if (col == kMemoCol) {
        StoreAddCell(m, text, grid, line);
        view.SetCell(name, col, row, text);
        CalcAddResult(m, view, grid, line);
      }
      // The refusals above return before this point and leave `stored` as the caller set it, so it
      // has to start as false.
      if (stored != nullptr) *stored = true;
      if (key == kKeyEnter) MoveAddCursor(m, state, view, col, row, 1, grid);
      return true;
    }
    case kKeyLeft:
      // Inside the text the key is left to the editor, which moves its caret. None of the arrow
      // branches stores the text.
      if (!caretAtStart) return false;
      MoveAddCursor(m, state, view, col, row, 4, grid);
      return true;
    case kKeyRight:
      if (!caretAtEnd) return false;
      MoveAddCursor(m, state, view, col, row, 5, grid);
      return true;
    case kKeyUp: MoveAddCursor(m, state, view, col, row, 2, grid); return true;
    case kKeyDown: MoveAddCursor(m, state, view, col, row, 3, grid); return true;
    case kKeyDelete: {
      if (!shift) return false;
      TAddLines l;
      if (!AddLinesOf(m, grid, l)) return true;
      view.SetText(AddEditName(grid), "");
      // The cells are emptied before the calculation below, which reads its formula and multiplier
      // from them. The memo goes too, whether or not its column is shown.
      view.SetCell(name, 1, row, grid == kAddGridRebar ? "D" : "*");
      for (std::int32_t c : {2, 3, kMemoCol}) view.SetCell(name, c, row, "");
      l.kind[line] = 0;
      l.formula[line].clear();
      l.times[line].clear();
      l.memo[line].clear();
      CalcAddResult(m, view, grid, line);
      EditCol = col;
      return true;
    }
    default: return false;
  }
}

}  // namespace vorn
