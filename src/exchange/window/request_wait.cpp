#include "exchange/window/request_wait.h"

#include <map>

#include "platform/ui/application.h"

namespace vorn::exchange {

namespace ui = platform::ui;

TOVWait::TOVWait() : ui::TForm("OVWait"), lbWait(this), bnAbort(this, "中止") {
  SetCaption("MorOnNet");
  Position = ui::poScreenCenter;
  SetBorderStyle(ui::bsDialog);
  SetBorderIcons(ui::biSystemMenu);
  // Minimised, the box would leave the windows ignoring clicks with no 中止
  // in sight, at this request and every later one.
  SetKeptNormal(true);
  SetClientSize(320, 96);
  lbWait.AutoSize = false;
  lbWait.SetBounds(12, 14, 296, 36);
  lbWait.SetWordWrap(true);
  bnAbort.SetBounds(120, 58, 80, 28);
  lbWait.Name = "lbWait";
  bnAbort.Name = "bnAbort";
  bnAbort.OnClick = [this](ui::TObject* s) { bnAbortClick(s); };
  // Closing the box is asking to stop; the request then ends and hides it.
  OnCloseQuery = [this](ui::TObject*, bool& canClose) {
    aborted_ = true;
    canClose = false;
  };
}

void TOVWait::Begin(const std::string& what) {
  aborted_ = false;
  lbWait.SetCaption("サイトの応答を待っています：" + what);
  BeginModalShow();
}

bool TOVWait::KeepWaiting() {
  ui::Application().ProcessMessages();
  return !aborted_;
}

void TOVWait::End() { EndModalShow(); }

void TOVWait::bnAbortClick(ui::TObject*) { aborted_ = true; }

std::string RequestCaption(const std::string& operation) {
  static const std::map<std::string, std::string> captions = {
      {"knowip", "サイトの確認"},       {"uniqueid", "入会申込"},
      {"freeme", "サイト入場"},         {"checkmyresumme", "履歴書の送付"},
      {"checkmypjform", "ＰＪの送付"},  {"pjcontent", "ＰＪの読み込み"},
      {"checkmypjs", "ＰＪの一覧"},     {"checkopenpjs", "公開中のＰＪ一覧"},
      {"joinyourpj", "ＰＪ参加申込"},   {"assign", "会員の指名"},
      {"sayagreed", "伝言の了解"},      {"sample", "サンプル"},
      {"checkmembers", "会員の一覧"},
  };
  const auto it = captions.find(operation);
  return it == captions.end() ? operation : it->second;
}

}  // namespace vorn::exchange
