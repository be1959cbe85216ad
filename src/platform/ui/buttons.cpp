/*
 * Puts Qt buttons behind the program's own controls. The checked, pressed or selected state is
 * held in a member and the widget is set to match it, so state queries do not ask Qt, while
 * captions are read from the widget. A click of the user reaches the object through a Qt signal,
 * and changes of a check or selection by the program raise the same OnClick. The constructors
 * attach the widget before they set the caption, because the setter reaches it through the peer.
 */
#include "platform/ui/buttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gfx/bitmap_impl.h"
#include "platform/ui/form.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;

namespace {

// Check boxes and radio buttons take a click anywhere in their box, as on
// Windows, not only on the mark and the text.
class WholeCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class WholeRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

TButton::TButton(TWinControl* parent, const std::string& caption) : TWinControl(parent) {
  auto* b = new QPushButton(detail::ParentWidget(parent));
  // Qt makes push buttons in dialogs auto-default, which would let them take Enter; this leaves
  // the choice to SetDefault.
  b->setAutoDefault(false);
  detail::Attach(*this, b);
  SetBounds(0, 0, 75, 25);
  SetCaption(caption);
  QObject::connect(b, &QPushButton::clicked, [this] { Click(); });
}

TSpeedButton::TSpeedButton(TWinControl* parent, const std::string& caption) : TButton(parent, caption) {
  static_cast<QPushButton*>(PeerOf(*this).widget.data())->setCheckable(true);
}

void TSpeedButton::SetDown(bool down) {
  down_ = down;
  static_cast<QPushButton*>(PeerOf(*this).widget.data())->setChecked(down);
}

void TSpeedButton::Click() {
  // The toolkit toggles a checkable button on its own; the program decides.
  static_cast<QPushButton*>(PeerOf(*this).widget.data())->setChecked(down_);
  // Undoing the toggle comes first, so a SetDown in the handler stands. setChecked does not emit
  // clicked, so this does not recurse.
  TButton::Click();
}

void TButton::SetGlyph(const gfx::TBitmap& glyph) {
  auto* b = static_cast<QPushButton*>(PeerOf(*this).widget.data());
  const QImage& image = const_cast<gfx::TBitmap&>(glyph).Impl().image;
  b->setIcon(QIcon(QPixmap::fromImage(image)));
  // Without this Qt would shrink a larger picture to the style's icon size.
  b->setIconSize(image.size());
}

std::string TButton::Caption() const {
  return qt::FromQString(static_cast<QPushButton*>(PeerOf(*this).widget.data())->text());
}

void TButton::SetCaption(const std::string& caption) {
  static_cast<QPushButton*>(PeerOf(*this).widget.data())->setText(qt::ToQString(caption));
}

void TButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  static_cast<QPushButton*>(PeerOf(*this).widget.data())->setDefault(isDefault);
}

void TButton::Click() {
  if (!Enabled()) return;
  TControl::Click();
  // Read after the handler has run, so the handler can still change it, for instance to mrNone to
  // keep the form open.
  if (ModalResult != mrNone)
    if (TForm* f = OwnerForm()) f->SetModalResult(ModalResult);
}

TCheckBox::TCheckBox(TWinControl* parent, const std::string& caption) : TWinControl(parent) {
  auto* b = new WholeCheckBox(detail::ParentWidget(parent));
  detail::Attach(*this, b);
  SetBounds(0, 0, 97, 17);
  SetCaption(caption);
  QObject::connect(b, &QCheckBox::toggled, [this](bool on) {
    // The setChecked call in SetChecked also emits toggled; the flag keeps that from raising
    // OnClick a second time.
    if (syncing_) return;
    checked_ = on;
    TControl::Click();
  });
}

std::string TCheckBox::Caption() const {
  return qt::FromQString(static_cast<QCheckBox*>(PeerOf(*this).widget.data())->text());
}

void TCheckBox::SetCaption(const std::string& caption) {
  static_cast<QCheckBox*>(PeerOf(*this).widget.data())->setText(qt::ToQString(caption));
}

bool TCheckBox::Checked() const { return checked_; }

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  syncing_ = true;
  static_cast<QCheckBox*>(PeerOf(*this).widget.data())->setChecked(checked);
  syncing_ = false;
  TControl::Click();
}

void TCheckBox::Click() {
  if (Enabled()) SetChecked(!checked_);
}

struct TRadioGroup::Buttons {
  std::vector<QRadioButton*> list;
};

TRadioGroup::TRadioGroup(TWinControl* parent, const std::string& caption)
    : TWinControl(parent), buttons_(std::make_unique<Buttons>()) {
  auto* g = new QGroupBox(detail::ParentWidget(parent));
  // The items share the room under the caption with thin margins, as on
  // Windows: the style's usual margins squash them in the sizes the windows
  // were drawn for.
  auto* layout = new QGridLayout(g);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setVerticalSpacing(0);
  detail::Attach(*this, g);
  SetBounds(0, 0, 185, 105);
  SetCaption(caption);
  Items.OnChange = [this] { Rebuild(); };
}

TRadioGroup::~TRadioGroup() = default;

std::string TRadioGroup::Caption() const {
  return qt::FromQString(static_cast<QGroupBox*>(PeerOf(*this).widget.data())->title());
}

void TRadioGroup::SetCaption(const std::string& caption) {
  static_cast<QGroupBox*>(PeerOf(*this).widget.data())->setTitle(qt::ToQString(caption));
}

void TRadioGroup::SetColumns(int columns) {
  // Rebuild divides by this, so it is at least 1.
  columns_ = std::max(1, columns);
  Rebuild();
}

void TRadioGroup::Rebuild() {
  auto* g = static_cast<QGroupBox*>(PeerOf(*this).widget.data());
  auto* layout = static_cast<QGridLayout*>(g->layout());
  for (QRadioButton* b : buttons_->list) delete b;
  buttons_->list.clear();
  // Rounds up, and the items fill column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3
  // rows, and item 3 goes to row 0, column 1.
  int rows = (Items.Count() + columns_ - 1) / columns_;
  for (int i = 0; i < Items.Count(); ++i) {
    auto* b = new WholeRadioButton(qt::ToQString(Items[i]), g);
    // A checked auto-exclusive button could not be unchecked on its own, so ItemIndex -1 could not
    // be shown; SetItemIndex keeps the single choice instead.
    b->setAutoExclusive(false);
    b->setChecked(i == itemIndex_);
    b->setFont(g->font());
    layout->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    QObject::connect(b, &QRadioButton::clicked, [this, i] { ClickItem(i); });
    buttons_->list.push_back(b);
  }
  // A selection past the end of a shortened list is dropped without OnClick.
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  bool changed = index != itemIndex_;
  itemIndex_ = index;
  // setChecked emits no clicked, so this does not lead back to ClickItem.
  for (std::size_t i = 0; i < buttons_->list.size(); ++i)
    buttons_->list[i]->setChecked(static_cast<int>(i) == itemIndex_);
  if (changed) TControl::Click();
}

void TRadioGroup::ClickItem(int index) {
  if (!Enabled()) return;
  if (index == itemIndex_) {
    // The click has already unchecked the selected button, as it is not exclusive; a click must
    // not empty the choice, so the mark is put back.
    if (index >= 0 && index < static_cast<int>(buttons_->list.size())) buttons_->list[index]->setChecked(true);
    return;
  }
  SetItemIndex(index);
}

}  // namespace vorn::platform::ui
