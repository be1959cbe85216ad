#pragma once
// Panels, labels, scroll boxes and page controls.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace vorn::platform::ui {

// A panel: a coloured area with a centred caption; programs also use it as a
// button (OnClick) and hide it by giving it width 0.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent, const std::string& caption = std::string());
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  enum TBevel { bvNone, bvLowered, bvRaised };
  void SetBevelOuter(TBevel bevel);
  TBevel BevelOuter() const { return bevel_; }

 private:
  std::string caption_;
  TAlignment alignment_ = taCenter;
  TBevel bevel_ = bvRaised;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent, const std::string& caption = std::string());
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetAlignment(TAlignment alignment);
  void SetWordWrap(bool wrap);
  void SetTransparent(bool transparent);
  // The label takes the size of its text when its caption or font changes
  // (with word wrap: the height at its width); SetBounds sets a size of its own.
  bool AutoSize = true;

 protected:
  void ColorChanged() override;
  void FontChanged() override;

 private:
  void AdjustSize();
  bool transparent_ = false;
};

// A scrolling area; its children may lie far outside the view.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TWinControl* parent);
  int HorzScrollPos() const;
  int VertScrollPos() const;
  void SetHorzScrollPos(int pos);
  void SetVertScrollPos(int pos);
  // Scrolls to the least positions at which `area` (in the box's content)
  // shows whole, so that as much of the box's start (its headings) shows
  // with it; an area larger than the view shows its top left corner.
  void ShowFromStart(const TRect& area);
  // Makes the scroll range cover every child again; children aligned to the
  // client fill the visible area.
  void UpdateRange();
  // The visible area inside the frame and the scroll bars.
  int ViewWidth() const;
  int ViewHeight() const;
  // Hides the scroll bars; the positions still follow SetHorzScrollPos and
  // SetVertScrollPos (rulers scrolled along with another box).
  void SetScrollBarsVisible(bool visible);
  // What a click on a scroll bar's arrow (`small`) or beside its thumb
  // (`large`) scrolls, in pixels, worked out at the click from the visible
  // length along the bar (ViewWidth or ViewHeight); 0 or no function: the
  // bar's own step.
  std::function<void(int view, int& small, int& large)> ScrollSteps;
  TNotifyEvent OnScroll;

 protected:
  void ColorChanged() override;
};

class TTabSheet;

// Pages with tabs; tabs can be hidden, so the program switches pages itself.
class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* parent);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);
  TNotifyEvent OnChange;
  std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;

 private:
  friend class TTabSheet;
  void UpdateTabBar();
  void ShowCurrentPage();
  std::vector<TTabSheet*> pages_;
  bool switching_ = false;
};

class TTabSheet : public TWinControl {
 public:
  TTabSheet(TPageControl* pageControl, const std::string& caption = std::string());
  ~TTabSheet() override;
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  int PageIndex() const;

 private:
  TPageControl* pageControl_;
  std::string caption_;
  bool tabVisible_ = true;
};

}  // namespace vorn::platform::ui
