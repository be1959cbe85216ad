#pragma once
// The web bars (腹筋) of the girder in hand: one line per size of the list's
// web-bar row over the member length, with extra lengths, hooks and laps or
// pressure welds.

namespace vorn {

void WebBars();

}  // namespace vorn
