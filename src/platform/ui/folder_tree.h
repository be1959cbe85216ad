#pragma once
// A tree of the folders on disk that reports the chosen folder's path on
// change, click and double click and can be positioned on a path.

#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace vorn::platform::ui {

using TFolderEvent = std::function<void(TObject* Sender, const std::string& Path)>;

class TFolderTree : public TWinControl {
 public:
  explicit TFolderTree(TWinControl* parent);
  // The chosen folder (CP932, "/" separators, no trailing "/"); empty when none.
  std::string SelectedFolder() const;
  // Chooses a folder and shows it; false when it does not exist.
  bool SetSelectedFolder(const std::string& path);
  // The top of the tree (default: the file system root).
  void SetRoot(const std::string& path);

  TFolderEvent OnFolderChange;
  TFolderEvent OnFolderClick;
  TFolderEvent OnFolderDblClick;

  // The user clicks (or double clicks) a folder (test driver).
  void ClickFolder(const std::string& path, bool doubleClick = false);

 private:
  // Opens the tree down to the chosen folder and scrolls it into view; runs
  // again as the folders on the way are read in the background.
  void Reveal();
  // The chosen folder's path for the OS, until another is chosen or the user
  // moves the view.
  std::string revealing_;
  bool inReveal_ = false;  // the folders Reveal opens are not the user's
  bool revealPosted_ = false;
};

}  // namespace vorn::platform::ui
