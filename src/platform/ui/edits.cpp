/*
 * Wraps Qt's line edit, plain text, rich text and spin box widgets as controls that hand the
 * program CP932 bytes while Qt holds Unicode. Each constructor attaches its widget first, since
 * the colour, text and selection methods reach it through the peer. The edit, memo and spin box
 * pass Qt's change signals through Dispatch to OnChange, for typing and for values set by the
 * program alike. The memo and rich edit redraw from a line list whenever it changes, and the memo
 * also reads its widget back into that list. The edit and spin box report unchecked input to the
 * leave check of TWinControl.
 */
#include "platform/ui/edits.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <limits>

#include "platform/text/cp932.h"
#include "platform/ui/peer.h"

namespace vorn::platform::ui {

using detail::PeerOf;
namespace text = vorn::platform::text;

namespace {

// The cast holds because the TEdit constructor attaches a QLineEdit and nothing else.
QLineEdit* EditOf(const TEdit& e) { return static_cast<QLineEdit*>(PeerOf(e).widget.data()); }

// Byte offset in the CP932 text of character position `chars` (UTF-16 units).
int BytesBefore(const QString& s, int chars) { return static_cast<int>(qt::FromQString(s.left(chars)).size()); }

// Character position (UTF-16 units) of a byte offset; a split character counts whole.
int CharsBefore(const QString& s, int bytes) {
  // Offsets are cut on the encoded bytes and the piece decoded again to count its characters. In
  // "あb", あ takes two bytes, so offset 2 gives position 1 and offset 3 gives position 2. A
  // negative offset counts as 0.
  std::string cp = qt::FromQString(s);
  std::size_t cut = text::CutPoint(cp, static_cast<std::size_t>(std::max(0, bytes)));
  return qt::ToQString(cp.substr(0, cut)).size();
}

// Base is the palette role Qt paints behind entered text; the Window role would leave the field's
// own background as it was.
void SetBaseColor(QWidget* w, TColor color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, qt::ToQColor(color));
  w->setPalette(pal);
}

}  // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
  auto* e = new QLineEdit(detail::ParentWidget(parent));
  detail::Attach(*this, e);
  SetBounds(0, 0, 121, 21);
  SetColor(gfx::clWindow);
  QObject::connect(e, &QLineEdit::textChanged, [this] {
    Dispatch([&] {
      if (OnChange) OnChange(this);
    });
  });
}

void TEdit::ColorChanged() { SetBaseColor(PeerOf(*this).widget, Color()); }

std::string TEdit::Text() const { return qt::FromQString(EditOf(*this)->text()); }

// The text is compared last, so showing an equal text still ends the user's edit but leaves the
// caret and selection alone. setText raises OnChange before it returns, so shown_ is set ahead of
// it and a handler that calls SetText again has the last word.
void TEdit::SetText(const std::string& t) {
  QLineEdit* e = EditOf(*this);
  QString q = qt::ToQString(t);
  // What the program shows is no input of the user's, even when it equals it.
  e->setModified(false);
  shown_ = t;
  if (e->text() == q) return;
  e->setText(q);
}

// The mark goes on after SetText, which clears it. An OnChange handler run by SetText therefore
// still sees the edit as unmodified.
void TEdit::SetTypedText(const std::string& text) {
  SetText(text);
  EditOf(*this)->setModified(true);
}

// Qt sets this flag on the user's edits, not by comparing texts: a character typed and deleted
// again still makes the leave check due.
bool TEdit::HoldsUncheckedInput() const { return EditOf(*this)->isModified(); }
void TEdit::InputChecked() {
  EditOf(*this)->setModified(false);
  shown_ = Text();
}

void TEdit::SetMaxLength(int bytes) {
  maxLength_ = std::max(0, bytes);
  detail::LimitBytes(EditOf(*this), maxLength_);
}

// With a selection the caret may stand at either end, so the selection's own start is taken;
// without one Qt has no start to give and the caret serves.
int TEdit::SelStart() const {
  QLineEdit* e = EditOf(*this);
  int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
  return BytesBefore(e->text(), start);
}

int TEdit::SelLength() const {
  QLineEdit* e = EditOf(*this);
  if (!e->hasSelectedText()) return 0;
  return static_cast<int>(qt::FromQString(e->selectedText()).size());
}

std::string TEdit::SelText() const { return qt::FromQString(EditOf(*this)->selectedText()); }

// Any selection is dropped, so a caller sets the start first and the length after; the other way
// round the length is lost.
void TEdit::SetSelStart(int byteOffset) {
  QLineEdit* e = EditOf(*this);
  e->deselect();
  e->setCursorPosition(CharsBefore(e->text(), byteOffset));
}

// Both ends are converted from byte offsets, since the length in characters depends on which
// characters are covered. In "あいu" with the start at byte 2, a length of 2 gives from 1 and to 2:
// い alone is selected.
void TEdit::SetSelLength(int bytes) {
  QLineEdit* e = EditOf(*this);
  int startBytes = SelStart();
  int from = CharsBefore(e->text(), startBytes);
  int to = CharsBefore(e->text(), startBytes + bytes);
  e->setSelection(from, to - from);
}

void TEdit::SelectAll() { EditOf(*this)->selectAll(); }
void TEdit::SetReadOnly(bool readOnly) { EditOf(*this)->setReadOnly(readOnly); }

// Only whether c is zero counts: any other value hides the text behind the mask character of Qt's
// style, not behind c.
void TEdit::SetPasswordChar(char c) { EditOf(*this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal); }

void TEdit::SetImeMode(bool japanese) {
  QLineEdit* e = EditOf(*this);
  e->setAttribute(Qt::WA_InputMethodEnabled, japanese);
  e->setInputMethodHints(japanese ? Qt::ImhNone : (Qt::ImhPreferLatin | Qt::ImhNoPredictiveText));
}

bool TEdit::ImeMode() const { return EditOf(*this)->testAttribute(Qt::WA_InputMethodEnabled); }

bool TEdit::TextFitsCp932() const { return !FirstCharNotInCp932(); }

// Looks at the widget's Unicode text rather than Text(), because a character that CP932 lacks
// could not come through that conversion intact. Empty when every character fits.
std::optional<char32_t> TEdit::FirstCharNotInCp932() const {
  return text::FirstUnrepresentable(EditOf(*this)->text().toStdString());
}

TMemo::TMemo(TWinControl* parent) : TWinControl(parent) {
  auto* m = new QPlainTextEdit(detail::ParentWidget(parent));
  detail::Attach(*this, m, nullptr, m);
  SetBounds(0, 0, 185, 89);
  SetColor(gfx::clWindow);
  lines_.OnChange = [this] { Display(); };
  QObject::connect(m, &QPlainTextEdit::textChanged, [this] {
    if (syncing_) return;
    Dispatch([&] {
      if (OnChange) OnChange(this);
    });
  });
}

void TMemo::ColorChanged() { SetBaseColor(PeerOf(*this).widget, Color()); }

// Line breaks go between lines only, so "a" and "b" give "a\nb" and an empty list gives an empty
// text. Replacing the whole text also drops Qt's undo history and puts the caret at the start.
void TMemo::Display() {
  auto* m = static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data());
  std::string joined;
  for (int i = 0; i < lines_.Count(); ++i) joined += (i ? "\n" : "") + lines_[i];
  m->setPlainText(qt::ToQString(joined));
  Dispatch([&] {
    if (OnChange) OnChange(this);
  });
}

// Reloads the list from the widget on each call, so it includes what the user has typed. Fetch it
// anew before changing it: a reference kept while the user types lacks that typing, and a change
// made through it would display the older lines over it.
TStrings& TMemo::Lines() {
  auto* m = static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data());
  std::vector<std::string> lines;
  QString all = m->toPlainText();
  // Splitting an empty text would yield one empty line, so it is skipped and an empty memo has no
  // lines. A text ending in a line break does count a last, empty line.
  if (!all.isEmpty())
    for (const QString& l : all.split('\n')) lines.push_back(qt::FromQString(l));
  lines_.Load(lines);
  return lines_;
}

std::string TMemo::Text() const { return const_cast<TMemo*>(this)->Lines().Text(); }

void TMemo::SetText(const std::string& t) { Lines().SetText(t); }

void TMemo::SetReadOnly(bool readOnly) {
  static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data())->setReadOnly(readOnly);
}

// Qt's switch has the opposite sense: with want true, Tab goes into the text instead of moving the
// focus.
void TMemo::SetWantTabs(bool want) {
  static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data())->setTabChangesFocus(!want);
}

bool TMemo::TextFitsCp932() const { return !FirstCharNotInCp932(); }

std::optional<char32_t> TMemo::FirstCharNotInCp932() const {
  return text::FirstUnrepresentable(
      static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data())->toPlainText().toStdString());
}

void TMemo::ScrollToShow(int index) {
  auto* m = static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data());
  const QTextBlock line = m->document()->findBlockByNumber(std::max(0, index));
  if (!line.isValid()) return;
  // The bar counts the rows of the view (a wrapped line takes several): its
  // value is the row on top, and at its maximum the last row shows whole.
  // Text grown past the view brings the scroll bar, which narrows the rows,
  // but Qt shows the bar by a queued call: that call runs first, or the rows
  // would be counted before they wrap anew and the last one fall short.
  QCoreApplication::sendPostedEvents(m, QEvent::MetaCall);
  QScrollBar* bar = m->verticalScrollBar();
  bar->setValue(std::min(bar->maximum(), line.firstLineNumber()));
}

void TMemo::SetWordWrap(bool wrap) {
  static_cast<QPlainTextEdit*>(PeerOf(*this).widget.data())
      ->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

TRichEdit::TRichEdit(TWinControl* parent) : TWinControl(parent) {
  auto* r = new QTextEdit(detail::ParentWidget(parent));
  // Pasted text loses its formatting, so it cannot bring in fonts or colours of its own.
  r->setAcceptRichText(false);
  detail::Attach(*this, r);
  SetBounds(0, 0, 185, 89);
  SetColor(gfx::clWindow);
  lines_.OnChange = [this] { Display(); };
}

void TRichEdit::ColorChanged() { SetBaseColor(PeerOf(*this).widget, Color()); }

// Font and colour are written into the format of each inserted line, so a new font shows only once
// the text is built again.
void TRichEdit::FontChanged() {
  TWinControl::FontChanged();
  Display();
}

// Rebuilds the document from lines_ with the current alignment, font and colour.
void TRichEdit::Display() {
  auto* r = static_cast<QTextEdit*>(PeerOf(*this).widget.data());
  if (!r) return;
  r->clear();
  QTextCursor cursor(r->document());
  QTextBlockFormat block;
  block.setAlignment(alignment_ == taCenter ? Qt::AlignHCenter
                     : alignment_ == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft);
  QTextCharFormat chars;
  chars.setForeground(qt::ToQColor(Font().Color));
  chars.setFont(qt::MakeQFont(Font(), 1.0));
  for (int i = 0; i < lines_.Count(); ++i) {
    // A cleared document still has one block, which takes the first line; inserting a block for it
    // too would leave an empty line on top.
    if (i == 0) cursor.setBlockFormat(block);
    else cursor.insertBlock(block, chars);
    cursor.insertText(qt::ToQString(lines_[i]), chars);
  }
}

void TRichEdit::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Display();
}

void TRichEdit::SetReadOnly(bool readOnly) { static_cast<QTextEdit*>(PeerOf(*this).widget.data())->setReadOnly(readOnly); }

void TRichEdit::SetBorder(bool border) {
  static_cast<QTextEdit*>(PeerOf(*this).widget.data())->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

TSpinEdit::TSpinEdit(TWinControl* parent) : TWinControl(parent) {
  auto* s = new QSpinBox(detail::ParentWidget(parent));
  // A new QSpinBox allows only 0 to 99 and would clamp other values, so the range is opened to
  // every int until a caller narrows it.
  s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  detail::Attach(*this, s);
  detail::HoldWheelUntilFocused(s);
  SetBounds(0, 0, 121, 22);
  QObject::connect(s, &QSpinBox::valueChanged, [this](int) {
    Dispatch([&] {
      if (OnChange) OnChange(this);
    });
  });
}

namespace {
QSpinBox* SpinOf(const TSpinEdit& s) { return static_cast<QSpinBox*>(PeerOf(s).widget.data()); }
}  // namespace

int TSpinEdit::Value() const { return SpinOf(*this)->value(); }
// Qt clamps the value into the current range, so limits belong before the value. Narrowing the
// range later can move the value, which raises OnChange.
void TSpinEdit::SetValue(int value) { SpinOf(*this)->setValue(value); }
void TSpinEdit::SetMinValue(int v) { SpinOf(*this)->setMinimum(v); }
void TSpinEdit::SetMaxValue(int v) { SpinOf(*this)->setMaximum(v); }
void TSpinEdit::SetIncrement(int v) { SpinOf(*this)->setSingleStep(v); }
int TSpinEdit::MinValue() const { return SpinOf(*this)->minimum(); }
int TSpinEdit::MaxValue() const { return SpinOf(*this)->maximum(); }
std::string TSpinEdit::Text() const { return qt::FromQString(SpinOf(*this)->text()); }

// Writes the number straight into the inner line edit, found as a child because Qt keeps its
// accessor protected. This replaces a half-typed text even though the value itself has not
// changed.
void TSpinEdit::ShowValue() {
  QSpinBox* s = SpinOf(*this);
  if (auto* line = s->findChild<QLineEdit*>()) line->setText(QString::number(s->value()));
}

// Qt takes a typed number as the value at once when it is valid and in range, so text and value
// differ only while the entry is not such a number. With 12 stored, clearing the field leaves ""
// against "12" and a check is due; typing 15 makes both 15 and none is.
bool TSpinEdit::HoldsUncheckedInput() const {
  const QSpinBox* s = SpinOf(*this);
  return s->text() != QString::number(s->value());
}

// Selects the refused text whole, so that the next typing replaces it.
void TSpinEdit::InputRefused() { SpinOf(*this)->selectAll(); }

}  // namespace vorn::platform::ui
