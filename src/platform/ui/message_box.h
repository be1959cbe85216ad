#pragma once
// Message boxes. Every box of the program goes through MessageDlg, which a
// test replaces by a script that answers boxes in order.

#include <functional>
#include <string>

#include "platform/ui/types.h"

namespace vorn::platform::ui {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
  mbNone = 0, mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbYesCancel = mbYes | mbCancel;

struct TMessageBoxRequest {
  std::string Text;     // CP932; lone CR, LF and CR LF all break lines
  std::string Caption;  // empty: the usual caption of the icon
  TMsgDlgType Type = mtCustom;
  TMsgDlgButtons Buttons = mbOK;
  TMsgDlgBtn DefaultButton = mbNone;  // mbNone: the first button
};

// Shows a modal box and returns the button pressed (mrYes, mrNo, mrOk, mrCancel …).
// Closing the box without a button gives mrCancel (mrNo for Yes/No, mrOk for OK alone).
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        TMsgDlgBtn defaultButton = mbNone, const std::string& caption = std::string());
TModalResult MessageDlg(const TMessageBoxRequest& request);
// A plain box with OK and the application's title.
void ShowMessage(const std::string& text);

// The caption a box of this type gets when none is given.
std::string DefaultCaption(TMsgDlgType type);

// Tests answer boxes through a hook; an empty function restores the real boxes.
using TMessageBoxHook = std::function<TModalResult(const TMessageBoxRequest&)>;
void SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace vorn::platform::ui
