#include "platform/secrets/secret_store.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/secrets/keyring_daemon/keyring_daemon.h"

namespace vorn::platform::secrets {
namespace {

// Write, read back, replace and delete, on any store.
void RoundTrip(SecretStore& store) {
  ASSERT_TRUE(store.Available());
  EXPECT_EQ(store.Read("test/a"), std::nullopt);
  ASSERT_TRUE(store.Write("test/a", "chkyes:パス表1"));
  ASSERT_TRUE(store.Write("test/b", "other"));
  EXPECT_EQ(store.Read("test/a"), "chkyes:パス表1");
  ASSERT_TRUE(store.Write("test/a", "new"));
  EXPECT_EQ(store.Read("test/a"), "new");
  EXPECT_TRUE(store.Delete("test/a"));
  EXPECT_EQ(store.Read("test/a"), std::nullopt);
  EXPECT_FALSE(store.Delete("test/a"));
  EXPECT_EQ(store.Read("test/b"), "other");
}

TEST(SecretStoreTest, MemoryStoreKeepsWhatIsWritten) {
  MemorySecretStore store;
  RoundTrip(store);
  store.available = false;
  EXPECT_FALSE(store.Write("test/c", "x"));
  EXPECT_EQ(store.Read("test/b"), std::nullopt);
}

TEST(SecretStoreTest, GnomeKeyringOnAPrivateBusKeepsWhatIsWritten) {
  test::KeyringDaemon daemon;
  DesktopSecretStore store;
  RoundTrip(store);
}

TEST(SecretStoreTest, NoBusMeansNoStore) {
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = old != nullptr ? old : "";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vorn-test-bus", 1);
  DesktopSecretStore store;
  EXPECT_FALSE(store.Available());
  EXPECT_FALSE(store.Write("test/a", "x"));
  EXPECT_EQ(store.Read("test/a"), std::nullopt);
  EXPECT_FALSE(store.Delete("test/a"));
  if (old != nullptr) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  } else {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

TEST(SecretStoreTest, TheProgramStoreCanBeReplacedAndRestored) {
  MemorySecretStore memory;
  SetProgramSecretStore(&memory);
  EXPECT_EQ(&ProgramSecretStore(), &memory);
  SetProgramSecretStore(nullptr);
  EXPECT_NE(dynamic_cast<DesktopSecretStore*>(&ProgramSecretStore()), nullptr);
}

}  // namespace
}  // namespace vorn::platform::secrets
