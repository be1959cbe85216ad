// The layout check over the exchange window's pages as a member meets them:
// the entry, the application form, the project form, the list of open
// projects by genre and the list of contractors.
#include "exchange_window_fixture.h"

namespace vorn::test {
namespace {

class WindowLayoutExchange : public ExchangeWindowTest {
 protected:
  void Check(const std::string& where) {
    SCOPED_TRACE(where);
    driver.CheckLayout(f());
  }
};

TEST_F(WindowLayoutExchange, EntryAndApplicationForm) {
  Check("opened");
  ChooseRegion(0);
  Check("region chosen");
  driver.Click(f().bnRegistry);
  Check("application form");
  Screenshot("layout_application");
}

TEST_F(WindowLayoutExchange, ProjectFormGenresAndContractors) {
  SignInMember();
  Check("signed in");
  driver.Click(f().bnInfPut);
  driver.Click(f().bnManWanted);
  Check("project form");
  Screenshot("layout_project_form");

  driver.Click(f().bnInfGet);
  server.QueueReply("4?案件A-07]FO1_t1?案件B-07]FO2_t2?案件C-07]FO3_t3?案件D-12]FO4_t4?");
  driver.Click(f().bnPJOpen);
  ASSERT_EQ(f().ExchangeState, 5);
  Check("open projects by genre");
  Screenshot("layout_genres");

  driver.Click(f().bnInfPut);
  server.QueueReply("7\\KGFO1=0710;TK77=0211;KT9=0020;XX1=0610;OS2=0712;HK3=0700;TK5=0710;");
  driver.Click(f().bnCkeckORMem);
  ASSERT_EQ(f().ExchangeState, 4);
  Check("contractors");
}

}  // namespace
}  // namespace vorn::test
