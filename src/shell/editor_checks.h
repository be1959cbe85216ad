#pragma once
// The checks the main window makes of the work folder before it opens an
// editor. Each names a file whose presence or absence decides, and the
// message shown when the check fails.

#include <initializer_list>
#include <string>

namespace vorn {

enum class EditorCheck {
  V,   // plans of an older edition: "Fsz1.vrn" without "FszVer.vrn"
  B,   // no project header "Bukken.vrn"
  G,   // no grid "Grid.vrn"
  G2,  // no grid, composite-member wording
  F,   // no framing plan "Fsz1.vrn"
  S,   // no specification "ShiyoKikaku3XX.vrn"
};

// True when the check passes for the work folder (`workDir` ends with "/").
bool EditorCheckPasses(EditorCheck check, const std::string& workDir);
// The message of a failed check.
std::string EditorCheckMessage(EditorCheck check);

}  // namespace vorn
