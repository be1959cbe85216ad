#include "app/folder_transfer.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "app/archive_messages.h"
#include "app/normal_files.h"
#include "app/transfer_view.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/paths.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/lha_errors.h"
#include "platform/lha/unlha.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace fs = platform::fs;
namespace lha = platform::lha;

namespace {

const char* const kTextCheck = "デ ー タ を チ ェ ッ ク 中 で す";
const char* const kTextClear = "テ ン ポ ラ リ フ ァ イ ル を 削 除 中 で す";
const char* const kTextDelete = "フ ァ イ ル を 削 除 中 で す";
const char* const kTextCopy = "フ ァ イ ル を コ ピ ー 中 で す";
const char* const kTextRead = "デ ー タ を 読 込 中 で す";
const char* const kTextSave = "デ ー タ を 保 存 中 で す";
const char* const kTextProjectCopy = "物 件 を 複 写 中 で す";
const char* const kTextCompress = "デ ー タ を 圧 縮 保 存 中 で す";
const char* const kClearFailed = "テンポラリファイルの\r\r削除に失敗しました。\r\r";

// The progress window for the length of one routine (or nothing when not wanted).
class Progress {
 public:
  Progress(bool show, const std::string& text, bool gauge, std::int64_t total) : show_(show) {
    if (show_) CurrentTransferView().OpenProgress(text, gauge, total);
  }
  ~Progress() { Close(); }
  void Advance(std::int64_t bytes) {
    done_ += bytes;
    if (show_) CurrentTransferView().ShowProgress(done_);
  }
  void Close() {
    if (show_) CurrentTransferView().CloseProgress();
    show_ = false;
  }

 private:
  bool show_;
  std::int64_t done_ = 0;
};

struct Pattern {
  std::string folder;
  std::string mask;
};

Pattern SplitPattern(const std::string& pattern) {
  std::string p = SlashPath(pattern);
  Pattern out{fs::ExtractFileDir(p), fs::ExtractFileName(p)};
  if (out.mask.empty()) out.mask = "*.*";
  return out;
}

std::string Folder(const std::string& folder) { return fs::ExcludeTrailingSlash(SlashPath(folder)); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool EqualsName(const std::string& a, const char* b) { return platform::text::EqualsIgnoreAsciiCase(a, b); }

bool IsProjectFolder(const std::string& folder) { return fs::FileExists(fs::JoinPath(folder, kProjectNameFile)); }

// Removes a folder tree on its operating-system path, never following links.
bool RemoveTreeOs(const std::string& os) {
  struct stat st;
  if (lstat(os.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return unlink(os.c_str()) == 0;
  DIR* d = opendir(os.c_str());
  if (!d) return false;
  std::vector<std::string> entries;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name != "." && name != "..") entries.push_back(name);
  }
  closedir(d);
  bool ok = true;
  for (const std::string& name : entries) {
    std::string path = os + "/" + name;
    if (lstat(path.c_str(), &st) != 0) {
      ok = false;
    } else if (S_ISDIR(st.st_mode)) {
      if (!RemoveTreeOs(path)) ok = false;
    } else if (ok && unlink(path.c_str()) != 0) {
      ok = false;
    }
  }
  return ok && rmdir(os.c_str()) == 0;
}

// The set's failure keeps its cause for the caller's message (LastWriteError).
bool CommitSet(fs::FileSet& set) {
  try {
    set.Commit();
    return true;
  } catch (const fs::RecordFileError&) {
    return false;
  }
}

}  // namespace

bool IsWorkSaved(const std::string& workFolder, const std::string& storeFolder) {
  const std::string work = Folder(workFolder), store = Folder(storeFolder);
  std::vector<NormalFile> files = NormalFiles(work);
  Progress progress(true, kTextCheck, true, TotalSize(files));
  if (!fs::DirectoryExists(store)) fs::ForceDirectories(store);
  bool changed = false;
  // Every file is visited (no stop at the first change), so the gauge runs to its end.
  for (const NormalFile& f : files) {
    std::string saved = fs::JoinPath(store, f.name);
    if (!fs::FileExists(saved) || DosFileTime(saved) < DosFileTime(f.path)) changed = true;
    progress.Advance(f.size);
  }
  // A file deleted from the work copy is a change too, once the store folder is a
  // saved project (the program folder of a new project holds unrelated files).
  if (!changed && IsProjectFolder(store)) {
    for (const NormalFile& f : NormalFiles(store)) {
      if (!fs::FileExists(fs::JoinPath(work, f.name))) changed = true;
    }
  }
  return !changed;
}

bool IsWorkArchived(const std::string& workFolder, const std::string& storeFolder) {
  const std::string work = Folder(workFolder), store = Folder(storeFolder);
  const std::string archive = fs::JoinPath(store, kArchiveName);
  std::vector<NormalFile> files = NormalFiles(work);
  Progress progress(true, kTextCheck, true, TotalSize(files));
  if (!fs::DirectoryExists(store)) fs::ForceDirectories(store);
  const bool haveArchive = fs::FileExists(archive);
  const std::uint32_t archiveTime = haveArchive ? DosFileTime(archive) : 0;
  bool changed = false;
  for (const NormalFile& f : files) {
    if (!haveArchive || archiveTime < DosFileTime(f.path)) changed = true;
    progress.Advance(f.size);
  }
  // A file deleted from the work copy is a change: every archived file must still be there.
  if (!changed && haveArchive) {
    std::vector<lha::ArchiveMember> members;
    if (lha::ListArchive(archive, &members) != lha::kOk) {
      changed = true;
    } else {
      for (const lha::ArchiveMember& m : members) {
        if (!m.isFolder && !fs::FileExists(fs::JoinPath(work, m.name))) changed = true;
      }
    }
  }
  return !changed;
}

bool ClearWorkFolder(const std::string& folderText) {
  const std::string folder = Folder(folderText);
  if (folder.empty() || !fs::DirectoryExists(folder)) return false;
  TransferView& view = CurrentTransferView();
  std::vector<NormalFile> files = NormalFiles(folder);
  Progress progress(true, kTextClear, true, TotalSize(files));
  bool failed = false;
  // A read-only file is removed as it is: removing a name needs no write
  // permission on the file, and a file of the folder may be a second name of
  // one elsewhere (the merge's copies of a project's tables), whose
  // permissions must stay as they are.
  for (const NormalFile& f : files) {
    if (!failed && !fs::DeleteFile(f.path)) failed = true;
    progress.Advance(f.size);
  }
  // What is left (hidden files, subfolders) goes with the folder. A folder that
  // stays behind is a failure too, not a success.
  if (!failed && !RemoveFolderTree(folder)) failed = true;
  if (failed) {
    view.Beep();
    view.ErrorBox(kClearFailed);
  }
  progress.Close();
  view.RepaintMainWindow();
  return !failed;
}

bool RemoveFolderTree(const std::string& folder) {
  std::string f = Folder(folder);
  if (f.empty()) return false;
  return RemoveTreeOs(fs::OsPath(f));
}

bool DeleteFolderFiles(const std::string& patternText, bool showProgress) {
  Pattern pattern = SplitPattern(patternText);
  std::vector<NormalFile> files = NormalFiles(pattern.folder, pattern.mask);
  Progress progress(showProgress, kTextDelete, true, TotalSize(files));
  bool failed = false;
  for (const NormalFile& f : files) {
    if (!failed && !fs::DeleteFile(f.path)) failed = true;
    progress.Advance(f.size);
  }
  return !failed;
}

bool CopyFolderFiles(const std::string& patternText, const std::string& destinationText, bool showProgress) {
  const std::string destination = Folder(destinationText);
  if (!fs::DirectoryExists(destination)) return false;
  Pattern pattern = SplitPattern(patternText);
  std::vector<NormalFile> files = NormalFiles(pattern.folder, pattern.mask);
  Progress progress(showProgress, kTextCopy, true, TotalSize(files));
  bool failed = false;
  for (const NormalFile& f : files) {
    std::string target = fs::JoinPath(destination, f.name);
    if (!failed && (!fs::FileExists(target) || DosFileTime(target) < DosFileTime(f.path))) {
      if (!CopyFileWhole(f.path, target)) failed = true;
    }
    progress.Advance(f.size);
  }
  return !failed;
}

bool MirrorFolder(const std::string& sourceText, const std::string& destinationText, int mode) {
  const std::string source = Folder(sourceText), destination = Folder(destinationText);
  const char* text = mode == kMirrorRead ? kTextRead : mode == kMirrorSave ? kTextSave : kTextProjectCopy;
  std::vector<NormalFile> files = NormalFiles(source);
  bool ok = true;
  {
    Progress progress(true, text, true, TotalSize(files));
    // (Linux has no hidden attribute for the work folder that mode 1 creates.)
    if (!fs::DirectoryExists(destination) && !fs::ForceDirectories(destination)) ok = false;

    // The changed files, the strays and the archive copy change as one set:
    // a save cut short at any instant leaves the destination's old files or
    // all of the new ones (see platform/fs/file_set.h).
    //
    // The archive copy that a compressed save leaves in the work folder is no
    // project file: a plain save ends without an archive on either side (one
    // carried over would make the change test compare the work copy with an
    // archive older than the save), and reading a project into its work
    // folder drops an old one there. A project copy copies a compressed
    // project's archive like any file and leaves its source as it is.
    const bool copying = mode == kMirrorCopy;
    fs::FileSet set;
    for (const NormalFile& f : files) {
      if (IsReadOnly(f.path)) ClearReadOnly(f.path);
      std::string target = fs::JoinPath(destination, f.name);
      const bool skip = !copying && EqualsName(f.name, kArchiveName);
      // Every file whose content may differ is copied: one of the same time
      // may hold another project's bytes (a save over another project).
      if (ok && !skip && !IsSameFile(f.path, target)) {
        if (fs::DirectoryExists(target) || !set.Copy(f.path, target)) ok = false;
      }
      progress.Advance(f.size);
    }
    if (ok) {
      // Strays: files the source no longer has.
      for (const NormalFile& f : NormalFiles(destination)) {
        if (!fs::FileExists(fs::JoinPath(source, f.name))) set.Remove(f.path);
      }
      if (!copying) set.Remove(fs::JoinPath(destination, kArchiveName));
      ok = CommitSet(set);
    }
    if (ok && mode == kMirrorSave) {
      std::string archive = fs::JoinPath(source, kArchiveName);
      if (fs::FileExists(archive)) fs::DeleteFile(archive);
    }
    CurrentTransferView().RepaintMainWindow();
  }
  return ok;
}

bool ArchiveTransfer(const std::string& sourceText, const std::string& destinationText, int mode) {
  const std::string source = Folder(sourceText), destination = Folder(destinationText);
  TransferView& view = CurrentTransferView();
  Progress progress(true, mode == kArchiveExtract ? kTextRead : kTextCompress, false, 0);
  if (!fs::DirectoryExists(destination)) fs::ForceDirectories(destination);
  bool ok = false;
  if (mode == kArchiveExtract) {
    std::string archive = fs::JoinPath(source, kArchiveName);
    ok = RunUnlha("E -m -n1 -gn1 " + Quoted(archive) + " " + Quoted(destination + "/")) == 0;
  } else {
    std::string archive = fs::JoinPath(source, kArchiveName);
    // The archive of the last compressed save leaves its name (the archiver
    // would add to it) but stays whole beside it until the new one is.
    const bool hadArchive = fs::FileExists(archive);
    const bool kept = !hadArchive || fs::KeepAside(archive);
    const int rc = kept ? RunUnlha("A -m -n1 -gn1 " + Quoted(archive) + " " + Quoted(source + "/*.*") + " ") : -1;
    const bool made = rc == 0 && fs::FileExists(archive);
    if (hadArchive && kept) {
      if (made) {
        fs::DropKept(archive);
      } else {
        if (fs::FileExists(archive)) fs::DeleteFile(archive);
        fs::PutBackKept(archive);
      }
    }
    if (made) {
      // The new archive and name file replace the project folder's files as
      // one set; a failed or killed save leaves them all as they were.
      fs::FileSet set;
      if (set.Copy(archive, fs::JoinPath(destination, kArchiveName)) &&
          set.Copy(fs::JoinPath(source, kProjectNameFile), fs::JoinPath(destination, kProjectNameFile))) {
        for (const NormalFile& f : NormalFiles(destination)) {
          if (!EqualsName(f.name, kArchiveName) && !EqualsName(f.name, kProjectNameFile)) set.Remove(f.path);
        }
        ok = CommitSet(set);
      }
    }
  }
  view.RepaintMainWindow();
  return ok;
}

namespace {

// An archiver call's result as the user sees it: the error text of a failure
// in a box, then the pending window messages.
int ReportArchiverResult(int rc) {
  TransferView& view = CurrentTransferView();
  if (rc != 0) view.ErrorBox(UnlhaErrorMessage(rc));
  view.ProcessMessages();
  return rc;
}

}  // namespace

int RunUnlha(const std::string& commandLine) {
  int rc = 0;
  try {
    // The archiver's report (what the Windows library wrote into its 999-byte
    // buffer) is not shown.
    std::string output;
    rc = lha::Unlha(commandLine, &output);
  } catch (...) {
    return -1;
  }
  return ReportArchiverResult(rc);
}

int ExtractArchiveMembers(const std::string& archive, const std::string& folder,
                          const std::vector<std::string>& masks) {
  int rc = 0;
  try {
    rc = lha::ExtractArchive(archive, folder, masks);
  } catch (...) {
    return -1;
  }
  return ReportArchiverResult(rc);
}

}  // namespace vorn
