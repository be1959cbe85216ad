// A field with a byte limit refuses, as a whole, a key or a paste that would
// take its text past the limit: the field keeps its text and its caret, and
// nothing the user typed before is dropped to make room. Cutting the new
// text at the limit instead would lose the field's last letters without a
// word whenever the key went in at the start or the middle.
#include <QLineEdit>
#include <QValidator>

#include "platform/ui/peer.h"

namespace vorn::platform::ui::detail {

namespace {

class TByteLimit : public QValidator {
 public:
  TByteLimit(QObject* parent, int bytes) : QValidator(parent), bytes_(bytes) {}
  void SetBytes(int bytes) { bytes_ = bytes; }

  State validate(QString& input, int&) const override {
    // Counted in CP932, as the record that keeps the text counts it.
    return static_cast<int>(qt::FromQString(input).size()) <= bytes_ ? Acceptable : Invalid;
  }

 private:
  int bytes_;
};

}  // namespace

void LimitBytes(QLineEdit* edit, int bytes) {
  if (!edit) return;
  auto* limit = dynamic_cast<TByteLimit*>(const_cast<QValidator*>(edit->validator()));
  if (bytes <= 0) {
    edit->setValidator(nullptr);
    delete limit;
    return;
  }
  if (limit) {
    limit->SetBytes(bytes);
    return;
  }
  edit->setValidator(new TByteLimit(edit, bytes));
}

}  // namespace vorn::platform::ui::detail
