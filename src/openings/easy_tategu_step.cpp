#include "openings/easy_tategu_step.h"

#include <algorithm>
#include <optional>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "openings/cell_numbers.h"

namespace vorn {

namespace {

constexpr int kMultipliers[15][3] = {{1, 1, 1}, {2, 1, 2}, {1, 1, 1}, {1, 2, 2}, {2, 2, 4}, {1, 2, 2}, {1, 1, 1},
                                     {2, 1, 2}, {1, 1, 1}, {0, 1, 0}, {0, 2, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0},
                                     {1, 0, 0}};

// Position code 1 ... 15 of the trimmed text; 0 for none.
int PositionCode(const std::string& position) {
  const std::string t = EasyPositionText(position);
  if (t.empty()) return 0;
  if (t[0] >= '1' && t[0] <= '9') return t[0] - '0';
  if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'F') return 10 + (t[0] - 'A');
  return 0;
}

EasyTateguRow& RowAt(EasyTateguModel& model, int row) {
  return row <= model.DataRows() ? model.Rows[static_cast<std::size_t>(row - 1)] : model.EntryRow;
}

// One direction's bars and counts multiplied: a bar whose count becomes 0
// leaves the pair, the other taking its place with its count.
void Multiply(BarPair& bars, CountPair& counts, int by) {
  counts.First *= by;
  counts.Second *= by;
  if (counts.Second <= 0) {
    bars.Second = 0;
    counts.Second = 0;
  }
  if (counts.First <= 0) {
    bars.First = bars.Second;
    counts.First = counts.Second;
    bars.Second = 0;
    counts.Second = 0;
  }
}

// Multiplies the bars of each direction as its cells stand (typed or brought
// by the wall) and writes them back in their normal form. A direction whose
// count cell is no whole number is left as typed: the save names it.
void MultiplyCells(EasyTateguRow& cells, const std::array<int, 3>& by) {
  for (int d = 0; d < 3; ++d) {
    std::string& dia = cells[static_cast<std::size_t>(5 + 2 * d)];
    std::string& count = cells[static_cast<std::size_t>(6 + 2 * d)];
    BarPair bars = ParseDiameterPair(dia);
    const std::optional<CountPair> parsed = ParseCountPair(count, bars);
    if (!parsed) continue;
    CountPair counts = *parsed;
    Multiply(bars, counts, by[static_cast<std::size_t>(d)]);
    dia = BarNameOf(bars.First, bars.Second);
    count = CountPairText(counts.First, counts.Second);
  }
}

}  // namespace

bool PositionMultipliers(const std::string& position, std::array<int, 3>& multipliers) {
  const int code = PositionCode(position);
  if (code == 0) return false;
  for (int i = 0; i < 3; ++i) multipliers[i] = kMultipliers[code - 1][i];
  return true;
}

TEasyStepResult StepCell(EasyTateguModel& model, TEasyStepState& state, int col, int row, int key, bool shift,
                         const std::vector<std::string>& keiLines, const std::string& held) {
  TEasyStepResult result;
  result.Col = col;
  result.Row = row;
  const int entryRow = model.DataRows() + 1;
  if (row < 1 || row > entryRow) return result;
  EasyTateguRow& cells = RowAt(model, row);
  std::string& t = cells[static_cast<std::size_t>(col)];

  // 1. The radio group of the column mirrors the cell.
  if (col >= 11 && col <= 14 && (t == "0" || t == "1" || t == "2" || t == "3")) {
    result.RadioColumn = col;
    if (col == 11) result.RadioItem = t == "0" ? -1 : (t[0] - '1');
    else result.RadioItem = t == "0" ? 0 : 1;
  }

  // 2. Shift+Delete removes a stored row.
  if (key == kStepDelete && shift) {
    if (row > model.DataRows()) return result;
    model.Rows.erase(model.Rows.begin() + (row - 1));
    for (int r = 0; r < model.DataRows(); ++r) model.Rows[static_cast<std::size_t>(r)][0] = std::to_string(r + 1);
    model.EntryRow = InitEntryRow(model.DataRows() + 1);
    result.Row = model.DataRows() + 1;
    return result;
  }
  if (key != kStepEnter && key != kStepLeave) return result;

  // 3.1 An empty cell takes the cell above (on Enter).
  if (key == kStepEnter && t.empty() && row > 1) {
    t = RowAt(model, row - 1)[static_cast<std::size_t>(col)];
  }

  // 3.2 By column. A name longer than its record keeps stays to be
  // shortened: cut, it would name another opening or wall.
  if (col == 1 || col == 2) {
    result.Message = EasyNameProblem(t, row, col == 1 ? "建具名称" : "壁名称");
    result.Refused = !result.Message.empty();
    if (result.Refused) return result;
  }
  switch (col) {
    case 2: {
      // A wall the list does not hold is never computed: say so here, not
      // first when the calculation starts.
      const std::string wall = TrimBlanks(t);
      const auto& walls = state.WallNames;
      if (!wall.empty() && !walls.empty() && std::find(walls.begin(), walls.end(), wall) == walls.end()) {
        result.Message = EasyCellName(row, "壁名称") + " \"" + wall +
                         "\" は壁リストにありません。壁リストの壁名称を入力してください。";
        result.Refused = true;
        return result;
      }
      for (const std::string& line : keiLines) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos || line.substr(0, slash) != t) continue;
        std::size_t from = slash + 1;
        for (int d = 0; d < 3; ++d) {
          const std::size_t end = line.find('/', from);
          const std::string group = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
          const std::size_t hon = FindText(group, "本");
          const std::string dia = group.substr(0, hon);
          const std::string count = hon == std::string::npos ? std::string() : group.substr(hon);
          const BarPair bars = ParseDiameterPair(dia);
          const CountPair counts = ParseCountPair(count, bars).value_or(CountPair{});
          cells[5 + 2 * d] = BarNameOf(bars.First, bars.Second);
          cells[6 + 2 * d] = CountPairText(counts.First, counts.Second);
          if (end == std::string::npos) break;
          from = end + 1;
        }
        break;
      }
      break;
    }
    case 3: {
      // A text that is no position ("16" would be stored as 1) is told and
      // stays to be mended (it was emptied), and the counts stay as they are.
      if (!TrimBlanks(t).empty()) {
        result.Message = EasyPositionProblem(t, row);
        if (!result.Message.empty()) {
          result.PadPanel = 0;
          result.Refused = true;
          return result;
        }
        // Kept as the pad writes it ("a" as "A"), so that the save, the close
        // check and the calculation read the position that was accepted.
        t = EasyPositionText(t);
      }
      result.PadPanel = PositionCode(t);
      // An empty position applies the last multipliers again.
      PositionMultipliers(t, state.Multipliers);
      MultiplyCells(cells, state.Multipliers);
      break;
    }
    case 4:
      if (TrimBlanks(cells[1]).empty()) {
        result.Message = "建具名から入力してください";
        result.Refused = true;
        return result;
      }
      if (t.empty()) t = "1";
      // The typed count stays to be mended; the row is not committed.
      result.Message = EasyPlacesProblem(t, row);
      result.Refused = !result.Message.empty();
      if (result.Refused) return result;
      break;
    case 5:
    case 7:
    case 9: {
      // A size typed over the cell's "D" or after it is shown by its name;
      // a text that names no bar stays to be mended, the row not committed.
      result.Message = EasyDiameterProblem(t, row, EasyDiameterColumn(col));
      result.Refused = !result.Message.empty();
      if (result.Refused) return result;
      const BarPair bars = ParseDiameterPair(TrimBlanks(t));
      t = BarNameOf(bars.First, bars.Second);
      break;
    }
    case 6:
    case 8:
    case 10:
      result.Message = EasyCountProblem(cells[static_cast<std::size_t>(col - 1)], t, row, EasyCountColumn(col));
      result.Refused = !result.Message.empty();
      if (result.Refused) return result;
      break;
    case 11:
    case 12:
    case 13:
    case 14: {
      if (t.empty()) t = "1";
      const bool length = col == 11;
      if (length ? (t != "1" && t != "2" && t != "3") : !IsZeroOrOneText(t)) {
        result.Message = length ? "縦補強筋の長さは１，２，３のうちのいずれかの数値を入力してください。"
                                : kZeroOrOneMessage;
        // A typo never turns the choice stored (a 3, a 0) into a 1: the cell
        // shows it again and the row is not committed.
        t = held;
        result.Refused = true;
        return result;
      }
      break;
    }
    default:
      break;
  }

  // 3.3 Cursor move and commit. The cells whose Enter commits the entry row
  // commit it however they are left: a row that looks complete is kept.
  const bool commits = (col == 4 || col == 14) && row == entryRow;
  if (commits) {
    model.Rows.push_back(model.EntryRow);
    model.EntryRow = InitEntryRow(model.DataRows() + 1);
  }
  if (key == kStepLeave) return result;
  result.Col = col == 14 ? 1 : col + 1;
  result.Row = col == 14 ? row + 1 : row;
  if (commits) {
    result.Col = 1;
    result.Row = model.DataRows() + 1;
  }
  return result;
}

}  // namespace vorn
