/*
 * Builds the overview text line by line from the project header, then saves it in the work folder.
 * ProjectCsvText works only from its arguments, while WriteProjectCsv feeds it the shared Bukken
 * and FloorNames, so both must be filled before the call. The lambda `line` ends each row with CR
 * LF.
 */
#include "app/overview_csv.h"

#include <algorithm>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "platform/fs/record_stream.h"

namespace vorn {

std::string ProjectCsvText(const TBukkenRec& h, const ShortString<10>* floorNames,
                           const std::vector<std::string>& glLabels) {
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\r\n"; };
  line("物件名," + h.Build.str());
  line(std::string("施工場所") + "," + h.Code.str());
  line(std::string("建築面積") + "," + Num_Str2(h.AreaK) + "㎡");
  line(std::string("延床面積") + "," + Num_Str2(h.AreaN) + "㎡");
  line(std::string("施工面積") + "," + Num_Str2(h.AreaS) + "㎡");
  // A storey count of zero or less gets no row.
  if (h.Kaisu1 > 0) line(std::string("地下") + "," + std::to_string(h.Kaisu1) + "階");
  if (h.Kaisu2 > 0) line(std::string("地上") + "," + std::to_string(h.Kaisu2) + "階");
  if (h.Kaisu3 > 0) line(std::string("ＰＨ") + "," + std::to_string(h.Kaisu3) + "階");
  // Floors above the foundation, as far as the floor tables reach.
  const long long floors = std::min<long long>(static_cast<long long>(h.Kaisu1) + h.Kaisu2 + h.Kaisu3 + 1, kMaxFloors);
  // Floor 1 is the foundation and is left out: counts 1, 3 and 1 give 6 floors, so rows for floors
  // 2 to 6.
  for (long long f = 2; f <= floors; ++f)
    line(floorNames[f].str() + "," + Num_Str2(h.KaiDaka[f]) + "m");
  line("");
  // One GL row more than Kaisu1, held to 1 ... 21; a row without a label keeps its height behind
  // an empty first field.
  const int rows = std::clamp<int>(h.Kaisu1 + 1, 1, 21);
  for (int r = 1; r <= rows; ++r) {
    std::string label = static_cast<std::size_t>(r - 1) < glLabels.size() ? glLabels[r - 1] : std::string();
    line(label + "," + Num_Str2(h.GLine[r]) + "m");
  }
  line(std::string("積算日") + "," + "平成" + std::to_string(h.Year) + "年" + std::to_string(h.Month) + "月" +
       std::to_string(h.Day) + "日");
  line(std::string("担当者") + "," + h.Man.str());
  return text;
}

void WriteProjectCsv(const std::string& workDir, const std::vector<std::string>& glLabels) {
  platform::fs::ByteWriter w;
  // The text already ends in CR LF, so this second one makes the closing empty line.
  std::string text = ProjectCsvText(Bukken, FloorNames, glLabels) + "\r\n";
  w.WriteBytes(text.data(), text.size());
  w.Save(workDir + kOverviewCsvFile);
}

}  // namespace vorn
