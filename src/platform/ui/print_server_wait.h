#pragma once
// What the program does while a call waits for the print scheduler: the
// windows repaint and the timers fire, the mouse shows the wait cursor, and
// whatever the user presses meanwhile is dropped, so no click or key made
// while the program said it was busy acts once the wait is over. A press
// outside such a wait is a new user action: a scheduler that did not answer
// before is asked again (one action waits at most one bound).

namespace vorn::platform::ui {

// Installs the above as the printer's wait handler; again changes nothing.
void InstallPrintServerWait();

}  // namespace vorn::platform::ui
