/*
 * Builds the surroundings of one window test, takes them down again, and reads back what the test
 * caused. SetUp replaces the program's global secret store, clock and page opener and writes the
 * site settings before it creates the window, and TearDown restores them once the window is gone.
 * A test then acts through the driver. What the server saw comes back through Bodies as decoded
 * text, while the memo, the labels and the files under VORN_HOME show what the user could find
 * afterwards.
 */
#include "exchange_window_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/saved_login.h"
#include "exchange/site_settings.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

namespace vorn::test {

namespace {

// Takes a hex digit in either case: '7' gives 7, 'D' gives 13, 'd' gives 13. The character is not
// checked, so the caller must pass a real digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return c - 'a' + 10;
}

void CollectLabels(ui::TWinControl& parent, std::vector<std::string>& texts) {
  for (ui::TControl* child : parent.Controls()) {
    if (auto* label = dynamic_cast<ui::TLabel*>(child)) texts.push_back(label->Caption());
    if (auto* win = dynamic_cast<ui::TWinControl*>(child)) CollectLabels(*win, texts);
  }
}

}  // namespace

std::string FormDecode(const std::string& body) {
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '+') {
      text += ' ';
    } else if (body[i] == '%' && i + 2 < body.size()) {
      // Each escape gives one byte, not one character: "%8D" becomes 8 * 16 + 13 = 141, which may
      // be the first half of a CP932 character. A '%' without two characters after it is copied as
      // it stands.
      text += static_cast<char>(HexValue(body[i + 1]) * 16 + HexValue(body[i + 2]));
      i += 2;
    } else {
      text += body[i];
    }
  }
  return text;
}

// Made on the first call and shared by the tests of the process. The folder is declared first, so
// it outlives the certificates written into it.
TestCertificates& ExchangeWindowTest::Certs() {
  static TempFolder folder;
  static TestCertificates certs(folder.path());
  return certs;
}

ExchangeWindowTest::ExchangeWindowTest() : server(Certs().serverCert, Certs().serverKey) {}

void ExchangeWindowTest::SetUp() {
  platform::registry::DeleteKey("\\VornMenu\\Exchange");
  platform::secrets::SetProgramSecretStore(&store);
  platform::clock::SetNowSource([] {
    platform::clock::DateTime d;
    d.year = 2024;
    d.month = 5;
    d.day = 6;
    d.hour = 10;
    return d;
  });
  // The port is known only from the running server, so the settings are written anew for each
  // test.
  exchange::WriteSiteSettings({"127.0.0.1:" + std::to_string(server.port()), Certs().caFile});
  exchange::TPageView::SetOpener([this](const std::string& address) {
    opened.push_back(address);
    return browserAvailable;
  });
  form = std::make_unique<exchange::TOV>();
  form->Show();
  driver.ProcessEvents();
}

void ExchangeWindowTest::TearDown() {
  // The window goes first, while the store and the opener, which captures this fixture, are still
  // in place.
  form.reset();
  exchange::TPageView::SetOpener(nullptr);
  platform::clock::SetNowSource(nullptr);
  platform::secrets::SetProgramSecretStore(nullptr);
  platform::registry::DeleteKey("\\VornMenu\\Exchange");
}

void ExchangeWindowTest::SaveLogin(const std::string& memberNo, const std::string& password) {
  exchange::WriteLoginValue("B00", "_01", memberNo, store);
  exchange::WriteLoginValue("B00", "_02", password, store);
}

void ExchangeWindowTest::ChooseRegion(int index) {
  driver.ChooseItem(form->ComboBox1, index);
  driver.ProcessEvents();
}

void ExchangeWindowTest::SignInMember() {
  // The number carries a date after "_", and the password a "chkyes:" mark; requests then send
  // UserID:TK77 and PassWord:pw9.
  SaveLogin("TK77_2024/01/01", "chkyes:pw9");
  ChooseRegion(0);
  form->Profile.RegName = "博多太郎";
  form->bnInfPut.SetEnabled(true);
  form->bnInfGet.SetEnabled(true);
}

std::vector<std::string> ExchangeWindowTest::Bodies() {
  std::vector<std::string> bodies;
  for (const SeenRequest& seen : server.Requests()) bodies.push_back(FormDecode(seen.body));
  return bodies;
}

std::string ExchangeWindowTest::LastBody() {
  const auto bodies = Bodies();
  return bodies.empty() ? std::string() : bodies.back();
}

std::string ExchangeWindowTest::Site(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(server.port()) + "/" + path;
}

bool ExchangeWindowTest::MemoHas(const std::string& line) const {
  for (const std::string& l : MemoLines()) {
    if (l == line) return true;
  }
  return false;
}

void ExchangeWindowTest::Screenshot(const std::string& name) {
  const char* dir = std::getenv("VORN_SCREENSHOT_DIR");
  const std::string folder = dir && *dir ? std::string(dir) : std::string(std::getenv("VORN_HOME"));
  EXPECT_TRUE(driver.SavePng(*form, folder + "/window_OV_" + name + ".png"));
}

void ExchangeWindowTest::ExpectPasswordNowhere(const std::string& password) {
  // An empty string is found in every text, so the searches below would prove nothing.
  ASSERT_FALSE(password.empty());
  const std::string home = std::getenv("VORN_HOME");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find(password), std::string::npos) << entry.path();
  }
  for (const auto& box : driver.Boxes()) EXPECT_EQ(box.Text.find(password), std::string::npos);
  EXPECT_EQ(form->Memo2.Lines().Text().find(password), std::string::npos);
  std::vector<std::string> labels;
  CollectLabels(*form, labels);
  for (const std::string& caption : labels) {
    EXPECT_EQ(caption.find(password), std::string::npos) << platform::text::ToUtf8(caption);
  }
}

}  // namespace vorn::test
