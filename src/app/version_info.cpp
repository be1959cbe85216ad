/*
 * Builds the text of the version window from the program file's modification time and the free
 * space of two drives, each value turned full-width by HanToZen.
 */
#include "app/version_info.h"

#include <cstdio>
#include <optional>

#include "app/path_routines.h"
#include "app/text_routines.h"
#include "platform/clock/clock.h"
#include "platform/fs/files.h"

namespace vorn {

std::vector<std::string> VersionInfoLines(const std::string& programFile, const std::string& workDir) {
  std::string date;
  std::string time;
  if (platform::fs::FileExists(programFile)) {
    if (std::optional<platform::clock::DateTime> when = platform::clock::FileModified(programFile)) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", when->year, when->month, when->day);
      date = HanToZen(buf);
      std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", when->hour, when->minute, when->second);
      time = HanToZen(buf);
    }
  }
  // The list has nine entries in each case: without a file, or when its time can't be read, date
  // and time stay empty strings, so the later lines keep their places.
  return {
      "コンパイル日付",
      date,
      time,
      "",
      "ｲﾝｽﾄｰﾙ･ﾄﾞﾗｲﾌﾞ･空き領域",
      HanToZen(DiskFreeText(programFile)),
      "",
      "ﾃﾞｰﾀ･ﾄﾞﾗｲﾌﾞ･空き領域",
      HanToZen(DiskFreeText(workDir)),
  };
}

}  // namespace vorn
