// The controls that belong to one page only: the shape buttons, the column
// and pedestal options and hoop sheet, the slab bend boxes, the symbol
// labels and the void page.

#include <algorithm>
#include <functional>

#include "lists/window/list_menu.h"
#include "lists/window/shape_glyphs.h"
#include "platform/gfx/bitmap.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

constexpr const char* kHoopFields[8] = {"edHoopKei", "edHoopHon", "edHoopY",  "edHoopT",
                                        "edHoopYM",  "edHoopYMul", "edHoopTM", "edHoopTMul"};
constexpr const char* kHoopRows[6] = {"Cﾌｰﾌﾟ", "Cﾌｰﾌﾟ", "Gﾌｰﾌﾟ", "Gﾌｰﾌﾟ", "ｷ柱ﾌｰﾌﾟ", "ｷ柱ﾌｰﾌﾟ"};
constexpr const char* kHoopHeads[8] = {"径", "ピッチ", "横本数", "縦本数", "補正m", "本", "補正m", "本"};
// A hoop line is an edit row under the field headings.
constexpr int kHoopHeadRoom = 22;
constexpr int kHoopLinePitch = 24;
constexpr int kHoopEditHeight = 22;

// A void position block: its caption, its three fields, two bar lines and a
// spare one, and its section picture under them.
constexpr int kVoidPictureHeight = 100;
constexpr int kVoidGroupPitch = 130 + kVoidPictureHeight + 4;

// Client height a panel of hoop lines needs to show them whole.
int HoopLinesHeight(int lines) { return kHoopHeadRoom + (lines - 1) * kHoopLinePitch + kHoopEditHeight + 2; }

}  // namespace

void TListMenu::BuildPageControls() {
  auto strip = [this](const std::string& name, ui::TWinControl* parent, ui::TAlign align, int size) {
    ui::TPanel* p = Make<ui::TPanel>(name, parent);
    p->SetAlign(align);
    if (align == ui::alTop || align == ui::alBottom) p->SetHeight(size);
    Places[name] = p;
    return p;
  };
  // Shape buttons: footing shapes 1..5, column shapes 1..4, pedestal shapes 1..4.
  auto shapeButton = [this](const std::string& name, ui::TPanel* strip, int shape, bool footing) {
    ui::TSpeedButton* b = Make<ui::TSpeedButton>(name, strip);
    b->SetBounds(4 + (shape - 1) * 44, 2, 40, 40);
    gfx::TBitmap glyph(30, 30);
    DrawShapeGlyph(glyph.Canvas(), 30, footing, shape);
    b->SetGlyph(glyph);
    b->SetHint(std::to_string(shape));
  };
  ui::TPanel* shapeF = strip("pnShapeF", &Pages[1]->left, ui::alBottom, 44);
  for (int s = 1; s <= 5; ++s) shapeButton("BitBtn" + std::to_string(4 + s), shapeF, s, true);
  ui::TPanel* shapeC = strip("pnShapeC", &Pages[2]->left, ui::alBottom, 44);
  for (int s = 1; s <= 4; ++s) shapeButton("BitBtn" + std::to_string(s), shapeC, s, false);
  ui::TPanel* shapeBC = strip("pnShapeBC", &Pages[7]->left, ui::alBottom, 44);
  for (int s = 1; s <= 4; ++s) shapeButton("SpeedButton" + std::to_string(s), shapeBC, s, false);

  // Column: tie bars in the pedestal part, with its help button.
  ui::TPanel* bcHaba = strip("pnBCHabaC", &Pages[2]->left, ui::alBottom, 64);
  auto* rgBCHaba = Make<ui::TRadioGroup>("rgBCHaba", bcHaba, "ｷｿ柱部に巾止筋を入れますか？");
  rgBCHaba->Items.Assign({"はい", "いいえ"});
  rgBCHaba->SetColumns(2);
  rgBCHaba->SetBounds(2, 2, 250, 58);
  Button1.SetParent(bcHaba);
  Button1.SetBounds(256, 20, 17, 22);

  // Pedestal: its top and the rise of its main bars.
  ui::TPanel* tops = Places["pnSize2BCc"];
  auto* rg1 = Make<ui::TRadioGroup>("RadioGroup1", tops, "基礎柱の天端");
  rg1->Items.Assign({"地中梁の天端まで", "ＳＬからの高さ(m)"});
  rg1->SetBounds(2, 2, 200, 64);
  Make<ui::TEdit>("Edit2", tops)->SetBounds(206, 40, 70, 22);
  auto* rise = Make<ui::TRadioGroup>("rgMainBarH", tops, "主筋の立ち上げｍ");
  rise->Items.Assign({"基礎柱天端まで", "基礎柱天端からの立上げ(m)"});
  rise->SetBounds(2, 70, 200, 64);
  Make<ui::TEdit>("edMainBarH", tops)->SetBounds(206, 108, 70, 22);
  // Panels used as buttons: the top and the rise for every pedestal of the floor.
  auto* applyTop = Make<ui::TPanel>("Panel49", tops, "基礎柱の天端を他の基礎柱に適用する");
  applyTop->SetBounds(2, 138, 290, 22);
  auto* applyRise = Make<ui::TPanel>("Panel51", tops, "主筋の立ち上げを他の基礎柱にも適用する");
  applyRise->SetBounds(2, 162, 290, 22);
  Button14.SetParent(tops);
  Button14.SetBounds(280, 4, 17, 22);

  // The hoop sheet: lines 1..4 (C and G hoops) and 5, 6 (pedestal hoops).
  for (int line = 1; line <= 6; ++line) {
    ui::TPanel* holder = line <= 4 ? &pnCGHoop : &pnBCHoop;
    const int top = kHoopHeadRoom + (line <= 4 ? line - 1 : line - 5) * kHoopLinePitch;
    Make<ui::TLabel>("", holder, kHoopRows[line - 1])->SetBounds(4, top + 4, 56, 16);
    for (int f = 0; f < 8; ++f)
      Make<ui::TEdit>(kHoopFields[f] + std::to_string(line), holder)->SetBounds(62 + f * 50, top, 48, kHoopEditHeight);
  }
  // The fields share the sheet's width whenever it changes (the window is
  // maximised after the page is laid out).
  pnHoop.OnResize = [this](ui::TObject*) { LayoutHoopSheet(); };
  for (ui::TPanel* holder : {&pnCGHoop, &pnBCHoop})
    for (int f = 0; f < 8; ++f)
      Make<ui::TLabel>(std::string(holder == &pnCGHoop ? "HoopHeadCG" : "HoopHeadBC") + std::to_string(f + 1), holder,
                       kHoopHeads[f])
          ->SetBounds(62 + f * 50, 2, 48, 16);

  // Slab pages: モチアミ and bend boxes.
  for (int k : {4, 5}) {
    const bool mat = k == 4;
    const std::string r = mat ? "R" : "";
    ui::TPanel* bends = strip(mat ? "pnBendR" : "pnBendS", &Pages[static_cast<std::size_t>(k)]->left, ui::alBottom, 110);
    const std::pair<std::string, const char*> boxes[] = {{mat ? "chkMochiR" : "chkMochiS", "モチアミ配筋"},
                                                         {"chkBendS1" + r, "短辺ベンド筋有り"},
                                                         {"chkBendL1" + r, "長辺ベンド筋有り"},
                                                         {"chkBendS2" + r, "短辺逆ベンド筋有り"},
                                                         {"chkBendL2" + r, "長辺逆ベンド筋有り"}};
    int y = 2;
    for (const auto& [name, caption] : boxes) {
      Make<ui::TCheckBox>(name, bends, caption)->SetBounds(4, y, 160, 20);
      y += 21;
    }
  }

  // The explanation of the sub-base settings.
  Make<ui::TButton>("Button23", &pnBelow, "?")->SetBounds(202, 24, 17, 20);

  // The symbol labels of the name bar, right of the mode captions: further
  // left the F5 and F6 marks under the floor buttons would cover them.
  Make<ui::TLabel>("Label38", &pnMainbasis)->SetBounds(950, 49, 300, 14);
  Make<ui::TLabel>("Label39", &pnMainbasis)->SetBounds(950, 34, 300, 14);

  // The void page.
  TListPagePanels& v = *Pages[8];
  ui::TPanel* former = strip("pnVoidFormer", &v.body, ui::alTop, 60);
  const std::pair<const char*, const char*> formerEdits[] = {{"edAtsuV", "版厚m"},
                                                             {"edVoidW", "ボイドL*W*D"},
                                                             {"edVoidL", ""},
                                                             {"edVoidD", ""},
                                                             {"edVoidStart", "ボイド配置始めｍ"},
                                                             {"edVoidInputPitch", "ピッチ"}};
  // Each field under its caption; the longest caption ("ボイド配置始めｍ")
  // needs 86 px in the window's face.
  int x = 4;
  for (const auto& [name, caption] : formerEdits) {
    Make<ui::TLabel>("", former, caption)->SetBounds(x, 4, 88, 16);
    Make<ui::TEdit>(name, former)->SetBounds(x, 24, 66, 22);
    x += 90;
  }
  ui::TPanel* ranges = strip("pnVoidRange", &v.left, ui::alTop, 90);
  for (int i = 1; i <= 9; ++i)
    Make<ui::TEdit>("edRange" + std::to_string(i), ranges)->SetBounds(4 + ((i - 1) % 3) * 30, 4 + ((i - 1) / 3) * 28, 26, 22);
  ui::TPanel* ends = strip("pnVoidEnds", &v.left, ui::alTop, 70);
  const char* endEdits[8] = {"edVaU", "edVbU", "edVcU", "edVdU", "edVaD", "edVbD", "edVcD", "edVdD"};
  for (int i = 0; i < 8; ++i) Make<ui::TEdit>(endEdits[i], ends)->SetBounds(4 + (i % 4) * 70, 4 + (i / 4) * 30, 66, 22);
  Make<ui::TPanel>("Panel126", &v.left)->SetBounds(0, 0, 0, 0);
  const char* groupPanels[6] = {"Panel194", "Panel76", "Panel220", "Panel175", "Panel149", "Panel95"};
  const char* groupTexts[6] = {"A,D", "B,C", "A,D(外端）", "C,D", "B,A", "C,D(外端）"};
  ui::TPanel* groups = strip("pnVoidGroups", &v.body, ui::alClient, 0);
  for (int k = 1; k <= 6; ++k) {
    const int gx = ((k - 1) % 3) * 150;
    const int gy = ((k - 1) / 3) * kVoidGroupPitch;
    Make<ui::TPanel>(groupPanels[k - 1], groups, groupTexts[k - 1])->SetBounds(gx + 2, gy + 2, 146, 20);
    Make<ui::TEdit>("edVnum" + std::to_string(k), groups)->SetBounds(gx + 2, gy + 26, 46, 22);
    Make<ui::TEdit>("edVHaba" + std::to_string(k), groups)->SetBounds(gx + 50, gy + 26, 46, 22);
    Make<ui::TEdit>("edVSpace" + std::to_string(k), groups)->SetBounds(gx + 98, gy + 26, 46, 22);
    for (int j = 1; j <= 3; ++j) {
      const std::string kj = std::to_string(k) + std::to_string(j);
      const int ly = gy + 26 + j * 26;
      Make<ui::TEdit>("edKei" + kj, groups)->SetBounds(gx + 2, ly, 46, 22);
      Make<ui::TEdit>("edHon" + kj, groups)->SetBounds(gx + 50, ly, 46, 22);
      Make<ui::TEdit>("edPitch" + kj, groups)->SetBounds(gx + 98, ly, 46, 22);
    }
    // The section of the block under its fields (drawn by the member pictures).
    ui::TPaintBox* box = Make<ui::TPaintBox>("pbVoid" + std::to_string(k), groups);
    box->SetBounds(gx + 2, gy + 130, 146, kVoidPictureHeight);
    box->OnPaint = [this](ui::TObject* sender) { pbVoid1Paint(sender); };
    pbVoid[static_cast<std::size_t>(k)] = box;
  }
  // The void list lives in the files only: no page shows it, so its fields
  // show what the file holds and take no typing.
  std::function<void(ui::TWinControl&)> readOnly = [&readOnly](ui::TWinControl& parent) {
    for (ui::TControl* c : parent.Controls()) {
      if (auto* edit = dynamic_cast<ui::TEdit*>(c)) edit->SetReadOnly(true);
      if (auto* win = dynamic_cast<ui::TWinControl*>(c)) readOnly(*win);
    }
  };
  readOnly(tsVoid);
}

void TListMenu::SizeHoopSheet(bool column, int ironHeight) {
  const int cgFrame = pnCGHoop.Height() - pnCGHoop.ClientHeight();
  const int bcFrame = pnBCHoop.Height() - pnBCHoop.ClientHeight();
  const int needCG = column ? HoopLinesHeight(4) + cgFrame : 0;
  const int needBC = HoopLinesHeight(2) + bcFrame;
  const int frame = pnHoop.Height() - pnHoop.ClientHeight();
  pnHoop.SetHeight(std::max(column ? ironHeight / 2 : ironHeight / 3, needCG + needBC + frame));
  if (column) {
    const int h = pnHoop.ClientHeight();
    pnCGHoop.SetHeight(std::min(std::max(2 * (h / 3), needCG), h - needBC));
  }
}

void TListMenu::LayoutHoopSheet() {
  // Eight fields share the sheet's width after the row captions.
  const int width = std::max(20, (pnHoop.ClientWidth() - 62) / 8 - 2);
  for (int f = 0; f < 8; ++f) {
    const int left = 62 + f * (width + 2);
    for (const char* head : {"HoopHeadCG", "HoopHeadBC"})
      if (ui::TControl* c = ControlNamed(head + std::to_string(f + 1))) c->SetBounds(left, 2, width, 16);
    for (int line = 1; line <= 6; ++line) {
      ui::TControl* e = ControlNamed(kHoopFields[f] + std::to_string(line));
      e->SetBounds(left, e->Top(), width, e->Height());
    }
  }
}

}  // namespace vorn
