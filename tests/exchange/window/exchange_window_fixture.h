#pragma once
// Shows the exchange window against the test's own HTTPS server on
// 127.0.0.1 (the program's settings name it and its CA), with an in-memory
// secret store, a fixed clock and a recorder in place of the desktop's
// browser, and drives it as a user does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/window/ov_window.h"
#include "platform/net/tls_server/tls_test_server.h"
#include "platform/secrets/secret_store.h"
#include "platform/ui/testing/ui_driver.h"

namespace vorn::test {

namespace ui = platform::ui;

class ExchangeWindowTest : public ::testing::Test {
 protected:
  ExchangeWindowTest();
  void SetUp() override;
  void TearDown() override;

  // The block's saved login as an earlier session left it.
  void SaveLogin(const std::string& memberNo, const std::string& password);
  // Chooses a region in the list as the user does (the site check runs).
  void ChooseRegion(int index = 0);
  // Member TK77 of both sides with a saved password, the region chosen and
  // both role buttons enabled, as the member lists and forms need.
  void SignInMember();

  // The request bodies the server received, form-decoded (CP932).
  std::vector<std::string> Bodies();
  std::string LastBody();
  // "https://127.0.0.1:<port>/" + path.
  std::string Site(const std::string& path) const;
  std::vector<std::string> MemoLines() const { return form->Memo2.Lines().Items(); }
  bool MemoHas(const std::string& line) const;
  // A PNG of the window in $VORN_SCREENSHOT_DIR (else the data folder).
  void Screenshot(const std::string& name);
  // Fails when the password appears in a file under $VORN_HOME, in a box
  // the driver recorded, in the memo or in any label of the window.
  void ExpectPasswordNowhere(const std::string& password);

  exchange::TOV& f() { return *form; }

  static TestCertificates& Certs();
  TlsTestServer server;
  platform::secrets::MemorySecretStore store;
  ui::testing::UiDriver driver;
  std::vector<std::string> opened;
  bool browserAvailable = true;  // what the recorder tells the page view
  std::unique_ptr<exchange::TOV> form;
};

// The request body decoded from its form encoding.
std::string FormDecode(const std::string& body);

}  // namespace vorn::test
