/*
 * Checks how a saved login is split between two places: the password goes to a secret store, the
 * other values to the registry. The tests write through WriteLoginValue, read back through
 * ReadLoginValue, then look at the registry and the data folder directly, since a correct read
 * alone would not show where a value was kept. One test runs with a keyring daemon, the other with
 * a store marked unavailable.
 */
#include "exchange/saved_login.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/registry/registry.h"
#include "platform/secrets/keyring_daemon/keyring_daemon.h"

namespace vorn::exchange {
namespace {

namespace fs = std::filesystem;

// True when any file below the data folder holds `bytes`.
bool DataFolderHolds(const std::string& bytes) {
  // VORN_HOME has to be set before this runs, as getenv gives null otherwise and no path can be
  // built from null.
  for (const auto& entry : fs::recursive_directory_iterator(std::getenv("VORN_HOME"))) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (content.str().find(bytes) != std::string::npos) return true;
  }
  return false;
}

class SavedLoginTest : public ::testing::Test {
 protected:
  // Removes values left by an earlier test, which would otherwise satisfy the reads.
  void SetUp() override { platform::registry::DeleteKey("\\VornMenu\\Exchange"); }
  // Saves a whole login as the membership application does.
  static void SaveLogin(platform::secrets::SecretStore& store) {
    EXPECT_TRUE(WriteLoginValue("B00", "_01", "M12345", store));
    // The result goes unchecked because the test without a secret service shares this helper, and
    // there this write returns false.
    WriteLoginValue("B00", "_02", "chkyes:Secret表9", store);
    EXPECT_TRUE(WriteLoginValue("B00", "_05", "proxy.local", store));
    EXPECT_TRUE(WriteLoginValue("B00", "_06", "8080", store));
  }
};

TEST_F(SavedLoginTest, PasswordGoesToTheKeyringAndNeverToTheDataFolder) {
  // Declared ahead of the store, so it is destroyed after it and outlasts its use.
  test::KeyringDaemon daemon;
  platform::secrets::DesktopSecretStore store;
  SaveLogin(store);
  EXPECT_EQ(ReadLoginValue("B00", "_01", store), "M12345");
  EXPECT_EQ(ReadLoginValue("B00", "_02", store), "chkyes:Secret表9");
  EXPECT_EQ(ReadLoginValue("B00", "_05", store), "proxy.local");
  EXPECT_EQ(ReadLoginValue("B00", "_06", store), "8080");
  EXPECT_TRUE(platform::registry::ValueExists("\\VornMenu\\Exchange", "B00_01"));
  EXPECT_FALSE(platform::registry::ValueExists("\\VornMenu\\Exchange", "B00_02"));
  // Searches for the ASCII part only, so a hit does not depend on how 表 would be encoded on disk.
  EXPECT_FALSE(DataFolderHolds("Secret"));
  // another block has its own login
  EXPECT_EQ(ReadLoginValue("B03", "_02", store), "");
  // an empty password removes the saved one
  EXPECT_TRUE(WriteLoginValue("B00", "_02", "", store));
  EXPECT_EQ(ReadLoginValue("B00", "_02", store), "");
}

TEST_F(SavedLoginTest, WithoutASecretServiceThePasswordIsNotKept) {
  platform::secrets::MemorySecretStore store;
  store.available = false;
  // a password an older version left in the settings is removed on saving
  platform::registry::WriteString("\\VornMenu\\Exchange", "B00_02", "old");
  // The failed password write must still clear the "old" value, while _01 is saved as usual.
  SaveLogin(store);
  EXPECT_FALSE(WriteLoginValue("B00", "_02", "chkyes:Secret表9", store));
  EXPECT_EQ(ReadLoginValue("B00", "_02", store), "");
  EXPECT_EQ(ReadLoginValue("B00", "_01", store), "M12345");
  EXPECT_FALSE(platform::registry::ValueExists("\\VornMenu\\Exchange", "B00_02"));
  EXPECT_FALSE(DataFolderHolds("Secret"));
}

}  // namespace
}  // namespace vorn::exchange
