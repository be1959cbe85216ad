#pragma once
// The member overview (一覧表/印刷) is a window of its own area; that area
// installs how it is opened. The overview works on the list window's lists
// and answers the page kind it showed last.

#include <cstdint>
#include <functional>

namespace vorn {

class TListMenu;

using TMemberOverviewOpener = std::function<std::int32_t(TListMenu& owner)>;

// Empty while no overview is installed: the button is then disabled.
extern TMemberOverviewOpener MemberOverviewOpener;

}  // namespace vorn
