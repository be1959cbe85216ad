#include "app/shell/editor_windows.h"

#include "app/convert/converter_sets.h"
#include "app/convert/tougou_form.h"
#include "app/shell/second_menu.h"

namespace vorn {

EditorWindows& Editors() {
  static EditorWindows editors;
  return editors;
}

void InstallEditorWindows() {
  EditorWindows& e = Editors();
  e.SetA = RunConverterSetA;
  e.SetB = RunConverterSetB;
  e.SetC = RunConverterSetC;
  e.SetD = RunConverterSetD;
  e.SetE = RunConverterSetE;
  e.CheckOpeningNames = RunOpeningNameCheck;
  e.Tougou = [](platform::ui::TForm* owner, const std::string&) {
    TTougouform form(SecondMenu->WorkDir, SecondMenu->ProgDir, owner);
    form.ShowModal();
  };
  // The editor windows of the other areas take their place here as they are built.
}

}  // namespace vorn
