#include "platform/secrets/secret_store.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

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

// The password must outlive the keyring daemon (a restart, a new login):
// kept in the login keyring on disk, not in the session's memory.
TEST(SecretStoreTest, ASecretOutlivesARestartOfTheKeyring) {
  test::KeyringDaemon daemon;
  DesktopSecretStore store;
  ASSERT_TRUE(store.Write("exchange-login/B00_02", "chkyes:パス表1"));
  daemon.RestartKeyring();
  DesktopSecretStore after;
  ASSERT_TRUE(after.Available());
  EXPECT_EQ(after.Read("exchange-login/B00_02"), "chkyes:パス表1");
  EXPECT_TRUE(after.Delete("exchange-login/B00_02"));
  daemon.RestartKeyring();
  EXPECT_EQ(DesktopSecretStore().Read("exchange-login/B00_02"), std::nullopt);
}

namespace {
volatile std::sig_atomic_t termSeen = 0;
void NoteTerm(int) { termSeen = 1; }
}  // namespace

// Ending a fixture's keyring touches no other process: run 20 times, the
// test's own process never hears a signal meant for a daemon, and each
// fixture's store is reached afresh and starts empty.
TEST(SecretStoreTest, TheKeyringFixtureEndsOnlyItsOwnDaemons) {
  struct sigaction noted {}, old {};
  noted.sa_handler = &NoteTerm;
  sigemptyset(&noted.sa_mask);
  ASSERT_EQ(::sigaction(SIGTERM, &noted, &old), 0);
  for (int round = 0; round < 20 && !termSeen; ++round) {
    {
      test::KeyringDaemon daemon;
      DesktopSecretStore store;
      EXPECT_EQ(store.Read("test/round"), std::nullopt) << "round " << round;
      ASSERT_TRUE(store.Write("test/round", std::to_string(round)));
      EXPECT_EQ(store.Read("test/round"), std::to_string(round));
    }
    // The daemons go down after the fixture; give a stray signal time to land.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(termSeen, 0) << "round " << round;
  }
  ::sigaction(SIGTERM, &old, nullptr);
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
