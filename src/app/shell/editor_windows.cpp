#include "app/shell/editor_windows.h"

#include "app/convert/converter_sets.h"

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
  // The editor windows of the other areas take their place here as they are built.
}

}  // namespace vorn
