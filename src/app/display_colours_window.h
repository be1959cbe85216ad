#pragma once
// The window of the display colours: current and new colour of the plan
// background (通芯･伏図) and of the plan window's message panels
// (メッセージＢＯＸ). "決定" takes the new colours; every close writes
// "Color.Vrn" with the colours the main window then holds.

#include <cstdint>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/string_grid.h"

namespace vorn {

class Tfm_Color_Form : public platform::ui::TForm {
 public:
  // `planColor` and `msgColor` are the main window's colours; `progDir` the
  // program folder that holds "Color.Vrn".
  Tfm_Color_Form(std::int32_t& planColor, std::int32_t& msgColor, std::string progDir,
                 platform::ui::TForm* owner = nullptr);

  platform::ui::TStringGrid StringGrid1;
  platform::ui::TPanel Panel1;
  platform::ui::TButton Button1;
  platform::ui::TButton Button2;
  platform::ui::TButton Button3;
  platform::ui::TButton Button4;
  platform::ui::TColorDialog ColorDialog1;

  void FormCreate(platform::ui::TObject* Sender);
  void FormResize(platform::ui::TObject* Sender);
  void StringGrid1MouseDown(platform::ui::TObject* Sender, platform::ui::TMouseButton Button,
                            platform::ui::TShiftState Shift, int X, int Y);
  void StringGrid1DrawCell(platform::ui::TObject* Sender, int ACol, int ARow, platform::ui::TRect Rect,
                           unsigned State);
  void Button1Click(platform::ui::TObject* Sender);
  void Button2Click(platform::ui::TObject* Sender);
  void Button3Click(platform::ui::TObject* Sender);
  void Button4Click(platform::ui::TObject* Sender);
  void FormClose(platform::ui::TObject* Sender, platform::ui::TCloseAction& Action);

 private:
  std::int32_t& planColor_;
  std::int32_t& msgColor_;
  std::string progDir_;
};

}  // namespace vorn
