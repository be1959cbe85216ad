/*
 * Turns an errno value into the cause shown to the user and remembers the last such value per
 * thread. The writing code notes an error, and whoever reports the failure reads it back on the
 * same thread, having cleared it before the write.
 */
#include "platform/fs/write_failure.h"

#include <cerrno>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace vorn::platform::fs {

namespace {

thread_local int lastError = 0;

}  // namespace

std::string WriteFailureCause(int error) {
  switch (error) {
    // The empty text tells WithWriteFailureCause to add nothing.
    case 0: return std::string();
    case EROFS: return "原因：書き込み禁止";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "原因：容量不足";
    case EACCES:
    case EPERM: return "原因：アクセス権がありません";
    case EEXIST: return "原因：同じ名前のファイルがあります";
    default: return "原因：システムエラー " + std::to_string(error);
  }
}

std::string WithWriteFailureCause(const std::string& text, int error) {
  const std::string cause = WriteFailureCause(error);
  return cause.empty() ? text : text + "\r\r" + cause;
}

std::string WriteFailureMessage(std::string_view path, int error) {
  const std::string text = "ファイル「" + ExtractFileName(path) + "」を書き込めません。";
  // A file that cannot be made because its folder is gone: the folder is the cause.
  const std::string folder = ExtractFileDir(path);
  // A bare file name has an empty folder part and gets the general cause instead.
  if (error == ENOENT && !folder.empty() && !DirectoryExists(folder))
    return text + "\r\r原因：フォルダー「" + folder + "」が存在しません";
  return WithWriteFailureCause(text, error);
}

int LastWriteError() { return lastError; }
void ClearWriteError() { lastError = 0; }
// Zero is ignored, so a later step that succeeds does not wipe the error; only ClearWriteError
// resets it.
void NoteWriteError(int error) {
  if (error != 0) lastError = error;
}

}  // namespace vorn::platform::fs
