#pragma once
// The windows the main window opens, as their areas provide them. Each
// opener creates its window with the main window as owner, shows it
// modally and frees it when it closes. An opener that is not installed
// leaves its button or menu item disabled. The converter sets bring older
// project files of the work folder up to date before an editor opens; a set
// that is not installed converts nothing.

#include <functional>
#include <string>

#include "platform/ui/form.h"

namespace vorn {

using EditorOpener = std::function<void(platform::ui::TForm* owner, const std::string& caption)>;
using ConverterSet = std::function<void(const std::string& workDir)>;

struct EditorWindows {
  EditorOpener HeadData;    // 物件概要
  EditorOpener GridLine;    // 通り芯
  EditorOpener Fsz;         // 伏図
  EditorOpener MxRange;     // 入力初期値設定
  EditorOpener ListMenu;    // リスト部
  EditorOpener OptCal;      // 計算式
  EditorOpener Tategu;      // 建具開口 (caption given)
  EditorOpener EasyTategu;  // 建具一括入力
  EditorOpener Complex;     // 複合部材
  EditorOpener CalcMenu;    // ﾃﾞｰﾀ照合 and 積算基準 (DataCheckMode set before)
  EditorOpener Shiyo;       // 仕様書
  EditorOpener Tougou;      // ﾃﾞｰﾀ統合
  EditorOpener AllPrint;    // 異物件統合印刷 (caption given)
  // The framing-plan window shown without modality and freed at once: its
  // show handler runs the export or import pass chosen by FszAutoExport / FszAutoImport.
  EditorOpener FszPass;
  // Checks the opening names placed in the plans against the opening table
  // (shows its own message); true when every name is known.
  std::function<bool(const std::string& workDir)> CheckOpeningNames;

  ConverterSet SetA, SetB, SetC, SetD, SetE;
};

// The one table; filled once at start-up by InstallEditorWindows.
EditorWindows& Editors();
// Installs the openers and converter sets of the areas that are built.
void InstallEditorWindows();

}  // namespace vorn
