#include "exchange/window/page_view.h"

#include "platform/fs/paths.h"
#include "platform/shell/shell.h"
#include "platform/ui/message_box.h"

namespace vorn::exchange {

namespace ui = platform::ui;

namespace {

TPageView::Opener& CurrentOpener() {
  static TPageView::Opener opener;
  return opener;
}

bool DesktopOpen(const std::string& address) {
  // An argument vector, no shell: the address can change nothing but the page.
  // The opener ends at once, with a failure when the desktop has no browser;
  // one that goes on running has handed the page to one.
  return platform::shell::RunProgramWatched({"/usr/bin/xdg-open", address}, platform::fs::DataFolder(), 2000);
}

}  // namespace

TPageView::TPageView(ui::TWinControl* parent) : ui::TPanel(parent), edAddress(this), bnOpen(this, "ブラウザで開く") {
  SetBevelOuter(bvLowered);
  edAddress.SetReadOnly(true);
  edAddress.TabStop = false;
  bnOpen.SetEnabled(false);
  bnOpen.OnClick = [this](ui::TObject* s) { bnOpenClick(s); };
  Resized();
}

void TPageView::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

void TPageView::Navigate(const std::optional<std::string>& address) {
  address_ = address.value_or(std::string());
  edAddress.SetText(address_);
  bnOpen.SetEnabled(!address_.empty());
}

void TPageView::bnOpenClick(ui::TObject*) {
  if (address_.empty()) return;
  const bool opened = CurrentOpener() ? CurrentOpener()(address_) : DesktopOpen(address_);
  if (opened) return;
  ui::MessageDlg(kNoBrowserMessage, ui::mtWarning, ui::mbOK);
  // The address stands selected, ready to be copied into a browser.
  edAddress.SetFocus();
  edAddress.SelectAll();
}

void TPageView::Resized() {
  ui::TPanel::Resized();
  // Too small a view shows nothing rather than a cut address or button.
  const int w = Width();
  const bool room = w >= 122 && Height() >= 58;
  edAddress.SetBounds(4, 4, room ? w - 8 : 0, room ? 22 : 0);
  bnOpen.SetBounds(4, 30, room ? 114 : 0, room ? 24 : 0);
}

}  // namespace vorn::exchange
