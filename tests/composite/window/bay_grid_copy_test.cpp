// 梁増打階コピー on the two-storey bay-grid building: thickenings stored on a
// member that is no girder are not carried onto a column standing at the
// same place of the floor copied to; the user is told how many stayed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composite/composite_data.h"
#include "composite/window/bay_grid_window.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {
namespace {

namespace ui = platform::ui;
namespace fs = platform::fs;

class BayGridCopy : public test::BayGridWindow {};

TEST_F(BayGridCopy, ThickeningsOfAMemberThatIsNoGirderAreNotCopiedAndTheUserIsTold) {
  // Floor 2's thickenings as an older writer left them: on member 0, the
  // column on the first node, besides one on a girder.
  const std::string file = fs::JoinPath(dir.path(), MashiconFileName(2));
  std::vector<TMashiconRec> stored = fs::ReadCountedFile<TMashiconRec>(file, 10000);
  ASSERT_GE(stored.size(), 2u);
  const std::int32_t girder = stored[0].MemberIndex;
  for (std::size_t k = 1; k < stored.size(); ++k) stored[k].MemberIndex = 0;
  fs::WriteCountedFile(file, stored);
  const std::size_t onColumn = stored.size() - 1;
  WithWindow([&](Tcomplex& w) {
    TComplexModel& m = w.Model;
    ASSERT_NE(m.MembersOf(2)[0].Part, 2);  // no girder
    driver.ChooseItem(w.ComboBox1, 0);     // 2F/RG
    driver.Click(w.btnMashi);
    ASSERT_EQ(m.CurFloor, 3);
    driver.Answer(ui::mrYes, "1F/2G　から 2F/RG　へ梁増打ﾃﾞｰﾀをコピーしてもよろしいですか？");
    if (!m.Data.MashiList.empty()) driver.Answer(ui::mrYes, "上書きしてもよろしいですか？");
    driver.Answer(ui::mrOk, std::to_string(onColumn) + "個の梁打ち増しがコピーされませんでした");
    driver.ChooseItem(w.cbFloorCopy, 1);  // from 1F/2G
    ASSERT_EQ(m.Data.MashiList.size(), 1u);
    const TMashiconRec& r = m.Data.MashiList[0];
    EXPECT_EQ(r.MemberIndex, girder);
    EXPECT_EQ(m.MembersOf(3)[static_cast<std::size_t>(r.MemberIndex)].Part, 2);
    EXPECT_EQ(r.MemberName.str(), "G1");
  });
}

}  // namespace
}  // namespace vorn
