#pragma once
// Why a write failed, in the user's words. Every failed write of the file
// layer (a set commit, an atomic or a plain write) keeps its operating-system
// error for the thread, so a caller that only gets "failed" can still tell
// the user why: a read-only drive, a full disk, a missing access right.

#include <string>
#include <string_view>

namespace vorn::platform::fs {

// "原因：書き込み禁止", "原因：容量不足", "原因：アクセス権がありません",
// "原因：同じ名前のファイルがあります" (a folder to be made where a file
// stands), or, for any other error, its number; "" for 0.
std::string WriteFailureCause(int error);
// The text followed, after an empty line, by the cause of `error` (the text
// alone when there is none).
std::string WithWriteFailureCause(const std::string& text, int error);
// "ファイル「name」を書き込めません。" followed, after an empty line, by the
// cause; a file whose folder is gone names the folder and that it no longer
// exists ("原因：フォルダー「folder」が存在しません").
std::string WriteFailureMessage(std::string_view path, int error);

// The error of this thread's last failed write (0 when none since the clear).
int LastWriteError();
void ClearWriteError();
void NoteWriteError(int error);

}  // namespace vorn::platform::fs
