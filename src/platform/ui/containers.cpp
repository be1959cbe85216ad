/*
 * Builds panels, labels, scroll boxes and tabbed pages on Qt widgets. A constructor makes the Qt
 * widget and hands it to detail::Attach; from then on the methods reach it through PeerOf, so
 * sizes and colours can be set only after that call. Qt events and signals lead back into the
 * controls, which run the program's handlers inside Dispatch. A page control and its sheets share
 * pages_, which gives the page order, and switching_, which keeps OnChange silent while code
 * changes the tabs.
 */
#include "platform/ui/containers.h"

#include <algorithm>

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

namespace {

// Reads bevel, caption and colours from the panel at every paint and keeps no copy, so the panel's
// setters need only store a value and call Invalidate.
class PanelWidget : public QWidget {
 public:
  PanelWidget(TPanel* panel, QWidget* parent) : QWidget(parent), panel_(panel) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    // Below two pixels either way, opposite edges would fall on the same line, so no bevel is
    // drawn.
    if (panel_->BevelOuter() != TPanel::bvNone && r.width() > 1 && r.height() > 1) {
      QColor light(255, 255, 255), dark(160, 160, 160);
      // Raised is light at the top left and dark at the bottom right; lowered swaps the two.
      if (panel_->BevelOuter() == TPanel::bvLowered) std::swap(light, dark);
      p.setPen(light);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      // Drawn after the light lines, the dark ones take the two corners they share. QRect corners
      // lie inside the area: at 185 by 41 the right edge is x = 184 and the bottom y = 40.
      p.setPen(dark);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    }
    std::string caption = panel_->Caption();
    if (caption.empty()) return;
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    flags |= panel_->Alignment() == taCenter ? Qt::AlignHCenter
             : panel_->Alignment() == taRightJustify ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    // A QFont carries no colour, so the pen takes it from the panel's font; the typeface is
    // already set on the widget.
    p.setPen(qt::ToQColor(panel_->Font().Color));
    p.setFont(font());
    p.drawText(r.adjusted(2, 1, -2, -1), flags, qt::ToQString(caption));
  }

 private:
  TPanel* panel_;
};

}  // namespace

TPanel::TPanel(TWinControl* parent, const std::string& caption) : TWinControl(parent), caption_(caption) {
  auto* w = new PanelWidget(this, detail::ParentWidget(parent));
  detail::Attach(*this, w);
  // A plain QWidget has no click of its own: with this flag the event filter calls Click when the
  // left button is released inside the panel.
  PeerOf(*this).clickOnMouseUp = true;
  SetBounds(0, 0, 185, 41);
  // Attach applies the font but not the colour taken from the parent, so that is done here.
  ColorChanged();
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Invalidate();
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevel bevel) {
  bevel_ = bevel;
  Invalidate();
}

TLabel::TLabel(TWinControl* parent, const std::string& caption) : TControl(parent) {
  auto* l = new QLabel(detail::ParentWidget(parent));
  detail::Attach(*this, l);
  PeerOf(*this).clickOnMouseUp = true;
  // Until ColorChanged first runs, the parent shows behind the text.
  l->setAutoFillBackground(false);
  SetCaption(caption);
}

// Read back from the QLabel, so line breaks come out as '\n' whatever form SetCaption was given.
std::string TLabel::Caption() const {
  return qt::FromQString(static_cast<QLabel*>(PeerOf(*this).widget.data())->text());
}

void TLabel::SetCaption(const std::string& caption) {
  auto* l = static_cast<QLabel*>(PeerOf(*this).widget.data());
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Both "\r\n" and a lone '\r' become one '\n': "a\r\nb\rc" shows as "a\nb\nc". The bounds test
    // covers a '\r' at the very end.
    if (caption[i] == '\r') {
      shown += '\n';
      if (i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
    } else {
      shown += caption[i];
    }
  }
  l->setText(qt::ToQString(shown));
  AdjustSize();
}

// AutoSize is a plain field: turning it on has no effect until the next caption or font change
// comes through here.
void TLabel::AdjustSize() {
  auto* l = static_cast<QLabel*>(PeerOf(*this).widget.data());
  if (!l || !AutoSize) return;
  if (!l->wordWrap()) l->resize(l->sizeHint());
}

void TLabel::SetAlignment(TAlignment alignment) {
  auto* l = static_cast<QLabel*>(PeerOf(*this).widget.data());
  Qt::Alignment a = alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
  // setAlignment replaces the vertical part too, so the top has to be named each time.
  l->setAlignment(a | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool wrap) { static_cast<QLabel*>(PeerOf(*this).widget.data())->setWordWrap(wrap); }

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ColorChanged();
}

void TLabel::FontChanged() {
  // The base class sets the new font on the widget first; measured before that, the size would be
  // the old font's.
  TControl::FontChanged();
  AdjustSize();
}

void TLabel::ColorChanged() {
  QWidget* w = PeerOf(*this).widget;
  if (!w) return;
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, qt::ToQColor(Color()));
  w->setPalette(pal);
  // The palette holds the colour even while the label is transparent; this flag alone decides
  // whether it is painted.
  w->setAutoFillBackground(!transparent_);
}

namespace {

// Keeps the content of a scroll box at least as large as its visible area,
// so that children aligned to the client fill what is shown.
class ViewportWatcher : public QObject {
 public:
  ViewportWatcher(TScrollBox* box, QObject* parent) : QObject(parent), box_(box) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) box_->UpdateRange();
    // False lets the viewport go on to handle its own resize.
    return false;
  }

 private:
  TScrollBox* box_;
};

}  // namespace

TScrollBox::TScrollBox(TWinControl* parent) : TWinControl(parent) {
  auto* area = new QScrollArea(detail::ParentWidget(parent));
  // A click on the box or its scroll bars takes no focus from the field that
  // holds it, as a scroll box is no stop of its own: that field is not left,
  // and nothing typed there goes unchecked.
  area->setFocusPolicy(Qt::NoFocus);
  auto* content = new QWidget;
  area->setWidget(content);
  // UpdateRange sets the content's size; a resizable widget would be sized by the scroll area
  // instead.
  area->setWidgetResizable(false);
  // With the content as client, child controls are created inside it and move with the scrolling.
  detail::Attach(*this, area, content);
  // The viewport is watched, not the area, because a scroll bar that appears shrinks the view
  // while the area keeps its size. The area owns the watcher.
  area->viewport()->installEventFilter(new ViewportWatcher(this, area));
  SetBounds(0, 0, 185, 41);
  // Runs for moves by the user and by SetHorzScrollPos or SetVertScrollPos alike, but not when the
  // position set is the one already held.
  auto notify = [this] {
    Dispatch([&] {
      if (OnScroll) OnScroll(this);
    });
  };
  QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, notify);
  QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, notify);
  // The bar has moved its thumb by its own step, its value not yet: a step
  // of ours puts the thumb where ours takes it instead.
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
    const bool vertical = bar == area->verticalScrollBar();
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [this, bar, vertical](int action) {
      if (!ScrollSteps) return;
      int small = 0, large = 0;
      ScrollSteps(vertical ? ViewHeight() : ViewWidth(), small, large);
      int step = 0;
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: step = small; break;
        case QAbstractSlider::SliderSingleStepSub: step = -small; break;
        case QAbstractSlider::SliderPageStepAdd: step = large; break;
        case QAbstractSlider::SliderPageStepSub: step = -large; break;
        // Other actions, such as dragging the thumb, keep the bar's own result.
        default: return;
      }
      // Counts from value(), still the position before the click: at 100 with a small step of 20
      // the thumb goes to 120, held within the bar's range.
      if (step != 0) bar->setSliderPosition(bar->value() + step);
    });
  }
  ColorChanged();
}

void TScrollBox::ColorChanged() {
  auto* area = static_cast<QScrollArea*>(PeerOf(*this).widget.data());
  if (!area) return;
  QPalette pal = area->palette();
  pal.setColor(QPalette::Window, qt::ToQColor(Color()));
  area->viewport()->setPalette(pal);
  area->viewport()->setAutoFillBackground(true);
  // The content covers the viewport, so colouring the viewport alone would not show.
  if (area->widget()) {
    area->widget()->setPalette(pal);
    area->widget()->setAutoFillBackground(true);
  }
}

void TScrollBox::UpdateRange() {
  auto* area = static_cast<QScrollArea*>(PeerOf(*this).widget.data());
  int w = 0, h = 0;
  for (TControl* c : Controls()) {
    // Aligned children take their size from the content; counting them would keep it from ever
    // shrinking again.
    if (!c->Visible() || c->Align() != alNone) continue;
    w = std::max(w, c->Left() + c->Width());
    h = std::max(h, c->Top() + c->Height());
  }
  QSize view = area->viewport()->size();
  // A child at left 300, 50 wide, in a view 200 wide gives a content width of 350, so 150 to
  // scroll. The resize also makes the event filter realign the aligned children.
  area->widget()->resize(std::max(w, view.width()), std::max(h, view.height()));
}

void TScrollBox::ShowFromStart(const TRect& area) {
  // high - view is the least position that shows the far end; low caps it so the near end stays in
  // view. In a view of 200, 250..300 gives 100, 50..400 gives 50, and 20..120 gives 0.
  auto least = [](int low, int high, int view) { return std::max(0, std::min(low, high - view)); };
  SetHorzScrollPos(least(area.Left, area.Right, ViewWidth()));
  SetVertScrollPos(least(area.Top, area.Bottom, ViewHeight()));
}

int TScrollBox::ViewWidth() const {
  return static_cast<QScrollArea*>(PeerOf(*this).widget.data())->viewport()->width();
}

int TScrollBox::ViewHeight() const {
  return static_cast<QScrollArea*>(PeerOf(*this).widget.data())->viewport()->height();
}

void TScrollBox::SetScrollBarsVisible(bool visible) {
  auto* area = static_cast<QScrollArea*>(PeerOf(*this).widget.data());
  const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  area->setHorizontalScrollBarPolicy(policy);
  area->setVerticalScrollBarPolicy(policy);
}

int TScrollBox::HorzScrollPos() const {
  return static_cast<QScrollArea*>(PeerOf(*this).widget.data())->horizontalScrollBar()->value();
}

int TScrollBox::VertScrollPos() const {
  return static_cast<QScrollArea*>(PeerOf(*this).widget.data())->verticalScrollBar()->value();
}

void TScrollBox::SetHorzScrollPos(int pos) {
  // The bar holds pos to its range, so reading the position back may give another value than the
  // one set.
  static_cast<QScrollArea*>(PeerOf(*this).widget.data())->horizontalScrollBar()->setValue(pos);
}

void TScrollBox::SetVertScrollPos(int pos) {
  static_cast<QScrollArea*>(PeerOf(*this).widget.data())->verticalScrollBar()->setValue(pos);
}

TPageControl::TPageControl(TWinControl* parent) : TWinControl(parent) {
  auto* tabs = new QTabWidget(detail::ParentWidget(parent));
  detail::Attach(*this, tabs);
  detail::HoldWheelUntilFocused(tabs->tabBar());
  SetBounds(0, 0, 289, 193);
  QObject::connect(tabs, &QTabWidget::currentChanged, [this](int) {
    // Comes before the switching_ test, as the page must show after a silent switch too, and
    // before OnChange, so the handler finds it shown.
    ShowCurrentPage();
    if (switching_) return;
    Dispatch([&] {
      if (OnChange) OnChange(this);
    });
  });
}

int TPageControl::ActivePageIndex() const {
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*this).widget.data());
  QWidget* current = tabs->currentWidget();
  // Matches by widget, so the result is an index into pages_; -1 when no listed page is current.
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (PeerOf(*pages_[i]).widget == current) return static_cast<int>(i);
  return -1;
}

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*this).widget.data());
  // Qt emits currentChanged from within setCurrentWidget, so the flag must be up around the call.
  switching_ = true;
  tabs->setCurrentWidget(PeerOf(*pages_[static_cast<std::size_t>(index)]).widget);
  switching_ = false;
  // If the page was current already, no signal comes, yet it may still be hidden.
  ShowCurrentPage();
}

// Qt hides the page of a hidden tab, and keeps it hidden when it becomes the
// current page; the program switches to pages whose tabs it hid.
void TPageControl::ShowCurrentPage() {
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*this).widget.data());
  // isHidden tells of this page's own state; isVisible would also be false while just the window
  // is hidden.
  if (QWidget* page = tabs->currentWidget(); page && page->isHidden()) page->setVisible(true);
}

TTabSheet* TPageControl::ActivePage() const {
  int i = ActivePageIndex();
  return i < 0 ? nullptr : pages_[static_cast<std::size_t>(i)];
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A null page, or one of another page control, matches nothing and leaves the current page as it
  // is.
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == page) SetActivePageIndex(static_cast<int>(i));
}

void TPageControl::UpdateTabBar() {
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*this).widget.data());
  bool any = false;
  for (TTabSheet* s : pages_) {
    int i = tabs->indexOf(PeerOf(*s).widget);
    if (i >= 0) tabs->setTabVisible(i, s->TabVisible());
    any = any || s->TabVisible();
  }
  tabs->tabBar()->setVisible(any);
  // Hiding the current page's tab hides the page as well, so it is shown again.
  ShowCurrentPage();
}

TTabSheet::TTabSheet(TPageControl* pageControl, const std::string& caption)
    : TWinControl(pageControl), pageControl_(pageControl), caption_(caption) {
  auto* page = new QWidget;
  detail::Attach(*this, page);
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*pageControl).widget.data());
  // The first tab added becomes current at once, which would otherwise run OnChange during
  // construction.
  pageControl->switching_ = true;
  tabs->addTab(page, qt::ToQString(caption));
  pageControl->switching_ = false;
  pageControl->pages_.push_back(this);
  ColorChanged();
}

// The page control must still exist here, as its list and flag are both used.
TTabSheet::~TTabSheet() {
  auto& pages = pageControl_->pages_;
  pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
  // A page taken away is no page change the program asked for: its form may
  // be half destroyed, so OnChange must not run.
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*pageControl_).widget.data());
  int i = tabs ? tabs->indexOf(PeerOf(*this).widget) : -1;
  if (i >= 0) {
    // The earlier value is put back, not false, so a sheet destroyed during a silent switch does
    // not end the silence early.
    const bool switching = pageControl_->switching_;
    pageControl_->switching_ = true;
    // Takes the tab out without deleting the page widget; that is left to the base class
    // destructor.
    tabs->removeTab(i);
    pageControl_->switching_ = switching;
  }
}

void TTabSheet::SetCaption(const std::string& caption) {
  caption_ = caption;
  auto* tabs = static_cast<QTabWidget*>(PeerOf(*pageControl_).widget.data());
  int i = tabs->indexOf(PeerOf(*this).widget);
  if (i >= 0) tabs->setTabText(i, qt::ToQString(caption));
}

void TTabSheet::SetTabVisible(bool visible) {
  // Stored first, because UpdateTabBar reads the flag back from each sheet.
  tabVisible_ = visible;
  pageControl_->UpdateTabBar();
}

int TTabSheet::PageIndex() const {
  const auto& pages = pageControl_->pages_;
  auto it = std::find(pages.begin(), pages.end(), this);
  // Counts pages with hidden tabs too; -1 while the sheet is not in the list, early in
  // construction or late in destruction.
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

}  // namespace vorn::platform::ui
