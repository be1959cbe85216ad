/*
 * Decides from the presence of files in the work folder whether an editor may open, and supplies
 * the matching text when it may not.
 */
#include "shell/editor_checks.h"

#include "platform/fs/files.h"

namespace vorn {

namespace pfs = platform::fs;

bool EditorCheckPasses(EditorCheck check, const std::string& workDir) {
  // The name is appended directly, so a folder without its closing separator would make every
  // lookup miss.
  auto has = [&](const char* name) { return pfs::FileExists(workDir + name); };
  switch (check) {
    // Fails only when the plan file exists without the version file; a folder with no plans yet
    // passes.
    case EditorCheck::V: return has("FszVer.vrn") || !has("Fsz1.vrn");
    case EditorCheck::B: return has("Bukken.vrn");
    case EditorCheck::G:
    // Both grid checks test the same file and differ only in their message.
    case EditorCheck::G2: return has("Grid.vrn");
    case EditorCheck::F: return has("Fsz1.vrn");
    case EditorCheck::S: return has("ShiyoKikaku3XX.vrn");
  }
  // A value outside the enumeration passes, and its message is empty.
  return true;
}

std::string EditorCheckMessage(EditorCheck check) {
  switch (check) {
    case EditorCheck::V:
      return "この物件データは　VornKQ7　で入力されています。\r\n同じ結果を出すにはVornKQ7を使用してください。\r\n\r\n"
             "一度伏図にはいると、このメッセージは表示されなくなります";
    case EditorCheck::B: return "物件概要から入力してください";
    case EditorCheck::G: return "通り芯が設定されていません。";
    case EditorCheck::G2:
      return "通り芯が設定されていません。\r\n複合部材は、通り芯、伏図、リスト部の入力が終わってから入ってください。";
    case EditorCheck::F: return "伏図の入力がありません。";
    case EditorCheck::S:
      return "この物件にはVornKQ7Z用の仕様書データがありません。\n\r\n\r「仕様書」を確認してください。\n\r"
             "この物件の仕様書を開くと、VornKQ7ZD用の仕様書に自動的に変換されますので\n\r"
             "　閉じるときに、物件データに保存をかけてください。";
  }
  return std::string();
}

}  // namespace vorn
