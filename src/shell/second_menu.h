#pragma once
// The main window (TSecondMenu): the hub of the program. It owns the folder
// fields through which every window finds the project files, starts every
// editor as a modal window, runs the project commands of its File menu (New,
// Open, recent projects, Save, Save as) and ends the program.

#include <initializer_list>
#include <memory>
#include <string>

#include "shell/editor_checks.h"
#include "shell/editor_windows.h"
#include "shell/history_menu.h"
#include "shell/project_folders.h"
#include "app/msg_window_transfer_view.h"
#include "exchange/window/ov_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/paint_box.h"

namespace vorn {

class TFileForm;

// The message the main window posts itself to start a new project.
inline constexpr int kNewProjectMessage = platform::ui::WM_USER + 1;

class TSecondMenu : public platform::ui::TForm, public ProjectFolderFields {
 public:
  // `progFolder` is the program folder (the data folder).
  explicit TSecondMenu(const std::string& progFolder);
  ~TSecondMenu() override;

  platform::ui::TMainMenu MainMenu1{this};
  platform::ui::TMenuItem& mn_Smn_100;
  platform::ui::TMenuItem& mn_Smn_101;
  platform::ui::TMenuItem& mn_Smn_102;
  platform::ui::TMenuItem& mn_Smn_L10;
  platform::ui::TMenuItem& mn_Smn_111;
  platform::ui::TMenuItem& mn_Smn_L20;
  platform::ui::TMenuItem& mn_Smn_121;
  platform::ui::TMenuItem& mn_Smn_122;
  platform::ui::TMenuItem& mn_Smn_L70;
  platform::ui::TMenuItem& mn_Smn_191;
  platform::ui::TMenuItem& mn_Smn_200;
  platform::ui::TMenuItem& mn_Smn_211;
  platform::ui::TMenuItem& mn_Smn_300;
  platform::ui::TMenuItem& mn_Smn_311;
  platform::ui::TMenuItem& mn_Smn_400;
  platform::ui::TMenuItem& mn_Smn_411;
  platform::ui::TMenuItem& mn_Smn_700;  // "MorOnNet": the exchange-site window
  platform::ui::TMenuItem& mn_Smn_711;
  platform::ui::TMenuItem& mn_Smn_600;
  platform::ui::TMenuItem& mn_Smn_611;
  platform::ui::TMenuItem& N1;
  platform::ui::TMenuItem& mn_Smn_612;

  platform::ui::TPanel pn_MainPanel;
  platform::ui::TPanel pnlFirst;
  platform::ui::TPanel pnlThird;
  platform::ui::TPanel pnlSecond;
  platform::ui::TPaintBox pbFirst;
  platform::ui::TPaintBox pbSecond;
  platform::ui::TPaintBox pbThird;
  platform::ui::TPaintBox imgLogo;
  platform::ui::TLabel Label2;

  platform::ui::TButton Button1;
  platform::ui::TButton Button13;
  platform::ui::TButton Button10;
  platform::ui::TButton Button8;
  platform::ui::TButton Button2;
  platform::ui::TButton Button3;
  platform::ui::TButton Button4;
  platform::ui::TButton Button7;
  platform::ui::TButton btEasyTategu;
  platform::ui::TButton Button11;
  platform::ui::TButton Button9;
  platform::ui::TButton Button5;
  platform::ui::TButton Button6;

  THistoryMenu HistoryMenu1;

  // The exchange-site window, created hidden after the main window.
  std::unique_ptr<exchange::TOV> ExchangeWindow;

  // Editor buttons.
  void Button1Click(platform::ui::TObject* Sender);
  void Button13Click(platform::ui::TObject* Sender);
  void Button2Click(platform::ui::TObject* Sender);
  void Button10Click(platform::ui::TObject* Sender);
  void Button3Click(platform::ui::TObject* Sender);
  void Button4Click(platform::ui::TObject* Sender);
  void Button7Click(platform::ui::TObject* Sender);
  void Button8Click(platform::ui::TObject* Sender);
  void btEasyTateguClick(platform::ui::TObject* Sender);
  void Button11Click(platform::ui::TObject* Sender);
  void Button5Click(platform::ui::TObject* Sender);
  void Button6Click(platform::ui::TObject* Sender);
  void Button9Click(platform::ui::TObject* Sender);

  // File menu and the other menus.
  void mn_Smn_101Click(platform::ui::TObject* Sender);
  void mn_Smn_102Click(platform::ui::TObject* Sender);
  void mn_Smn_111Click(platform::ui::TObject* Sender);
  void mn_Smn_121Click(platform::ui::TObject* Sender);
  void mn_Smn_122Click(platform::ui::TObject* Sender);
  void mn_Smn_191Click(platform::ui::TObject* Sender);
  void mn_Smn_211Click(platform::ui::TObject* Sender);
  void mn_Smn_311Click(platform::ui::TObject* Sender);
  void mn_Smn_411Click(platform::ui::TObject* Sender);
  void mn_Smn_711Click(platform::ui::TObject* Sender);
  void mn_Smn_611Click(platform::ui::TObject* Sender);
  void mn_Smn_612Click(platform::ui::TObject* Sender);
  // Bound to no menu item or control.
  void mn_Smn_181Click(platform::ui::TObject* Sender);  // project copy
  void mn_Smn_182Click(platform::ui::TObject* Sender);  // project delete
  void mn_Smn_512Click(platform::ui::TObject* Sender);  // run the received program
  void HistoryMenu1HistorySelected(platform::ui::TObject* Sender, const std::string& FileName);
  void NewProjectMessage();
  void FormCloseQuery(platform::ui::TObject* Sender, bool& CanClose);

  // Loading of the project-wide tables.
  void Data_Init();
  // False when the project was refused (its header is damaged).
  bool Data_Read();

  // The caption with the project's name, and without.
  void SetCaptionWithName();
  void SetCaptionWithoutName();

 private:
  void BuildMenu();
  void BuildPanels();
  void WireEditor(platform::ui::TButton& button, const EditorOpener& opener);
  // The checks in order; false after the first failed one has shown its message.
  bool ChecksPass(std::initializer_list<EditorCheck> checks);
  void RunSet(const ConverterSet& set);
  void OpenEditor(const EditorOpener& opener, const std::string& caption = std::string());
  void RunFszPass(std::uint8_t autoExport, std::uint8_t autoImport);
  // The project dialog on a page with a caption; returns DialogResult.
  std::int32_t RunFileForm(const std::string& caption, int page);
  std::int32_t RunSaveDialog();
  // The save offer of New, Open and the recent projects (loading) or of Exit:
  // true when the command may go on.
  bool SaveOffer(bool exiting);
  void ShowOpenedProject();
  void RefuseOpenedProject(bool keepWorkCopy);
  void DiscardWorkCopy();
  void RefuseNewProject();
  void ShowRecoveryNotice();
  void PaintLogo();

  MsgWindowTransferView transferView_;
};

// The main window while it exists; other windows reach its folder fields here.
extern TSecondMenu* SecondMenu;

}  // namespace vorn
