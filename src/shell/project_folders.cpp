/*
 * Keeps the paths of the open project and the locks that hold its folders for this running copy,
 * and moves projects between their folder and the work folder inside it. A caller claims a folder
 * with ClaimWorkFolder first and then hands the claim to SetFolderFieldsFor or
 * KeepStoreFolderHeld, which store it in the fields. Recoveries of interrupted saves collect in
 * one shared list until TakeRecoveryNotice turns them into a text for the user.
 */
#include "shell/project_folders.h"

#include <cstring>
#include <utility>

#include "app/normal_files.h"
#include "app/path_routines.h"
#include "app/program_tables.h"
#include "app/transfer_view.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"
#include "results/tables/merge_tables.h"

namespace vorn {

namespace pfs = platform::fs;
namespace txt = platform::text;

namespace {

std::string WorkFolderOf(const std::string& folder) { return pfs::JoinPath(folder, kWorkFolderName); }

// What the recoveries found since the user was last told.
std::vector<pfs::TFileSetRecovery>& FoundRecoveries() {
  static std::vector<pfs::TFileSetRecovery> found;
  return found;
}

void Recover(const std::string& folder) { pfs::RecoverFileSets(folder, &FoundRecoveries()); }

// The files of a notice: a long list is cut after a few lines.
constexpr std::size_t kNoticeFilesShown = 8;

// Compares without regard to ASCII case. An empty path matches nothing, so fields that are not set
// yet cannot claim a folder; whatever is neither work nor program folder is called the project
// folder.
std::string FolderLabel(const ProjectFolderFields& f, const std::string& folder) {
  auto same = [](const std::string& a, const std::string& b) {
    return !a.empty() && txt::UpperAscii(StripBackslash(a)) == txt::UpperAscii(StripBackslash(b));
  };
  if (same(folder, f.WorkFolder)) return "作業中のデータ";
  if (same(folder, f.ProgFolder)) return "プログラムの設定";
  return "物件フォルダー";
}

}  // namespace

void InitFolderFields(ProjectFolderFields& f, const std::string& progFolder) {
  f.ProgFolder = StripBackslash(ShortPathName(progFolder));
  // WorkFolder serves only to derive WorkDir here and is cleared at the end, so WorkDir must be
  // set before that. Afterwards WorkDir points into the program folder while the project, store
  // and work folders are empty.
  f.WorkFolder = f.ProgFolder + "/" + kWorkFolderName;
  f.WorkDir = ShortPathName(f.WorkFolder + "/");
  f.ProgDir = ShortPathName(f.ProgFolder + "/");
  f.ProjectNameFile = kProjectNameFile;
  f.ProjectFolder.clear();
  f.StoreFolder.clear();
  f.WorkFolder.clear();
}

void SetFolderFieldsFor(ProjectFolderFields& f, const std::string& folder) {
  std::string shortFolder = ShortPathName(StripBackslash(folder));
  f.ProjectFolder = shortFolder;
  f.StoreFolder = shortFolder;
  f.WorkFolder = ShortPathName(WorkFolderOf(shortFolder));
  f.WorkDir = ShortPathName(f.WorkFolder) + "/";
}

namespace {

// True when the fields hold `folder`, as the work copy's or as the store folder.
bool HoldsFolder(const ProjectFolderFields& f, const std::string& folder) {
  const std::string work = WorkFolderOf(StripBackslash(folder));
  return f.WorkLock.Holds(work) || f.StoreLock.Holds(work);
}

}  // namespace

// The lock is taken on the work folder inside `folder`. When the fields already hold it, the
// result is true but `claim` stays empty and `made` false, so callers must not read an empty claim
// as a failure.
bool ClaimWorkFolder(const ProjectFolderFields& f, const std::string& folder, TWorkFolderLock& claim, bool* made) {
  if (made) *made = false;
  if (HoldsFolder(f, folder)) return true;
  const std::string work = WorkFolderOf(StripBackslash(folder));
  return made ? claim.TakeMaking(work, made) : claim.Take(work);
}

// The paths come first because the locks are compared with the new WorkFolder. An empty claim
// means the fields may hold the folder already: a matching store lock becomes the work lock, a
// matching work lock stays, and one for another folder is released.
void SetFolderFieldsFor(ProjectFolderFields& f, const std::string& folder, TWorkFolderLock& claim) {
  SetFolderFieldsFor(f, folder);
  if (claim.Held()) f.WorkLock = std::move(claim);
  else if (f.StoreLock.Holds(f.WorkFolder)) f.WorkLock = std::move(f.StoreLock);
  else if (!f.WorkLock.Holds(f.WorkFolder)) f.WorkLock.Release();
  f.StoreLock.Release();
}

void KeepStoreFolderHeld(ProjectFolderFields& f, TWorkFolderLock& claim) {
  const std::string store = WorkFolderOf(StripBackslash(f.StoreFolder));
  // One lock is enough when work and store folder belong to the same project. With an empty claim
  // the present store lock stays as it is.
  if (f.WorkLock.Holds(store)) f.StoreLock.Release();
  else if (claim.Held()) f.StoreLock = std::move(claim);
}

void ReleaseFolders(ProjectFolderFields& f) {
  f.WorkLock.Release();
  f.StoreLock.Release();
}

std::string ProjectInUseMessage(const std::string& folder, const std::string& whatNow) {
  const std::string f = StripBackslash(folder);
  const std::string name = ReadFirstLine(NameFileOf(f));
  if (pfs::DirectoryExists(WorkFolderOf(f))) return WorkFolderInUseMessage(WorkFolderOf(f), name, whatNow);
  return FolderInUseMessage(f, name, whatNow);
}

bool IsWorkUnchanged(const ProjectFolderFields& f) {
  // An archive in the store folder decides how the project was saved, and so which comparison
  // applies.
  if (pfs::FileExists(pfs::JoinPath(f.StoreFolder, kArchiveName))) return IsWorkArchived(f.WorkFolder, f.StoreFolder);
  return IsWorkSaved(f.WorkFolder, f.StoreFolder);
}

std::string NameFileOf(const std::string& folder) { return pfs::JoinPath(StripBackslash(folder), kProjectNameFile); }

bool IsProjectFolder(const std::string& folder) { return !folder.empty() && pfs::FileExists(NameFileOf(folder)); }

// A missing file and an empty first line both give an empty string; "ABC\r\nX" gives "ABC".
std::string ReadFirstLine(const std::string& path) {
  std::optional<std::string> bytes = pfs::ReadFile(path);
  if (!bytes) return std::string();
  std::size_t end = bytes->find_first_of("\r\n");
  return end == std::string::npos ? *bytes : bytes->substr(0, end);
}

// Only "/" separates: "C:/data/K1" gives "K1", while a path that ends in "/" or has none gives an
// empty string.
std::string LastComponent(const std::string& path) {
  std::size_t last = txt::FindLastChar(path, '/');
  return last == std::string::npos ? std::string() : path.substr(last + 1);
}

std::string ParentFolder(const std::string& path) {
  std::size_t last = txt::FindLastChar(path, '/');
  return last == std::string::npos ? std::string() : path.substr(0, last);
}

bool HasUnfinishedWorkCopy(const std::string& folder) {
  return pfs::FileExists(NameFileOf(WorkFolderOf(StripBackslash(folder))));
}

void RecoverProjectFolders(const ProjectFolderFields& f) {
  // A project folder equal to the program folder is left to the last step, so it is not recovered
  // twice.
  if (!f.ProjectFolder.empty() && f.ProjectFolder != f.ProgFolder) {
    Recover(f.ProjectFolder);
    RemoveLeftPrintTemp(f.ProjectFolder);
  }
  if (!f.WorkFolder.empty()) {
    Recover(f.WorkFolder);
    // A work copy chosen in the combined print dialog may hold one as well.
    RemoveLeftPrintTemp(f.WorkFolder);
  }
  // The program folder holds the print settings and the shared copies.
  if (!f.ProgFolder.empty()) Recover(f.ProgFolder);
}

std::string TakeRecoveryNotice(const ProjectFolderFields& f) {
  std::vector<pfs::TFileSetRecovery> found;
  // Swapping empties the shared list, so each recovery is reported once.
  found.swap(FoundRecoveries());
  if (found.empty()) return std::string();
  std::string text = "前回の保存は途中で中断されていました。";
  for (const pfs::TFileSetRecovery& r : found) {
    text += "\r\r" + FolderLabel(f, r.Folder) +
            (r.RolledForward ? "は、保存した状態になっています。" : "は、保存する前の状態に戻っています。");
    text += "\r対象ファイル：";
    // With 11 files, 8 are listed and the line after them counts the other 3.
    for (std::size_t i = 0; i < r.Files.size() && i < kNoticeFilesShown; ++i) text += "\r　" + r.Files[i];
    if (r.Files.size() > kNoticeFilesShown)
      text += "\r　ほか " + std::to_string(r.Files.size() - kNoticeFilesShown) + " ファイル";
  }
  return text + "\r\r内容を確認してください。";
}

bool TransferProjectToWork(const ProjectFolderFields& f) {
  // Recovery runs before the archive test, so that an interrupted save is settled before anything
  // is read from the folder.
  if (!f.ProjectFolder.empty()) Recover(f.ProjectFolder);
  if (pfs::FileExists(pfs::JoinPath(f.ProjectFolder, kArchiveName)))
    return ArchiveTransfer(f.ProjectFolder, f.WorkFolder, kArchiveExtract);
  return MirrorFolder(f.ProjectFolder, f.WorkFolder, kMirrorRead);
}

void ReadProjectHeader(const std::string& workDir) {
  // Zeroed first, so a project without the file does not show the header of the one before.
  // `workDir` must end in a separator, as the name is simply appended.
  std::memset(&Bukken, 0, sizeof Bukken);
  std::string path = workDir + "Bukken.vrn";
  if (pfs::FileExists(path)) Bukken = pfs::ReadBlockFile<TBukkenRec>(path);
}

// The work folder is removed only after the files went without error. A folder that stays because
// it holds something else still counts as success.
bool DeleteProjectFolder(const std::string& folder) {
  std::string f = StripBackslash(folder);
  bool ok = DeleteFolderFiles(f + "/*.*", true);
  std::string work = WorkFolderOf(f);
  if (ok && pfs::DirectoryExists(work)) ok = RemoveFolderTree(work);
  if (!ok) {
    TransferView& view = CurrentTransferView();
    view.Beep();
    view.ErrorBox("テンポラリファイルの\r\r削除に失敗しました。\r\r");
    return false;
  }
  // The folder goes only when the project was all it held.
  if (pfs::ListFiles(f, "*").empty() && pfs::ListFolders(f, "*").empty()) pfs::RemoveFolder(f);
  return true;
}

}  // namespace vorn
