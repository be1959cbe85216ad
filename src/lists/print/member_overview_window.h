#pragma once
// TMemberLst (form "MemberLst", "一覧表"): the member overview, opened from
// the list window's 一覧表/印刷. It shows the names of the entries of one kind
// (and floor) twenty to a grid column, copies and erases rectangular ranges
// of entries with their companion records (member_ranges.h), warns of
// duplicate names, and prints the member lists (member_print_commands.h).
// It works on the list window's lists and saves every change at once; the
// list window shows the kind and floor it leaves when it closes.

#include <cstdint>
#include <string>

#include "lists/print/member_print_commands.h"
#include "lists/print/member_ranges.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class TListMenu;

class TMemberLst : public platform::ui::TForm {
 public:
  explicit TMemberLst(TListMenu& owner);
  ~TMemberLst() override;

  TListMenu& Editor;
  TMemberLists& Lists;

  // The copy source and the range of the last copy-source or erase command.
  std::int32_t CopyFromFloor = 0;
  std::int32_t CopyToFloor = 0;
  std::int32_t RangeLeft = 0, RangeRight = 0, RangeTop = 0, RangeBottom = 0;
  bool HasDuplicateName = false;
  // Set by a print command once its print dialog is accepted; the window
  // then keeps its size.
  bool PrintStarted = false;

  platform::ui::TMainMenu MainMenu1{this};
  platform::ui::TMenuItem N1{&MainMenu1.Items, "コピー"};
  platform::ui::TMenuItem N3{&N1, "コピー元範囲指定"};
  platform::ui::TMenuItem N4{&N1, "コピー先へコピー実行"};
  platform::ui::TMenuItem N2{&MainMenu1.Items, "抹消"};
  platform::ui::TMenuItem N5{&N2, "抹消  中止"};
  platform::ui::TMenuItem N6{&N2, "抹消  実行"};
  platform::ui::TMenuItem Print1{&MainMenu1.Items, "印刷"};
  platform::ui::TMenuItem N7{&Print1, "全部位印刷　　　　　　　　全項目"};
  platform::ui::TMenuItem N8{&Print1, "全部位印刷　　　　　　　　基本データのみ"};
  platform::ui::TMenuItem N9{&Print1, "全部位印刷　　　　　　　　鉄筋のみ"};
  platform::ui::TMenuItem N10{&Print1, "-"};
  platform::ui::TMenuItem N11{&Print1, "部位毎印刷（全階）　　　　全項目"};
  platform::ui::TMenuItem N12{&Print1, "部位毎印刷(全階）　　　　基本データのみ"};
  platform::ui::TMenuItem N13{&Print1, "部位毎印刷（全階）　　　　鉄筋のみ"};
  platform::ui::TMenuItem N14{&Print1, "-"};
  platform::ui::TMenuItem N15{&Print1, "部位毎印刷（指定階）　　全項目"};
  platform::ui::TMenuItem N16{&Print1, "部位毎印刷（指定階）　　基本データのみ"};
  platform::ui::TMenuItem N17{&Print1, "部位毎印刷（指定階）　　鉄筋のみ"};
  platform::ui::TMenuItem N18{&Print1, "部位毎印刷（指定階）　　追加部のみ"};

  platform::ui::TPageControl pcMember{this};
  platform::ui::TTabSheet TabSheet1{&pcMember, "基礎"};
  platform::ui::TTabSheet TabSheet2{&pcMember, "柱"};
  platform::ui::TTabSheet TabSheet3{&pcMember, "梁"};
  platform::ui::TTabSheet TabSheet4{&pcMember, "耐圧版"};
  platform::ui::TTabSheet TabSheet5{&pcMember, "スラブ"};
  platform::ui::TTabSheet TabSheet6{&pcMember, "壁"};
  platform::ui::TTabSheet TabSheet7{&pcMember, "基礎柱"};
  platform::ui::TEdit edRegNum{this};
  platform::ui::TEdit edChoufuku{this};
  platform::ui::TEdit edfloorM{this};
  platform::ui::TButton bbDownM{this, "▼"};
  platform::ui::TButton bbUpM{this, "▲"};
  platform::ui::TStringGrid sgrMember{this};
  // The member-list pages are laid out on landscape sheets.
  platform::ui::TPrintDialog PrintDialog1{platform::ui::TPrintOrientationOffer::LandscapeOnly};

  void FormShow();
  void FormResize();
  void pcMemberChange();
  void bbUpMClick();
  void bbDownMClick();
  void sgrMemberClick() {}
  void N3Click();
  void N4Click();
  void N5Click();
  void N6Click();
  void N7Click();
  void N8Click();
  void N9Click();
  void N11Click();
  void N12Click();
  void N13Click();
  void N15Click();
  void N16Click();
  void N17Click();
  void N18Click();

  void RefreshMemberGrid();
  void CheckDuplicateNames();

 private:
  // The lists of the kind from the work folder; a file that cannot be read
  // is told and leaves the lists empty.
  void ReloadKind(std::int32_t kind);
  void SaveKind(std::int32_t kind);
  // The stored range from the grid's selection.
  void TakeRange();
  void SetupGrid();
  // The print dialog, the question, then the command; afterwards the kind,
  // floor and entry shown before are put back and the grid refreshed, also
  // after a failure, and lines whose formula did not evaluate are told.
  void RunPrint(TListPrintCommand command);
};

// Opens the overview over the list window, modally; answers the kind it
// showed last.
std::int32_t OpenMemberOverview(TListMenu& owner);

}  // namespace vorn
