/*
 * Builds menu bars and pop-up menus as trees of items, each backed by a QAction. An item's action
 * sits in its parent's container, which is the menu bar for the root of a main menu and otherwise
 * a QMenu made on first need. A triggered action runs Click, which settles the check mark and then
 * calls OnClick. Items made by Insert belong to the parent through owned_; items constructed with
 * a parent are merely listed in items_ and stay with their maker.
 */
#include "platform/ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/ui/form.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

namespace qt = vorn::platform::gfx::qt;

// The key code fills the low byte and the modifier flags are added to it; SetShortCut takes the
// number apart with the same mask.
int ShortCut(int virtualKey, TShiftState shift) {
  int code = virtualKey & 0xFF;
  if (shift & ssShift) code |= scShift;
  if (shift & ssCtrl) code |= scCtrl;
  if (shift & ssAlt) code |= scAlt;
  return code;
}

// The QPointers turn null when Qt deletes the object first, so a later delete through them does
// nothing.
struct TMenuItem::Impl {
  QPointer<QAction> action;
  QPointer<QMenu> menu;        // the submenu holding the children
  QPointer<QWidget> container;  // where this item's action sits (a menu bar or a menu)
};

TMenuItem::TMenuItem(TMenuItem* parent, const std::string& caption)
    : impl_(std::make_unique<Impl>()), parent_(parent), caption_(caption) {
  qt::EnsureApplication();
  impl_->action = new QAction;
  ShowCaption();
  QObject::connect(impl_->action, &QAction::triggered, [this] { Click(); });
  if (parent) {
    parent->items_.push_back(this);
    Attach(parent->Count() - 1);
  }
}

TMenuItem::~TMenuItem() {
  // Children lose their parent first, so that their own destructors do not reach back into this
  // item. Detach needs parent_ and therefore runs before this item leaves the parent's list.
  for (TMenuItem* child : items_) child->parent_ = nullptr;
  Detach();
  if (parent_) {
    auto& list = parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  delete impl_->action.data();
  delete impl_->menu.data();
}

void* TMenuItem::NativeAction() const { return impl_->action.data(); }

// Creates the submenu on the first call, which turns the item from a plain command into one that
// opens a menu.
void* TMenuItem::NativeMenu() {
  if (!impl_->menu) {
    impl_->menu = new QMenu;
    impl_->action->setMenu(impl_->menu);
  }
  return impl_->menu.data();
}

void TMenuItem::Attach(int index) {
  if (!parent_) return;
  QWidget* container = parent_->impl_->container ? parent_->impl_->container.data()
                                                 : static_cast<QWidget*>(static_cast<QMenu*>(parent_->NativeMenu()));
  QAction* before = nullptr;
  // Finds the next sibling whose action is already in the container and inserts before it. A new
  // item at index 1 between A and B finds B at index 2; with no such sibling the action goes to
  // the end.
  for (int i = index + 1; i < parent_->Count(); ++i) {
    QAction* a = static_cast<QAction*>(parent_->items_[static_cast<std::size_t>(i)]->NativeAction());
    if (container->actions().contains(a)) {
      before = a;
      break;
    }
  }
  container->insertAction(before, impl_->action);
}

void TMenuItem::Detach() {
  if (!parent_) return;
  // Reads the menu directly, as NativeMenu would create one just to remove an action from it.
  QWidget* container = parent_->impl_->container ? parent_->impl_->container.data()
                                                 : static_cast<QWidget*>(parent_->impl_->menu.data());
  if (container) container->removeAction(impl_->action);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TMenuItem* TMenuItem::Insert(int index, const std::string& caption) {
  index = std::clamp(index, 0, Count());
  // Made without a parent, since the constructor would append it at the end; it is linked in by
  // hand at the wanted index. The returned pointer is valid until the item is deleted.
  auto item = std::make_unique<TMenuItem>(nullptr, caption);
  TMenuItem* raw = item.get();
  raw->parent_ = this;
  items_.insert(items_.begin() + index, raw);
  raw->Attach(index);
  owned_.push_back(std::move(item));
  return raw;
}

void TMenuItem::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  TMenuItem* item = items_[static_cast<std::size_t>(index)];
  auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == item; });
  if (it != owned_.end()) {
    // That destructor also removes it from items_, so nothing more may be erased here.
    owned_.erase(it);  // its destructor detaches it
  } else {
    item->Detach();
    item->parent_ = nullptr;
    items_.erase(items_.begin() + index);
  }
}

void TMenuItem::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  ShowCaption();
}

void TMenuItem::ShowCaption() {
  // A caption of "-" makes the item a separator line; the line carries no
  // text (the toolkit would draw the "-" beside it).
  const bool separator = caption_ == "-";
  impl_->action->setSeparator(separator);
  impl_->action->setText(separator ? QString() : qt::ToQString(caption_));
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // Qt ignores setChecked(true) on an action that is not checkable. Once made checkable, an action
  // stays so.
  impl_->action->setCheckable(checked || AutoCheck || RadioItem || impl_->action->isCheckable());
  impl_->action->setChecked(checked);
  // Only ticking clears the others in the group; the nested calls pass false and so go no deeper.
  if (checked && RadioItem && parent_)
    for (TMenuItem* sibling : parent_->items_)
      if (sibling != this && sibling->RadioItem && sibling->GroupIndex == GroupIndex) sibling->SetChecked(false);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  impl_->action->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  impl_->action->setVisible(visible);
}

void TMenuItem::SetShortCut(int shortCut) {
  shortCut_ = shortCut;
  int key = detail::QtKeyOf(shortCut & 0xFF);
  int mods = 0;
  if (shortCut & scShift) mods |= Qt::SHIFT;
  if (shortCut & scCtrl) mods |= Qt::CTRL;
  if (shortCut & scAlt) mods |= Qt::ALT;
  // A key that maps to 0 removes the shortcut from the action.
  impl_->action->setShortcut(key ? QKeySequence(key | mods) : QKeySequence());
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // Qt has already flipped a checkable action when it reports the click. Without AutoCheck the
  // mark is put back to checked_, and it is up to OnClick to change it.
  if (AutoCheck) SetChecked(!checked_);
  else impl_->action->setChecked(checked_);
  Dispatch([&] {
    if (OnClick) OnClick(this);
  });
}

struct TMainMenu::Impl {
  QPointer<QMenuBar> bar;
};

TMainMenu::TMainMenu(TForm* form) : impl_(std::make_unique<Impl>()) {
  impl_->bar = new QMenuBar;
  // Set before any item is added, so that top-level actions go to the bar and not into a QMenu.
  Items.impl_->container = impl_->bar;
  if (form) {
    form->SetMenu(this);
    // shortcuts of the menu work anywhere in the form
  }
}

TMainMenu::~TMainMenu() { Items.Clear(); }

void* TMainMenu::NativeBar() const { return impl_->bar.data(); }

TPopupMenu::TPopupMenu() { Items.NativeMenu(); }

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y) {
  // OnPopup runs first, so it can still change the items for this opening. popup() returns at
  // once; the choice arrives later through Click.
  Dispatch([&] {
    if (OnPopup) OnPopup(this);
  });
  static_cast<QMenu*>(Items.NativeMenu())->popup(QPoint(x, y));
}

}  // namespace vorn::platform::ui
