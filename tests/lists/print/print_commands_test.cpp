// The print commands of the member overview over a project folder: which
// pages of which kinds and floors each prints, in order, and the question
// each asks.

#include "fixtures/program_tables_reset.h"
#include "lists/print/member_print_commands.h"
#include "member_page_fixture.h"
#include "support/temp_folder.h"

namespace vorn::test {
namespace {

using C = TListPrintCommand;

// The title of a job: the first text drawn on its page.
std::string Title(const Calls& job) {
  for (const auto& c : job)
    if (c.Name == "TextOut") return c.Text;
  // A job that drew no text yields an empty title, which matches none of the expected ones.
  return std::string();
}

// Six floors (one basement floor: pedestals on floors 2 and 3) with one
// entry of every kind; columns on floors 2 and 4, girders on floors 1 and 3,
// a pedestal on floor 2; the footing and the girder of floor 3 have an
// additional formula.
class PrintCommandsTest : public MemberPageTest {
 protected:
  void SetUp() override {
    // The order matters: the base set-up clears the floor names and puts in its own, so the names
    // of this project are built after it.
    ResetProgramTables();
    MemberPageTest::SetUp();
    BuildFloorNames(1, 4, 0);
    // The entries go only into the files of the temporary folder. The lists handed to the command
    // get just the folder and the floor counts, so whatever is printed must have been loaded from
    // there.
    TMemberLists files;
    files.WorkDir = dir.path();
    files.FloorCount = FloorCount;
    files.BasementCount = 1;
    PutOneEntryOfEveryKind(files);
    files.FootingList[0].AddPart.ConFormula[0] = "1";
    files.FootingList[0].AddPart.ConTimes[0] = "1";
    files.ColumnLists[4] = files.ColumnLists[2];
    // The companion lists are copied along so that they stay as long as the column list of floor
    // 4.
    files.ColumnHoopLists[4] = files.ColumnHoopLists[2];
    files.ColumnAddLists[4] = files.ColumnAddLists[2];
    TGirderLstRec g = Named<TGirderLstRec>("G1");
    g.AddPart.FormFormula[0] = "2";
    g.AddPart.FormTimes[0] = "1";
    files.GirderLists[3] = {g};
    files.NunoLists[3] = {TNunoLstRec{}};
    // Relies on the kind numbers being consecutive from footing to pedestal.
    for (std::int32_t kind = kListFooting; kind <= kListPedestal; ++kind) files.SaveMemberLists(kind);
    lists.WorkDir = dir.path();
    lists.FloorCount = FloorCount;
    lists.BasementCount = 1;
  }
  std::vector<std::string> Run(C command, std::int32_t kind = 0, std::int32_t floor = 0) {
    // Clears the jobs of the previous run, since one test calls this several times.
    page.Reset();
    TListPrintJob job{lists, page, concrete, {}};
    RunListPrint(job, command, kind, floor);
    std::vector<std::string> titles;
    for (const Calls& j : page.jobs) titles.push_back(Title(j));
    return titles;
  }
  // Builds the title of a kind that has floors. Basic data titles also end in a full-width space,
  // which the callers append; rebar and additional titles do not.
  std::string On(const char* kind, int floor, const char* items) {
    return std::string(kind) + " <" + FloorNames[floor].str() + ">   < " + items + " >";
  }

  TempFolder dir;
};

TEST_F(PrintCommandsTest, AllKindsBasicDataPrintsTheSevenKindsPedestalsLast) {
  const std::vector<std::string> expected = {
      "基礎 < 基本データ >　",
      On("柱", 2, "基本データ") + "　",
      On("柱", 4, "基本データ") + "　",
      On("梁", 1, "基本データ") + "　",
      On("梁", 3, "基本データ") + "　",
      "耐圧版 < 基本データ > < 鉄筋 >　",
      "スラブ < 基本データ > < 鉄筋 >　",
      "壁　< 基本データ > < 鉄筋 >　",
      On("基礎柱", 2, "基本データ") + "　",
  };
  // Floors come in rising order, and a floor without entries, such as 3 for columns, gives no
  // page.
  EXPECT_EQ(Run(C::AllKindsBasic), expected);
}

TEST_F(PrintCommandsTest, AllKindsAllItemsAndRebarOnly) {
  const std::vector<std::string> all = {
      "基礎 < 基本データ >　", "基礎 < 鉄筋 >", "基礎 < 追加 >",
      On("柱", 2, "基本データ") + "　", On("柱", 2, "鉄筋"),
      On("柱", 4, "基本データ") + "　", On("柱", 4, "鉄筋"),
      On("梁", 1, "基本データ") + "　", On("梁", 1, "鉄筋"),
      On("梁", 3, "基本データ") + "　", On("梁", 3, "鉄筋"), On("梁", 3, "追加"),
      "耐圧版 < 基本データ > < 鉄筋 >　", "スラブ < 基本データ > < 鉄筋 >　", "壁　< 基本データ > < 鉄筋 >　",
      // Pedestals rebuilt from the columns: one on floor 2, none on floor 3.
      On("基礎柱", 2, "基本データ") + "　", On("基礎柱", 2, "鉄筋"),
  };
  // The pages of one floor stay together: basic data, rebar, then additional. The last appears
  // only where a formula was entered, here for the footing and the girder of floor 3.
  EXPECT_EQ(Run(C::AllKindsAll), all);
  const std::vector<std::string> rebar = {
      "基礎 < 鉄筋 >", On("柱", 2, "鉄筋"), On("柱", 4, "鉄筋"), On("梁", 1, "鉄筋"), On("梁", 3, "鉄筋"),
      "耐圧版 < 基本データ > < 鉄筋 >　", "スラブ < 基本データ > < 鉄筋 >　", "壁　< 基本データ > < 鉄筋 >　",
      On("基礎柱", 2, "鉄筋"),
  };
  // Mat slab, slab and wall have basic data and rebar on one page, so that page is printed for
  // rebar alone too, and only once when all items are asked for.
  EXPECT_EQ(Run(C::AllKindsRebar), rebar);
}

TEST_F(PrintCommandsTest, OneKindOverItsFloorsOrOnTheFloorShown) {
  // No floor is passed, so the command finds floors 1 and 3 itself.
  EXPECT_EQ(Run(C::KindAll, kListGirder), (std::vector<std::string>{
                                              On("梁", 1, "基本データ") + "　", On("梁", 1, "鉄筋"),
                                              On("梁", 3, "基本データ") + "　", On("梁", 3, "鉄筋"),
                                              On("梁", 3, "追加")}));
  EXPECT_EQ(Run(C::KindRebar, kListWall), (std::vector<std::string>{"壁　< 基本データ > < 鉄筋 >　"}));
  EXPECT_EQ(Run(C::KindAll, kListFooting),
            (std::vector<std::string>{"基礎 < 基本データ >　", "基礎 < 鉄筋 >", "基礎 < 追加 >"}));
  EXPECT_EQ(Run(C::KindBasic, kListPedestal), (std::vector<std::string>{On("基礎柱", 2, "基本データ") + "　"}));
  EXPECT_EQ(Run(C::FloorAll, kListColumn, 4),
            (std::vector<std::string>{On("柱", 4, "基本データ") + "　", On("柱", 4, "鉄筋")}));
  EXPECT_EQ(Run(C::FloorAdd, kListGirder, 3), (std::vector<std::string>{On("梁", 3, "追加")}));
  // The girder of floor 1 has no formula, so no job is ended at all, not even an empty page.
  EXPECT_EQ(Run(C::FloorAdd, kListGirder, 1), (std::vector<std::string>{}));
  // Slabs belong to no floor; the floor given leaves no trace in the title.
  EXPECT_EQ(Run(C::FloorRebar, kListSlab, 1), (std::vector<std::string>{"スラブ < 基本データ > < 鉄筋 >　"}));
  EXPECT_EQ(Run(C::FloorBasic, kListFooting, 1), (std::vector<std::string>{"基礎 < 基本データ >　"}));
}

TEST(ListPrintQuestionTest, Texts) {
  // Five and seven full-width spaces. They fill the place of the floor part for kinds without
  // floors; walls take seven, the others five.
  const std::string g5 = "　　　　　", g7 = "　　　　　　　";
  struct Case { C command; std::int32_t kind; std::string text; } cases[] = {
      {C::AllKindsAll, 3, "全部位を全階印刷します！<全項目>"},
      {C::AllKindsBasic, 1, "全部位を全階印刷します！<基本データのみ>"},
      {C::AllKindsRebar, 7, "全部位を全階印刷します！<鉄筋のみ>"},
      {C::KindAll, 1, "基礎のデータを印刷します。" + g5 + "（全項目）"},
      {C::KindBasic, 1, "基礎のデータを印刷します。" + g5 + "（基本データのみ）"},
      {C::KindRebar, 1, "基礎のデータを印刷します。" + g5 + "（鉄筋のみ）"},
      {C::KindAll, 2, "柱のデータを印刷します。（全階）（全項目）"},
      {C::KindBasic, 3, "梁のデータを印刷します。（全階）（基本データのみ）"},
      {C::KindRebar, 7, "基礎柱のデータを印刷します。（全階）（鉄筋のみ）"},
      {C::KindAll, 4, "耐圧版のデータを印刷します。" + g5 + "（全項目）"},
      {C::KindBasic, 5, "スラブのデータを印刷します。" + g5 + "（全項目）"},
      {C::KindRebar, 6, "壁のデータを印刷します。" + g7 + "（全項目）"},
      {C::FloorAll, 1, "基礎のデータを印刷します。" + g5 + "（全項目）"},
      {C::FloorAdd, 1, "基礎のデータを印刷します。" + g5 + "（追加部のみ）"},
      {C::FloorAll, 2, "柱のデータを印刷します。（2F/3G）（全項目）"},
      {C::FloorBasic, 3, "梁のデータを印刷します。（2F/3G）（基本データのみ）"},
      {C::FloorRebar, 7, "基礎柱のデータを印刷します。（2F/3G）（鉄筋のみ）"},
      {C::FloorAdd, 2, "柱のデータを印刷します。（2F/3G）（追加部のみ）"},
      {C::FloorAll, 4, "耐圧版のデータを印刷します。" + g5 + "（全項目）"},
      {C::FloorBasic, 4, "耐圧版のデータを印刷します。"},
      {C::FloorRebar, 5, "スラブのデータを印刷します。"},
      {C::FloorBasic, 6, "壁のデータを印刷します。"},
      {C::FloorAdd, 6, "壁のデータを印刷します。" + g7 + "（追加部のみ）"},
      {C::FloorAdd, 5, "スラブのデータを印刷します。" + g5 + "（追加部のみ）"},
  };
  // The floor name is passed in every case but appears only for a floor command on a kind with
  // floors. Kinds 4 to 6 share one page for basic data and rebar, so asking for either over the
  // whole kind says all items, and the floor commands then leave the bracket out. The commands for
  // all kinds ignore the kind.
  for (const auto& c : cases)
    EXPECT_EQ(ListPrintQuestion(c.command, c.kind, "2F/3G"), c.text) << static_cast<int>(c.command) << " " << c.kind;
}

}  // namespace
}  // namespace vorn::test
