#include "app/msg_window.h"

#include "platform/ui/application.h"

namespace vorn {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

TMsgWindow* MsgWindow = nullptr;

namespace {

const char* const kWaitLine = "し ば ら く お 待 ち 下 さ い";

void RepaintMainForm() {
  if (ui::TForm* main = ui::Application().MainForm) main->Repaint();
}

void WriteLines(TMsgWindow& w, const std::string& text) {
  w.MsgBox.Lines().Assign({"", text, "", kWaitLine});
}

}  // namespace

TMsgWindow::TMsgWindow() : TForm("MsgWindow") {
  SetCaption("躯体積算（ＶＯＲＮ）");
  SetBorderIcons(0);
  // A box without buttons, none for the window manager to offer either: of
  // the size its caller gives it, never left minimised or maximised while
  // the operation runs.
  SetBorderStyle(ui::bsSingle);
  SetKeptNormal(true);
  Position = ui::poScreenCenter;
  gfx::TFont font = Font();
  font.Name = "ＭＳ Ｐゴシック";
  font.SetSize(12);
  SetFont(font);
  SetBounds(0, 0, 291, 199);
  Mater.SetAlign(ui::alBottom);
  Mater.SetHeight(24);
  Mater.SetForeColor(gfx::clRed);
  Mater.SetMinValue(0);
  Mater.SetProgress(0);
  MsgBox.SetAlign(ui::alClient);
  MsgBox.SetAlignment(ui::taCenter);
  MsgBox.SetBorder(false);
  MsgBox.SetColor(gfx::clBtnFace);
  // Message lines only: the window takes no input.
  MsgBox.SetReadOnly(true);
  MsgBox.SetEnabled(false);
  OnDeactivate = [this](ui::TObject*) { FormDeactivate(); };
}

TMsgWindow::~TMsgWindow() {
  if (MsgWindow == this) MsgWindow = nullptr;
}

void TMsgWindow::ShowProgress(std::int32_t value) {
  Mater.SetProgress(value);
  Repaint();
}

void TMsgWindow::FormDeactivate() {
  // Disposed of exactly once: the operation's own closing then finds it gone.
  if (MsgWindow == this) MsgWindow = nullptr;
  OnDeactivate = nullptr;
  Hide();
  Release();
}

void OpenMsgWindow(const std::string& text, bool withGauge, std::int32_t total) {
  if (MsgWindow) CloseMsgWindow();
  MsgWindow = new TMsgWindow;
  TMsgWindow& w = *MsgWindow;
  if (withGauge) {
    w.SetBounds(w.Left(), w.Top(), 300, 105);
    w.Mater.SetHeight(15);
  } else {
    w.SetBounds(w.Left(), w.Top(), 300, 90);
    w.Mater.SetHeight(0);
  }
  w.Show();
  RepaintMainForm();
  if (!MsgWindow) return;
  MsgWindow->Mater.SetVisible(withGauge);
  MsgWindow->MsgBox.Show();
  WriteLines(*MsgWindow, text);
  MsgWindow->Repaint();
  if (withGauge) MsgWindow->Mater.SetMaxValue(total);
}

void ShowMsgWindowProgress(std::int32_t value) {
  if (MsgWindow) MsgWindow->ShowProgress(value);
}

void SetMsgWindowText(const std::string& text, gfx::TColor color) {
  if (!MsgWindow) return;
  MsgWindow->MsgBox.SetFontColor(color);
  WriteLines(*MsgWindow, text);
  MsgWindow->Repaint();
}

void CloseMsgWindow() {
  TMsgWindow* w = MsgWindow;
  if (!w) return;
  MsgWindow = nullptr;
  w->OnDeactivate = nullptr;
  w->Hide();
  delete w;
  RepaintMainForm();
}

}  // namespace vorn
