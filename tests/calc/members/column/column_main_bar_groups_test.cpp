// The column main bars divided into through, single, ending and starting
// groups, the sizes they join below, the bars above beyond this floor and
// the hooked groups at the top of a stack.

#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/members/column/column_main_bar_groups.h"
#include "column_bar_fixture.h"

namespace vorn::test {
namespace {

constexpr std::int32_t kA = kColD22, kB = kColD25;

TLstBarRow Row(std::int32_t n1, std::int32_t n2 = 0, std::int32_t d1 = kA, std::int32_t d2 = kB) {
  TLstBarRow r{};
  r.Dia1 = n1 ? d1 : 0;
  r.Value1 = n1;
  r.Dia2 = n2 ? d2 : 0;
  r.Value2 = n2;
  r.DiaCount = n2 ? 2 : 1;
  return r;
}

class ColumnMainBarGroupsTest : public ColumnBarTest {
 protected:
  void Rows(TLstBarRow below, TLstBarRow here, TLstBarRow above) {
    ColumnWork().LowerBarRows[0] = below;
    ColumnWork().ColBarRows[kMainX] = here;
    ColumnWork().UpperBarRows[0] = above;
    CMainBar_Split();
  }
  // Counts of groups 0..3 of row Ａ, both parts: through, single, ending, starting.
  std::vector<std::int32_t> Counts(int first = 0, int last = 3) {
    std::vector<std::int32_t> out;
    for (int g = first; g <= last; ++g)
      for (int p = 0; p < 2; ++p) out.push_back(ColumnBarGroups().MainBarGroupCount[g][p]);
    return out;
  }
  using N = std::vector<std::int32_t>;
};

TEST_F(ColumnMainBarGroupsTest, GroupsByTheCountsBelowHereAndAbove) {
  struct Case {
    std::int32_t below, here, above;
    N counts;  // through, single, ending, starting (first-diameter parts)
  } cases[] = {
      {8, 10, 6, {6, 0, 2, 0, 2, 0, 0, 0}},
      {8, 10, 12, {8, 0, 0, 0, 0, 0, 2, 0}},
      {10, 8, 6, {6, 0, 0, 0, 2, 0, 0, 0}},
      {4, 10, 0, {0, 0, 6, 0, 4, 0, 0, 0}},  // top of the stack: ending L, single C - L
  };
  for (const Case& c : cases) {
    Rows(Row(c.below), Row(c.here), Row(c.above));
    EXPECT_EQ(Counts(), c.counts) << c.below << "/" << c.here << "/" << c.above;
  }
}

TEST_F(ColumnMainBarGroupsTest, DiametersSplitInGroupOrder) {
  Rows(Row(10), Row(3, 5), Row(6));  // through 6, ending 2
  EXPECT_EQ(Counts(0, 0), (N{3, 3}));
  EXPECT_EQ(ColumnBarGroups().MainBarGroupDia[0][1], kB);
  EXPECT_EQ(Counts(2, 2), (N{0, 2}));
}

TEST_F(ColumnMainBarGroupsTest, SizesJoinedBelow) {
  Rows(Row(4, 6, kColD19, kColD16), Row(8), Row(6));  // through 6, ending 2
  const auto& below = ColumnBarGroups().LowerBarDia;
  EXPECT_EQ((N{below[0][1], below[0][4], below[0][5], below[0][6]}), (N{kColD19, kColD19, kColD16, kColD16}));
  EXPECT_EQ((N{below[2][1], below[2][2]}), (N{kColD16, kColD16}));
}

TEST_F(ColumnMainBarGroupsTest, TopFloorHooks) {
  // Ending 2 + 3 and single 1 + 0: two of each ending size are hooked.
  Rows(Row(2, 3), Row(3, 3), Row(0));
  ws->ColumnHookMode = 0;
  TopFloorHookGroups();
  EXPECT_EQ(Counts(8, 9), (N{2, 2, 0, 0}));
  EXPECT_EQ(Counts(1, 2), (N{1, 0, 0, 1}));  // the single bar and one ending D25 stay unhooked
  // Three ending and single bars only: all hooked.
  Rows(Row(2), Row(3), Row(0));
  TopFloorHookGroups();
  EXPECT_EQ(Counts(8, 9), (N{2, 0, 1, 0}));
  // 全部フック無し, the second pass, or a column above: no hooks.
  for (int k = 0; k < 3; ++k) {
    Rows(Row(2), Row(6), Row(k == 2 ? 6 : 0));
    ws->ColumnHookMode = k == 0 ? 2 : 0;
    ColumnWork().MainBarRound = k == 1 ? 1 : 0;
    ws->UpperName = k == 2 ? "C1" : "";
    TopFloorHookGroups();
    EXPECT_EQ(Counts(8, 9), (N{0, 0, 0, 0})) << k;
  }
}

TEST_F(ColumnMainBarGroupsTest, BarsAboveBeyondThisFloor) {
  const std::uint8_t saved = IsColumn1m;
  IsColumn1m = 1;
  Rows(Row(6), Row(6), Row(4, 4));
  const std::int32_t* extra = ColumnBarGroups().UpperExtraBars[0];
  EXPECT_EQ(N(extra, extra + 4), (N{kB, 0, 2, 0}));
  Rows(Row(3), Row(3), Row(4, 4));
  EXPECT_EQ(N(extra, extra + 4), (N{kA, kB, 1, 4}));
  IsColumn1m = 0;
  Rows(Row(3), Row(3), Row(4, 4));
  EXPECT_EQ(ColumnBarGroups().UpperExtraBars[0][2], 0);
  IsColumn1m = saved;
}

TEST_F(ColumnMainBarGroupsTest, MoreThanASlotStopsNamingTheColumn) {
  EXPECT_THROW(Rows(Row(201), Row(201), Row(0)), TCalcCapacityError);
}

}  // namespace
}  // namespace vorn::test
