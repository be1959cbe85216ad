#pragma once
// TvornResultCheck (form vornResultCheck): the check list of a finished
// calculation. One grid shows a quantity by kind and floor with its ratios,
// the member counts, or the member areas and lengths with the averages in the
// right-hand panel; the shown view prints and becomes a CSV file. The views,
// the print and the CSV are plain code in results/checklist; the window keeps
// the shown grid and hands it to them.

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"
#include "results/checklist/check_list_grid.h"
#include "results/checklist/check_list_views.h"

namespace vorn {

class TvornResultCheck : public platform::ui::TForm {
 public:
  explicit TvornResultCheck(platform::ui::TForm* owner);
  ~TvornResultCheck() override;

  platform::ui::TPanel Panel1;
  platform::ui::TButton btResultCon, Button2, Button3, Button4;  // コンクリート, 型枠, 鉄筋, 圧接
  platform::ui::TButton Button1;                                 // 部材数
  platform::ui::TButton Button5;                                 // 部材面積･部材長さ
  platform::ui::TButton Button6;                                 // 印刷
  platform::ui::TButton Button7;                                 // ＣＳＶ
  platform::ui::TCheckBox CheckBox1;
  platform::ui::TLabel Label1;
  platform::ui::TLabel Label12;
  platform::ui::TPanel Panel3;
  platform::ui::TLabel Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11;
  platform::ui::TStringGrid sgrMainDisplay;

  void FormShow(platform::ui::TObject* Sender);
  void QuantityClick(platform::ui::TObject* Sender, std::int32_t view);  // btResultCon, Button2-4
  void Button1Click(platform::ui::TObject* Sender);
  void Button5Click(platform::ui::TObject* Sender);
  void CheckBox1Click(platform::ui::TObject* Sender);
  void Button6Click(platform::ui::TObject* Sender);
  void Button7Click(platform::ui::TObject* Sender);

  // The grid as the views built it (what prints and becomes CSV).
  const TTextGrid& Grid() const { return grid_; }

 private:
  void ShowGrid();
  void ShowAverages(bool shown);
  void ShowMemberAreaView();
  platform::ui::TLabel* AverageLabel(int i);
  TTextGrid grid_;
  TCheckListAverages averages_;
};

// The check list as the estimating rules open it: the totals rebuilt with
// Lvl_TotalAll, then the window shown modally and freed.
void OpenResultCheck(platform::ui::TForm* owner);

}  // namespace vorn
