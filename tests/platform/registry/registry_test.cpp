/*
 * Checks that registry values written through the API come back from the file behind it, that
 * deleting a key takes its subkeys along, and that a damaged file is set aside and replaced. The
 * tests share key names, so each writes the values it relies on before reading them.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace reg = vorn::platform::registry;
namespace fs = vorn::platform::fs;

TEST(Registry, ValuesRoundTripAndSurviveARestart) {
  ASSERT_TRUE(reg::WriteString("\\VornMenu\\HistoryFile", "H0", "/home/u/物件表\\1"));
  ASSERT_TRUE(reg::WriteInteger("\\VornMenu\\HistoryFile", "Count", 1));
  // Every call reads the file afresh, as a new run would.
  EXPECT_EQ(reg::ReadString("\\VornMenu\\HistoryFile", "H0", ""), "/home/u/物件表\\1");
  // Key and value names match whatever their case.
  EXPECT_EQ(reg::ReadInteger("\\vornmenu\\historyfile", "count", -1), 1);
  EXPECT_EQ(reg::ReadInteger("\\VornMenu\\HistoryFile", "Missing", 42), 42);
  // Without a default the read returns an optional, which tells a missing value from an empty one.
  EXPECT_FALSE(reg::ReadString("\\VornMenu\\Other", "H0").has_value());
  // A line break and "=" would split a plain name=value line, so they must survive storage.
  ASSERT_TRUE(reg::WriteString("\\VornMenu\\HistoryFile", "Multi", "a\r\nb=c"));
  EXPECT_EQ(reg::ReadString("\\VornMenu\\HistoryFile", "Multi", ""), "a\r\nb=c");
  // The names are expected in sorted order; H0 was written before Count.
  EXPECT_EQ(reg::ValueNames("\\VornMenu\\HistoryFile"), (std::vector<std::string>{"Count", "H0", "Multi"}));
  EXPECT_TRUE(reg::DeleteValue("\\VornMenu\\HistoryFile", "Multi"));
  EXPECT_FALSE(reg::ValueExists("\\VornMenu\\HistoryFile", "Multi"));
}

TEST(Registry, DeletingAKeyDeletesItsSubkeys) {
  ASSERT_TRUE(reg::WriteString("\\VornMenu\\HistoryFile", "H0", "x"));
  ASSERT_TRUE(reg::WriteString("\\VornMenu", "Top", "y"));
  ASSERT_TRUE(reg::WriteString("\\VornMenuOther", "Keep", "z"));
  EXPECT_TRUE(reg::KeyExists("\\VornMenu"));
  EXPECT_TRUE(reg::DeleteKey("\\VornMenu"));
  EXPECT_FALSE(reg::KeyExists("\\VornMenu"));
  EXPECT_FALSE(reg::KeyExists("\\VornMenu\\HistoryFile"));
  EXPECT_EQ(reg::ReadString("\\VornMenuOther", "Keep", ""), "z");  // a sibling with a longer name stays
  // The key is already gone, so a second delete reports false.
  EXPECT_FALSE(reg::DeleteKey("\\VornMenu"));
}

TEST(Registry, DamagedFileIsReportedAndReplaced) {
  std::string file = fs::JoinPath(fs::DataFolder(), "registry.ini");
  // Text before any section header is what makes this file count as damaged.
  ASSERT_TRUE(fs::WriteFile(file, "garbage without section\n"));
  EXPECT_EQ(reg::ReadInteger("\\VornMenu\\HistoryFile", "Count", 7), 7);
  EXPECT_FALSE(reg::TakeRegistryProblem().empty());
  EXPECT_TRUE(reg::TakeRegistryProblem().empty());  // reported once
  EXPECT_TRUE(fs::FileExists(file + ".bad"));
  ASSERT_TRUE(reg::WriteInteger("\\VornMenu\\HistoryFile", "Count", 3));
  EXPECT_EQ(reg::ReadInteger("\\VornMenu\\HistoryFile", "Count", 0), 3);
}
