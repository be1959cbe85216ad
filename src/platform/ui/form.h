#pragma once
// A window of the program. A form class derives from TForm, carries the
// system's form name, holds its controls as members and handles their events
// in member functions.

#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace vorn::platform::ui {

class TMainMenu;

enum TPosition { poDesigned, poScreenCenter, poOwnerFormCenter, poMainFormCenter };
enum TFormBorderStyle { bsSizeable, bsDialog, bsSingle, bsNone, bsToolWindow };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

constexpr int WM_USER = 0x0400;

// The part of the primary screen that windows may take (without panels and
// task bars), in screen pixels.
TRect ScreenWorkArea();

class TForm : public TWinControl {
 public:
  // `name` is the system's form name ("MsgWindow"); `owner` the form it belongs to.
  explicit TForm(const std::string& name, TForm* owner = nullptr);
  ~TForm() override;

  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;

  void Show();
  void Hide();
  // Shows the form modally and returns its modal result once it closes.
  TModalResult ShowModal();
  // Shows the form as the one window of the program that takes input, as a
  // modal form does, but returns at once: the caller keeps control and lets
  // the messages through itself (ProcessMessages) until EndModalShow hides it.
  void BeginModalShow();
  void EndModalShow();
  // Asks OnCloseQuery, then OnClose; a modal form ends with mrCancel.
  void Close();
  // Frees the form once control is back in the message loop (the form must have been made with new).
  void Release();
  bool Modal() const { return modal_; }
  bool Active() const;

  TModalResult ModalResult() const { return modalResult_; }
  // Setting a result other than mrNone closes a modal form.
  void SetModalResult(TModalResult result);

  bool KeyPreview = false;
  TPosition Position = poDesigned;
  void SetBorderStyle(TFormBorderStyle style);
  void SetBorderIcons(unsigned icons);
  void SetWindowState(TWindowState state);
  TWindowState WindowState() const { return windowState_; }
  // A box that stands for the program while it waits (a request, a long
  // operation), the one place to follow or stop the wait: the user can
  // neither minimise nor maximise it. It asks for no such buttons; a window
  // manager may offer minimise on every framed window all the same (openbox
  // does), so a minimise or maximise that reaches the box is undone at once,
  // and each show is normal. Out of sight, such a box would leave the
  // program ignoring every click with no word and no way to stop.
  void SetKeptNormal(bool kept);
  bool KeptNormal() const { return keptNormal_; }
  void SetClientSize(int width, int height);
  void SetActiveControl(TWinControl* control);
  // The control that has (or last had) the focus on this form.
  TWinControl* ActiveControl() const { return activeControl_; }
  // Runs the leave check of the control that holds the focus (its
  // OnLeaveCheck), for a key of the window that leaves the field without
  // moving the focus: it stores the entry, turns to another entry, floor or
  // page. False when the value was refused: the key must then do nothing.
  bool CheckActiveLeave();
  TForm* Owner() const { return owner_; }

  // Posts a message to the form itself; OnMessage handles it once the message loop runs.
  void PostMessage(int msg, int wParam = 0, int lParam = 0);
  std::function<void(int msg, int wParam, int lParam)> OnMessage;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseQueryEvent OnCloseQuery;
  // The mouse wheel over any control of the form, before the control sees it.
  TMouseWheelEvent OnMouseWheel;
  TCloseEvent OnClose;

  // The menu bar, installed by TMainMenu.
  void SetMenu(TMainMenu* menu);
  TMainMenu* Menu() const { return menu_; }
  // Runs the enabled menu item with this shortcut (ShortCut(key, shift)); false when none has it.
  bool IsShortCut(int shortCut);

  // Test hook: replaces the modal loop of every form (the test driver's scripts).
  using TModalHook = std::function<TModalResult(TForm& form)>;
  static void SetModalHook(TModalHook hook);
  // Runs a modal loop until the form has a result (used by the hook and ShowModal).
  void RunModalLoop();

  // Called by the window system side.
  void HandleCloseRequest();
  void HandleShown();
  void HandleHidden();
  void HandleActivation(bool active);
  void HandleMessage(int msg, int wParam, int lParam);
  // The window is on the screen, framed by the window manager.
  void HandleExposed();
  // Enter and Esc that the focused control left unused: Enter presses the
  // focused button, or the default button; Esc the cancel button. True when
  // a button took the key.
  bool HandleDialogKey(int key, TWinControl* focused);

 // Asks OnCloseQuery whether the form may close.
  bool CloseQuery() { return CloseQueryAllows(); }

 private:
  friend class TControl;
  friend class detail::EventFilter;
  TWinControl* activeControl_ = nullptr;
  bool CloseQueryAllows();
  TCloseAction AskCloseAction(TCloseAction action);
  void ApplyWindowFlags();
  // Centres the window as its position asks (a dialog on its owner) and keeps
  // it, frame and title bar included, on its screen's free area; a window
  // larger than that area shrinks to it and its content scrolls.
  void PlaceOnScreen();
  void MakeScrollable();

  TForm* owner_;
  bool modal_ = false;
  bool closing_ = false;
  TModalResult modalResult_ = mrNone;
  void* loop_ = nullptr;
  TFormBorderStyle borderStyle_ = bsSizeable;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TWindowState windowState_ = wsNormal;
  bool keptNormal_ = false;
  std::string caption_;
  TMainMenu* menu_ = nullptr;
};

}  // namespace vorn::platform::ui
