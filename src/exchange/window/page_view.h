#pragma once
// Where the exchange window shows a page of the site: the page's address and
// a button "ブラウザで開く" that opens it in the desktop's browser. Nothing is
// fetched or run inside the program; the page opens only on that click.

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"

namespace vorn::exchange {

inline constexpr const char* kNoBrowserMessage =
    "ブラウザを開けませんでした。\r\nページのアドレスを選択しておきますので、コピーしてブラウザに貼り付けてください。";

class TPageView : public platform::ui::TPanel {
 public:
  explicit TPageView(platform::ui::TWinControl* parent);

  // Shows the page's address (nothing when the address could not be made:
  // a part failed its check); the page itself opens on the button.
  void Navigate(const std::optional<std::string>& address);
  const std::string& Address() const { return address_; }

  platform::ui::TEdit edAddress;
  platform::ui::TButton bnOpen;

  // The desktop's opener, given the address: false when no browser could
  // open it (the view then says so and selects the address for copying);
  // tests put a recorder here.
  using Opener = std::function<bool(const std::string& address)>;
  static void SetOpener(Opener opener);

 private:
  void bnOpenClick(platform::ui::TObject* Sender);
  void Resized() override;
  std::string address_;
};

}  // namespace vorn::exchange
