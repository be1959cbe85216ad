// The openings and end settings of the mat-slab and slab pages: the "開口"
// button folding the openings panel, Enter and Shift+Delete in the openings
// grid, the position and deduction buttons beside it, the four end-setting
// edits, and the two help texts.

#include "lists/slab_openings.h"
#include "lists/window/list_menu.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace ui = platform::ui;

namespace {

const char kOpeningHelp[] =
    "Ａ、Ｂ、Ｃ、Ｄの位置は図１で確認してください。\r\n\r\n入力はＡ,Ｂ,Ｃ,Ｄのボタンをクリックしてください。"
    "直接入力しても構いません\r\n\r\n控除に関しては、コンクリ、型枠、鉄筋ごとに控除するかしないかを設定します。\r\n\r\n"
    "する、しないのボタンをクリックしてください。直接１か０を入力しても構いません。";
const char kVoidSlabHelp[] =
    "・ボイドスラブと通常のスラブとで入力欄が異なります。\r\n・ボイドスラブの入力の場合、「VS」で始まる名称をつけてください。\r\n"
    "・大文字でも小文字でも構いません。\r\n・ボイドスラブで表示される*マークの欄は、1ヵ所に複数の鉄筋が入るとき、\r\n"
    "　１ヶ所に入る鉄筋の本数を、直上の欄で入力された径の順番で入力します。\r\n　本2.1　　のように入力します。\r\n"
    "　直上の欄に入力された径がD13.D10で、ピッチが＠325だとすると、\r\n　1ヶ所に入る鉄筋がD13が2本、D10が1本で\r\n"
    "　そのセットが,325mm間隔で入るよう計算されます。";

// The openings grid's row-number column.
constexpr int kOpeningNumberWidth = 22;

// The controls of one page, by page kind 4 (mat slab) and 5 (slab).
struct TOpeningNames {
  const char* panel;
  const char* grid;
  const char* openButton;
  const char* helpButton;
  const char* voidHelpButton;
  int firstPositionButton;  // "A".."D", then する and しない
  const char* suffix;       // of the end-setting edits
};
const TOpeningNames kNames[2] = {{"pnRPlateOpen", "sgrRPlateOpen", "BitBtn11", "BitBtn14", "BitBtn13", 8, "R"},
                                 {"pnSlabOpen", "sgrSlabOpen", "BitBtn10", "BitBtn15", "BitBtn12", 2, ""}};
const TOpeningNames& NamesOf(std::int32_t kind) { return kNames[kind == kListRPlate ? 0 : 1]; }

constexpr const char* kEndStems[4] = {"edXU", "edYU", "edXD", "edYD"};

}  // namespace

void TListMenu::BuildSlabOpeningControls() {
  for (std::int32_t kind : {kListRPlate, kListSlab}) {
    const TOpeningNames& n = NamesOf(kind);
    ui::TPanel* strip = Make<ui::TPanel>(kind == kListRPlate ? "pnEndR" : "pnEndS",
                                         &Pages[static_cast<std::size_t>(kind)]->left);
    strip->SetAlign(ui::alBottom);
    strip->SetHeight(80);
    Places[strip->Name] = strip;
    auto* open = Make<ui::TButton>(n.openButton, strip, "開口");
    open->SetBounds(2, 2, 50, 22);
    open->OnClick = [this, kind](ui::TObject*) { OpeningPanelClick(kind); };
    auto* help = Make<ui::TButton>(n.helpButton, strip, "?");
    help->SetBounds(54, 2, 20, 22);
    help->OnClick = [this](ui::TObject*) { ShowMessage(kOpeningHelp); };
    auto* voidHelp = Make<ui::TButton>(n.voidHelpButton, strip, "↑説明");
    voidHelp->SetBounds(78, 2, 60, 22);
    voidHelp->OnClick = [this](ui::TObject*) { ShowMessage(kVoidSlabHelp); };
    for (int row = 0; row < 2; ++row) {
      const int y = 28 + row * 25;
      ui::TLabel* caption = Make<ui::TLabel>(kind == kListSlab && row == 0 ? "lblXU" : "", strip,
                                             row == 0 ? "端部の設定上筋" : "端部の設定下筋");
      caption->SetBounds(2, y + 3, 86, 16);
      Make<ui::TLabel>("", strip, "a")->SetBounds(90, y + 3, 8, 16);
      Make<ui::TLabel>("", strip, "b")->SetBounds(163, y + 3, 8, 16);
      for (int k = 0; k < 2; ++k) {
        auto* edit = Make<ui::TEdit>(std::string(kEndStems[row * 2 + k]) + n.suffix, strip);
        edit->SetBounds(k == 0 ? 99 : 172, y, 60, 22);
        edit->SetMaxLength(10);
        edit->OnChange = [this, edit](ui::TObject*) {
          if (auto* field = EndSettingField(Lists, edit->Name)) *field = edit->Text();
        };
        edit->OnClick = [edit](ui::TObject*) { edit->SelectAll(); };
        // The text is checked as it is left, by Enter (which then moves on)
        // and every other way out, the close included: a character it may
        // not hold puts the default back, with its message, and the warnings
        // inform. It is checked once, as typed: the focus moving on does not
        // check again.
        edit->OnKeyDown = [this, edit](ui::TObject*, int& key, ui::TShiftState) {
          if (key != ui::VK_RETURN) return;
          edit->SetText(CheckEndSetting(edit->Text(), *this));
          EndSettingEnter(*edit);
        };
        edit->OnLeaveCheck = [this, edit](ui::TObject*, bool&) {
          edit->SetText(CheckEndSetting(edit->Text(), *this));
        };
        edit->UseShownTextAsStored();
      }
    }
    // The position and deduction buttons sit beside the grid in the openings panel.
    ui::TStringGrid& grid = kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen;
    const char* captions[6] = {"A", "B", "C", "D", "する", "しない"};
    for (int i = 0; i < 6; ++i) {
      auto* b = Make<ui::TButton>("Button" + std::to_string(n.firstPositionButton + i), Places[n.panel], captions[i]);
      if (i < 4) {
        const std::string letter = captions[i];
        b->OnClick = [this, kind, letter](ui::TObject*) { OpeningPositionClick(kind, letter); };
      } else {
        b->OnClick = [this, kind, i](ui::TObject*) { OpeningDeductionClick(kind, i == 4 ? "1" : "0"); };
      }
      b->OnExit = [this](ui::TObject*) { StoreOpeningTable(Lists, *this); };
    }
    grid.SetOptions(ui::kDefaultGridOptions | ui::goEditing | ui::goAlwaysShowEditor);
    grid.OnKeyDown = [this, &grid](ui::TObject*, int& key, ui::TShiftState shift) { OpeningGridKeyDown(grid, key, shift); };
    grid.OnExit = [this](ui::TObject*) { StoreOpeningTable(Lists, *this); };
    // A cell left another way than by Enter (another cell, Tab, a button,
    // the close, which stores no table) is checked and stored as Enter
    // stores it: a size that is no number keeps the cursor.
    grid.OnLeaveCheck = [this, &grid](ui::TObject*, bool& accept) {
      accept = (ListKind != kListRPlate && ListKind != kListSlab) ||
               OpeningCellEnter(Lists, *this, grid.Col(), grid.Row());
    };
  }
  if (ui::TControl* label = ControlNamed("lblXU"))
    label->OnClick = [this](ui::TObject*) {
      auto* edit = dynamic_cast<ui::TEdit*>(ControlNamed("edXU"));
      edit->SetFocus();
      edit->SelectAll();
    };
}

void TListMenu::ShowOpeningsPanel(std::string_view panel, bool open) {
  auto* p = dynamic_cast<ui::TPanel*>(ControlNamed(panel));
  if (p == nullptr) return;
  const std::int32_t kind = p == Places["pnRPlateOpen"] ? kListRPlate : kListSlab;
  ui::TStringGrid& grid = kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen;
  if (!open) {
    p->SetAlign(ui::alNone);
    p->SetWidth(0);
    return;
  }
  p->SetAlign(ui::alClient);
  p->Parent()->Realign();
  grid.SetAlign(ui::alNone);
  // The headings ("型控除") need more room than the row numbers.
  grid.SetBounds(0, 0, p->ClientWidth() / 6 * 5, p->ClientHeight());
  grid.SetDefaultColWidth((grid.Width() - 10 - kOpeningNumberWidth) / 6);
  grid.SetColWidths(0, kOpeningNumberWidth);
  grid.SetCol(1);
  grid.SetRow(1);
  const int x = grid.Width() + 2;
  const int w = p->ClientWidth() - x - 2;
  const int first = NamesOf(kind).firstPositionButton;
  for (int i = 0; i < 6; ++i)
    if (ui::TControl* b = ControlNamed("Button" + std::to_string(first + i)))
      b->SetBounds(x, 2 + i * 26 + (i >= 4 ? 8 : 0), w, 24);
}

void TListMenu::OpeningPanelClick(std::int32_t kind) {
  const TOpeningNames& n = NamesOf(kind);
  if (ControlNamed(n.panel)->Width() != 0) {
    ShowOpeningsPanel(n.panel, false);
    return;
  }
  ShowOpeningsPanel(n.panel, true);
  ui::TStringGrid& grid = kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen;
  grid.SetFocus();
}

void TListMenu::OpeningGridKeyDown(ui::TStringGrid& grid, int& key, ui::TShiftState shift) {
  if (ListKind != kListRPlate && ListKind != kListSlab) return;
  if (key == ui::VK_RETURN) {
    const int col = grid.Col(), row = grid.Row();
    if (OpeningCellEnter(Lists, *this, col, row)) {
      if (col == 6) {
        grid.SetCol(1);
        grid.SetRow(std::min(row + 1, 5));
      } else {
        grid.SetCol(col + 1);
      }
    }
    key = 0;
  } else if (key == ui::VK_DELETE && (shift & ui::ssShift) != 0) {
    RemoveOpeningRow(Lists, *this, grid.Row());
    key = 0;
    // Leaving the grid stores the whole table.
    dynamic_cast<ui::TWinControl*>(ControlNamed(NamesOf(ListKind).openButton))->SetFocus();
  }
}

void TListMenu::OpeningPositionClick(std::int32_t kind, const std::string& letter) {
  ui::TStringGrid& grid = kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen;
  grid.SetCells(3, grid.Row(), letter);
  if (kind == kListSlab) grid.SetCol(4);
}

void TListMenu::OpeningDeductionClick(std::int32_t kind, const std::string& value) {
  ui::TStringGrid& grid = kind == kListRPlate ? sgrRPlateOpen : sgrSlabOpen;
  if (grid.Col() < 4) grid.SetCol(4);
  grid.SetCells(grid.Col(), grid.Row(), value);
  grid.SetFocus();
  if (grid.Col() == 6) {
    grid.SetCol(1);
    grid.SetRow(std::min(grid.Row() + 1, 5));
  } else {
    grid.SetCol(grid.Col() + 1);
  }
}

void TListMenu::EndSettingEnter(ui::TEdit& edit) {
  const std::string suffix = edit.Name.back() == 'R' ? "R" : "";
  const std::string stem = suffix.empty() ? edit.Name : edit.Name.substr(0, edit.Name.size() - 1);
  for (int i = 0; i < 4; ++i) {
    if (stem != kEndStems[i]) continue;
    if (i == 3)
      btNext.SetFocus();
    else
      dynamic_cast<ui::TWinControl*>(ControlNamed(kEndStems[i + 1] + suffix))->SetFocus();
    return;
  }
}

}  // namespace vorn
