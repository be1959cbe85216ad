#include "results/csv/project_csv_name.h"

#include "app/program_tables.h"

namespace vorn {

bool ProjectCsvName(const std::string& ending, std::string& name, std::string& message) {
  const std::string project = Bukken.Build.str();
  // Neither "/" nor a control character can be the trail byte of a
  // double-byte character, so a byte scan finds only real ones.
  for (char ch : project) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (ch == '/' || b < 0x20 || b == 0x7F) {
      message = "物件名「" + project + "」にはファイル名に使えない文字（/ または制御文字）が含まれているため、\r\n" +
                "ＣＳＶファイル「" + project + ending + "」を作成できません。";
      return false;
    }
  }
  name = project + ending;
  return true;
}

}  // namespace vorn
