/*
 * Puts the program's combo box, list box and check list on top of Qt's widgets. Items holds the
 * entries: its OnChange runs Rebuild, which empties the widget and fills it again. Signals from
 * the widget travel the other way and become OnChange, OnSelect, OnClickCheck or a Click. The flag
 * syncing_ is raised around changes the program makes, so that the handlers that test it stay
 * quiet. In a combo box typed_ marks text the leave check has yet to see; in a check list checked_
 * mirrors the ticks row by row.
 */
#include "platform/ui/lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>

#include "platform/text/cp932.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

namespace {
// A combo box that tells when its list opens.
class DropDownComboBox : public QComboBox {
 public:
  explicit DropDownComboBox(QWidget* parent, TComboBox* owner) : QComboBox(parent), owner_(owner) {}
  void showPopup() override {
    // The handler runs before the list is shown, so entries it puts into Items already appear in
    // this opening.
    Dispatch([&] {
      if (owner_->OnDropDown) owner_->OnDropDown(owner_);
    });
    QComboBox::showPopup();
  }

 private:
  TComboBox* owner_;
};

// The unchecked cast holds because the TComboBox constructor attaches this kind of widget; ListOf
// relies on the TListBox constructor in the same way.
QComboBox* ComboOf(const TComboBox& c) { return static_cast<QComboBox*>(PeerOf(c).widget.data()); }
QListWidget* ListOf(const TListBox& l) { return static_cast<QListWidget*>(PeerOf(l).widget.data()); }

void SetBase(QWidget* w, TColor color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, qt::ToQColor(color));
  w->setPalette(pal);
}
}  // namespace

TComboBox::TComboBox(TWinControl* parent, TComboBoxStyle style) : TWinControl(parent) {
  auto* c = new DropDownComboBox(detail::ParentWidget(parent), this);
  c->setEditable(style == csDropDown);
  // By default Qt adds the typed text to its list on Enter; the widget would then hold an entry
  // that Items lacks, and indexes would no longer match.
  c->setInsertPolicy(QComboBox::NoInsert);
  // An editable box completes what is typed only to an item that begins
  // with it in the same case: Qt's own completion ignores case and keeps
  // the letters typed, so `f` showed `f1` for an item `F1`, a text that is
  // neither what was typed nor an item (a name no list holds).
  if (QCompleter* completer = c->completer()) completer->setCaseSensitivity(Qt::CaseSensitive);
  detail::Attach(*this, c);
  detail::HoldWheelUntilFocused(c);
  SetBounds(0, 0, 145, 21);
  SetColor(gfx::clWindow);
  Items.OnChange = [this] { Rebuild(); };
  // Qt sends activated for the user's choice, even of the item already chosen, and not for
  // setCurrentIndex. That is why ChooseItem has to emit it itself.
  QObject::connect(c, QOverload<int>::of(&QComboBox::activated), [this](int) {
    if (syncing_) return;
    TControl::Click();
    Dispatch([&] {
      if (OnSelect) OnSelect(this);
    });
  });
  QObject::connect(c, &QComboBox::currentTextChanged, [this] {
    if (syncing_) return;
    Dispatch([&] {
      if (OnChange) OnChange(this);
    });
  });
  // A list-only box has no line edit, so typing never marks it as unchecked input.
  if (c->lineEdit()) {
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, [this] {
      // The user's text, also where the box then completes it from its
      // items (the completion sets the text as the program would).
      typed_ = true;
    });
  }
}

bool TComboBox::HoldsUncheckedInput() const { return typed_; }

void TComboBox::InputChecked() { typed_ = false; }

void TComboBox::ColorChanged() { SetBase(PeerOf(*this).widget, Color()); }

// Refills the widget from Items. The chosen index is lost, so a caller that wants a choice must
// set it again; the text of an editable box survives, and typed_ with it.
void TComboBox::Rebuild() {
  QComboBox* c = ComboOf(*this);
  syncing_ = true;
  // Read before clear(), which empties the edit field as well.
  QString text = c->currentText();
  c->clear();
  for (const std::string& s : Items.Items()) c->addItem(qt::ToQString(s));
  // Qt may choose the first item by itself when an empty box is filled; this takes that choice
  // back.
  c->setCurrentIndex(-1);
  if (c->isEditable()) c->setEditText(text);
  syncing_ = false;
}

// Typing does not move Qt's current index at once. With item "F1" chosen and the text edited to
// "F12", Qt still reports index 0, but the texts differ and the result is -1.
int TComboBox::ItemIndex() const {
  QComboBox* c = ComboOf(*this);
  if (c->isEditable() && c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex())) return -1;
  return c->currentIndex();
}

// An index outside the list clears the choice: with 3 items, 3 becomes -1. No OnChange follows,
// since syncing_ is up.
void TComboBox::SetItemIndex(int index) {
  QComboBox* c = ComboOf(*this);
  syncing_ = true;
  c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
  if (index < 0 && c->isEditable()) c->setEditText(QString());
  syncing_ = false;
}

std::string TComboBox::Text() const { return qt::FromQString(ComboOf(*this)->currentText()); }

// An editable box takes any text, and a text that differs from the old one reaches OnChange,
// because syncing_ stays down here. A list-only box can show nothing but an item: findText
// compares exactly, case included, and gives -1 for no match, which clears the choice without an
// event.
void TComboBox::SetText(const std::string& text) {
  QComboBox* c = ComboOf(*this);
  QString q = qt::ToQString(text);
  if (c->isEditable()) {
    c->setEditText(q);
    typed_ = false;  // shown by the program, even when equal
  } else {
    syncing_ = true;
    c->setCurrentIndex(c->findText(q));
    syncing_ = false;
  }
}

void TComboBox::SetTypedText(const std::string& text) {
  SetText(text);
  // Must follow SetText, which clears the mark.
  typed_ = ComboOf(*this)->isEditable();
}

void TComboBox::SetTextHint(const std::string& hint) {
  QComboBox* c = ComboOf(*this);
  // Qt chooses the first item when the hint goes while none is chosen.
  const int index = c->currentIndex();
  syncing_ = true;
  c->setPlaceholderText(qt::ToQString(hint));
  c->setCurrentIndex(index);
  syncing_ = false;
}

std::string TComboBox::TextHint() const { return qt::FromQString(ComboOf(*this)->placeholderText()); }

void TComboBox::SetMaxLength(int bytes) {
  maxLength_ = std::max(0, bytes);
  detail::LimitBytes(ComboOf(*this)->lineEdit(), maxLength_);
}

// Qt counts characters, the program bytes, so the text left of the caret is converted and
// measured: behind two characters of two bytes each the result is 4. With a selection its start
// counts, wherever the caret stands.
int TComboBox::SelStart() const {
  QLineEdit* e = ComboOf(*this)->lineEdit();
  if (e == nullptr) return 0;
  const int chars = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  return static_cast<int>(qt::FromQString(e->text().left(chars)).size());
}

void TComboBox::SetSelStart(int byteOffset) {
  QLineEdit* e = ComboOf(*this)->lineEdit();
  if (e == nullptr) return;
  const std::string cp = qt::FromQString(e->text());
  // The way back from bytes to characters: the part before the cut is converted again and its
  // length is the caret position. A negative offset counts as 0.
  const std::size_t cut = text::CutPoint(cp, static_cast<std::size_t>(std::max(0, byteOffset)));
  e->deselect();
  e->setCursorPosition(static_cast<int>(qt::ToQString(cp.substr(0, cut)).size()));
}

void TComboBox::SelectAll() {
  if (QLineEdit* e = ComboOf(*this)->lineEdit()) e->selectAll();
}

void TComboBox::CloseUp() { ComboOf(*this)->hidePopup(); }

bool TComboBox::DroppedDown() const {
  QComboBox* c = ComboOf(*this);
  return c->view() != nullptr && c->view()->isVisible();
}

void TComboBox::ChooseItem(int index) {
  QComboBox* c = ComboOf(*this);
  if (index < 0 || index >= c->count()) return;
  // With syncing_ down this raises OnChange if the text changes; the signal below then brings the
  // click and OnSelect, also when the item was already chosen.
  c->setCurrentIndex(index);
  emit c->activated(index);
}

TListBox::TListBox(TWinControl* parent) : TWinControl(parent) {
  auto* l = new QListWidget(detail::ParentWidget(parent));
  detail::Attach(*this, l, nullptr, l);
  // Mouse events of a Qt item view arrive at its viewport, not at the list widget, so the filter
  // has to sit there too. Attach comes first because the peer's filter is used here.
  l->viewport()->installEventFilter(PeerOf(*this).filter);
  PeerOf(*this).client = l->viewport();
  SetBounds(0, 0, 121, 97);
  SetColor(gfx::clWindow);
  // Rebuild is virtual, so in a TCheckListBox a later change of Items runs its version, which
  // resets the ticks too.
  Items.OnChange = [this] { Rebuild(); };
  QObject::connect(l, &QListWidget::itemClicked, [this](QListWidgetItem*) {
    if (!syncing_) TControl::Click();
  });
}

void TListBox::ColorChanged() { SetBase(PeerOf(*this).widget, Color()); }

// The current row and the selection go with the old items.
void TListBox::Rebuild() {
  QListWidget* l = ListOf(*this);
  syncing_ = true;
  l->clear();
  for (const std::string& s : Items.Items()) l->addItem(qt::ToQString(s));
  syncing_ = false;
}

int TListBox::ItemIndex() const { return ListOf(*this)->currentRow(); }

void TListBox::SetItemIndex(int index) {
  syncing_ = true;
  ListOf(*this)->setCurrentRow(index);
  syncing_ = false;
}

// Takes the item at the top left pixel of the view; an empty list gives 0.
int TListBox::TopIndex() const {
  QListWidget* l = ListOf(*this);
  QListWidgetItem* item = l->itemAt(0, 0);
  return item ? l->row(item) : 0;
}

// An index without an item is ignored. The view cannot scroll past its end: with 10 rows of which
// 4 fit, asking for row 9 leaves row 6 on top.
void TListBox::SetTopIndex(int index) {
  QListWidget* l = ListOf(*this);
  if (QListWidgetItem* item = l->item(index)) l->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void TListBox::SetMultiSelect(bool multi) {
  // In MultiSelection each click toggles one item and leaves the others selected, with no Ctrl key
  // needed.
  ListOf(*this)->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
  QListWidgetItem* item = ListOf(*this)->item(index);
  return item && item->isSelected();
}

void TListBox::SetSelected(int index, bool selected) {
  if (QListWidgetItem* item = ListOf(*this)->item(index)) item->setSelected(selected);
}

int TListBox::SelCount() const { return static_cast<int>(ListOf(*this)->selectedItems().size()); }

void TListBox::ClickItem(int index) {
  QListWidget* l = ListOf(*this);
  QListWidgetItem* item = l->item(index);
  if (!item) return;
  l->setCurrentItem(item);
  emit l->itemClicked(item);
}

TCheckListBox::TCheckListBox(TWinControl* parent) : TListBox(parent) {
  QListWidget* l = ListOf(*this);
  // Qt sends itemChanged for any change to an item, not only its tick, so the state is compared
  // with checked_ first. The new state is stored before OnClickCheck runs, so the handler reads it
  // through Checked.
  QObject::connect(l, &QListWidget::itemChanged, [this, l](QListWidgetItem* item) {
    if (syncing_) return;
    int row = l->row(item);
    if (row < 0 || row >= static_cast<int>(checked_.size())) return;
    bool now = item->checkState() == Qt::Checked;
    if (now == checked_[static_cast<std::size_t>(row)]) return;
    checked_[static_cast<std::size_t>(row)] = now;
    Dispatch([&] {
      if (OnClickCheck) OnClickCheck(this);
    });
  });
}

void TCheckListBox::Rebuild() {
  // Every tick is dropped, and the vector gets its new size before the rows are filled.
  checked_.assign(static_cast<std::size_t>(Items.Count()), false);
  TListBox::Rebuild();
  QListWidget* l = ListOf(*this);
  // The base Rebuild has lowered the flag again, and both calls in the loop can send itemChanged.
  syncing_ = true;
  for (int i = 0; i < l->count(); ++i) {
    l->item(i)->setFlags(l->item(i)->flags() | Qt::ItemIsUserCheckable);
    l->item(i)->setCheckState(Qt::Unchecked);
  }
  syncing_ = false;
}

bool TCheckListBox::Checked(int index) const {
  return index >= 0 && index < static_cast<int>(checked_.size()) && checked_[static_cast<std::size_t>(index)];
}

// Sets mirror and widget together without OnClickCheck; ToggleItem is the way that raises it.
void TCheckListBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(checked_.size())) return;
  checked_[static_cast<std::size_t>(index)] = checked;
  syncing_ = true;
  ListOf(*this)->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  syncing_ = false;
}

void TCheckListBox::ToggleItem(int index) {
  QListWidgetItem* item = ListOf(*this)->item(index);
  if (!item) return;
  // With syncing_ down, the itemChanged handler updates checked_ and calls OnClickCheck.
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace vorn::platform::ui
