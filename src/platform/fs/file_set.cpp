#include "platform/fs/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/fs/fault_points.h"
#include "platform/fs/files.h"
#include "platform/fs/held_files.h"
#include "platform/fs/os_file_io.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/fs/write_failure.h"
#include "platform/text/cp932.h"

namespace vorn::platform::fs {

namespace {

// Names of the helpers a commit leaves in the folder while it runs. All start
// with "." so that the folder transfer and the archive never take them for
// project files. Every name of one commit carries the commit's tag, so that
// commits of several running copies of the program in one folder (the data
// folder's settings) never meet: the journal ".vorn-set." + tag (first made
// as ".vorn-set-new." + tag), the new files ".vorn-new." + tag + "." + name.
// The journal is made first and held (held_files.h) until the commit ends:
// a set whose journal nobody holds was left by a process that is gone.
constexpr std::string_view kNewPrefix = ".vorn-new";
constexpr std::string_view kJournalName = ".vorn-set";
constexpr std::string_view kJournalTempName = ".vorn-set-new";
// A second name of a target's old content while the new file takes its name.
constexpr std::string_view kGonePrefix = ".vorn-gone";
// Left by earlier versions, which moved each target aside before the new file came in.
constexpr std::string_view kOldPrefix = ".vorn-old-";
// Temporaries of single-file writes (WriteFileAtomic) and of staged copies.
constexpr std::string_view kWritePrefix = ".vorn-write-";
constexpr std::string_view kCopyPrefix = ".vorn-copy-";
// A file moved out of its name while its replacement is made (KeepAside).
constexpr std::string_view kKeptPrefix = ".vorn-kept-";

// The helpers' names of one set. The untagged names ("" tag: ".vorn-set",
// ".vorn-set-new", ".vorn-new-" + name, ".vorn-gone-" + name) are those of
// earlier versions, which one save at a time wrote; a folder may still hold
// what such a save left when it was killed.
struct SetNames {
  std::string tag;
  std::string Journal() const { return Tagged(kJournalName); }
  std::string JournalTemp() const { return Tagged(kJournalTempName); }
  std::string New(std::string_view name) const { return Named(kNewPrefix, name); }
  std::string Gone(std::string_view name) const { return Named(kGonePrefix, name); }

 private:
  std::string Tagged(std::string_view stem) const {
    return tag.empty() ? std::string(stem) : std::string(stem) + "." + tag;
  }
  std::string Named(std::string_view stem, std::string_view name) const {
    return std::string(stem) + (tag.empty() ? "-" : "." + tag + ".") + std::string(name);
  }
};

constexpr std::string_view kJournalHead = "vorn-file-set 1\n";
constexpr std::string_view kJournalEnd = "end\n";

thread_local FileSet* gathering = nullptr;

// A tag no other commit has, in this process or another: the process, a
// count and a random number (a process of the same id after a restart).
std::string NewCommitTag() {
  static std::atomic<std::uint64_t> commits{0};
  static std::random_device random;
  char tag[64];
  std::snprintf(tag, sizeof tag, "%ld-%llu-%08x", static_cast<long>(getpid()),
                static_cast<unsigned long long>(++commits), static_cast<unsigned>(random()));
  return tag;
}

// The journal's file of a running commit, let go when the commit ends.
struct HeldJournal {
  int fd = -1;
  HeldJournal() = default;
  HeldJournal(const HeldJournal&) = delete;
  HeldJournal& operator=(const HeldJournal&) = delete;
  ~HeldJournal() {
    if (fd >= 0) close(fd);
  }
};

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string In(const std::string& osDir, std::string_view name) { return osDir + "/" + std::string(name); }

bool Exists(const std::string& osPath) {
  struct stat st;
  return lstat(osPath.c_str(), &st) == 0;
}

// ---- the operations of a commit, each behind a fault point ----

// Writes a new file and starts its way to the disk without waiting; the
// flushes of a commit wait for all its files at once (FlushTogether).
int WriteTemp(const std::string& osPath, const std::string& bytes, const std::optional<std::time_t>& modified) {
  if (int e = PassFaultPoint()) return e;
  int fd = open(osPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  if (int e = WriteAllBytes(fd, bytes)) {
    close(fd);
    return e;
  }
  if (modified) {
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = *modified;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    futimens(fd, times);
  }
  if (!bytes.empty()) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (close(fd) != 0) return errno;
  NoteFileOp(TFileOp::Write, osPath);
  return 0;
}

// Writes the journal into its held file (made empty) and starts its way to
// the disk, as WriteTemp does for a new file.
int WriteHeld(int fd, const std::string& osPath, const std::string& bytes) {
  if (int e = PassFaultPoint()) return e;
  if (int e = WriteAllBytes(fd, bytes)) return e;
  if (!bytes.empty()) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  NoteFileOp(TFileOp::Write, osPath);
  return 0;
}

int FsyncPath(const std::string& osPath, int flags) {
  int fd = open(osPath.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return errno;
  int e = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  if (!e) NoteFileOp(flags & O_DIRECTORY ? TFileOp::FlushFolder : TFileOp::FlushFile, osPath);
  return e;
}

// Flushes the files in parallel and returns the error of each (0: on disk).
// One file after the other, each flush would be a journal commit and a wait
// of its own; flushed side by side, the file system commits them together,
// so a set of a hundred files waits about as long as one file. Every file is
// still flushed on its own descriptor, so this holds on any file system.
std::vector<int> FsyncAll(const std::vector<std::string>& osPaths) {
  std::vector<int> errors(osPaths.size(), 0);
  constexpr std::size_t kOnOwnThread = 2;
  constexpr std::size_t kMaxThreads = 32;
  if (osPaths.size() <= kOnOwnThread) {
    for (std::size_t i = 0; i < osPaths.size(); ++i) errors[i] = FsyncPath(osPaths[i], 0);
    return errors;
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < osPaths.size();) errors[i] = FsyncPath(osPaths[i], 0);
  };
  {
    std::vector<std::thread> threads;
    try {
      for (std::size_t t = 1; t < std::min(osPaths.size(), kMaxThreads); ++t) threads.emplace_back(work);
    } catch (const std::system_error&) {
      // Fewer threads, the same flushes.
    }
    work();
    for (std::thread& t : threads) t.join();
  }
  return errors;
}

// Flushes every file of `osPaths` together (their fault points are passed
// already). On failure *failed is the index of the file.
int FlushTogether(const std::vector<std::string>& osPaths, std::size_t* failed) {
  const std::vector<int> errors = FsyncAll(osPaths);
  for (std::size_t i = 0; i < errors.size(); ++i) {
    if (errors[i]) {
      *failed = i;
      return errors[i];
    }
  }
  return 0;
}

int SyncFolder(const std::string& osDir) {
  if (int e = PassFaultPoint()) return e;
  return FsyncPath(osDir, O_DIRECTORY);
}

int RenameOver(const std::string& from, const std::string& to) {
  if (int e = PassFaultPoint()) return e;
  if (std::rename(from.c_str(), to.c_str()) != 0) return errno;
  NoteFileOp(TFileOp::Rename, from, to);
  return 0;
}

int Unlink(const std::string& osPath) {
  if (int e = PassFaultPoint()) return e;
  if (unlink(osPath.c_str()) != 0 && errno != ENOENT) return errno;
  NoteFileOp(TFileOp::Remove, osPath);
  return 0;
}

// ---- the journal ----

struct JournalLine {
  bool remove = false;
  std::string name;  // operating-system name within the folder
};

std::string JournalText(const std::vector<JournalLine>& lines) {
  std::string text(kJournalHead);
  for (const JournalLine& l : lines) text += (l.remove ? "D " : "W ") + l.name + "\n";
  text += kJournalEnd;
  return text;
}

// The lines of a complete journal; nullopt for anything else.
std::optional<std::vector<JournalLine>> ParseJournal(const std::string& text) {
  if (!StartsWith(text, kJournalHead) || text.size() < kJournalHead.size() + kJournalEnd.size() ||
      text.compare(text.size() - kJournalEnd.size(), kJournalEnd.size(), kJournalEnd) != 0)
    return std::nullopt;
  std::vector<JournalLine> lines;
  std::size_t pos = kJournalHead.size();
  const std::size_t end = text.size() - kJournalEnd.size();
  while (pos < end) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string::npos || nl > end) return std::nullopt;
    std::string_view line(text.data() + pos, nl - pos);
    if (line.size() < 3 || (line[0] != 'W' && line[0] != 'D') || line[1] != ' ') return std::nullopt;
    std::string name(line.substr(2));
    if (name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
    lines.push_back({line[0] == 'D', std::move(name)});
    pos = nl + 1;
  }
  return lines;
}

// Puts every new file of the journal over its target and deletes the removed
// ones, then drops the journal. A new file that is gone was renamed already.
// When putting a file in place fails, *failedLine is its line.
int RollForward(const std::string& osDir, const SetNames& set, const std::vector<JournalLine>& lines,
                std::size_t* failedLine = nullptr) {
  // A target's old content keeps a second name until the set stands: a
  // rename that dropped its last name would free its blocks inside the
  // commit the folder's flush waits for (with online discard, a long wait
  // for a set of many files). Freed afterwards, they go with a later commit
  // of the file system's own.
  std::vector<std::string> gone;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const JournalLine& l = lines[i];
    const std::string target = In(osDir, l.name);
    int e = 0;
    if (l.remove) {
      e = Unlink(target);
    } else {
      const std::string temp = In(osDir, set.New(l.name));
      if (Exists(temp)) {
        const std::string second = In(osDir, set.Gone(l.name));
        if (link(target.c_str(), second.c_str()) == 0) gone.push_back(second);
        e = RenameOver(temp, target);
      }
    }
    if (e) {
      if (failedLine) *failedLine = i;
      return e;
    }
  }
  if (int e = SyncFolder(osDir)) return e;
  if (int e = Unlink(In(osDir, set.Journal()))) return e;
  // A journal that a power loss brings back is followed again on the next
  // open. Its renames find no new file and do nothing; its deletions could
  // take a file saved since, so only a set that deletes waits for the
  // journal's removal to reach the disk.
  bool removes = false;
  for (const JournalLine& l : lines) removes = removes || l.remove;
  if (removes) {
    if (int e = SyncFolder(osDir)) return e;
  }
  for (const std::string& g : gone) unlink(g.c_str());
  return 0;
}

// A journal that its commit left: finished. 0 when there was none or it is
// done. The names it held go to *names.
int FinishJournal(const std::string& osDir, const SetNames& set, std::vector<std::string>* names) {
  const std::string journal = In(osDir, set.Journal());
  if (!Exists(journal)) return 0;
  std::optional<std::string> text = ReadOsFile(journal);
  if (!text) return errno ? errno : EIO;
  std::optional<std::vector<JournalLine>> lines = ParseJournal(*text);
  // Only a complete journal is ever put in place; anything else is not ours
  // to follow.
  if (!lines) return unlink(journal.c_str()) == 0 ? 0 : errno;
  if (names) {
    for (const JournalLine& l : *lines) names->push_back(l.name);
  }
  return RollForward(osDir, set, *lines);
}

// What a look at a folder found of unfinished saves: the helpers of the sets
// by tag ("" for an earlier version's), and the other leftovers.
struct FoundSet {
  std::vector<std::string> news;   // target names of new files
  std::vector<std::string> other;  // entry names of the other helpers (journal, second names)
};
struct FoundHelpers {
  std::map<std::string, FoundSet> sets;
  std::vector<std::string> olds, strays, kept, writes;
};

// The tag of a tagged helper name "<stem>.<tag>.<name>" (or "<stem>.<tag>"
// when `named` is false) and the name after it; false for another name.
bool SplitTagged(std::string_view entry, std::string_view stem, bool named, std::string* tag, std::string* name) {
  if (!StartsWith(entry, stem) || entry.size() <= stem.size() + 1 || entry[stem.size()] != '.') return false;
  std::string_view rest = entry.substr(stem.size() + 1);
  if (!named) {
    *tag = std::string(rest);
    return true;
  }
  const std::size_t dot = rest.find('.');
  if (dot == 0 || dot == std::string_view::npos || dot + 1 == rest.size()) return false;
  *tag = std::string(rest.substr(0, dot));
  *name = std::string(rest.substr(dot + 1));
  return true;
}

int FindHelpers(const std::string& osDir, FoundHelpers* found) {
  DIR* d = opendir(osDir.c_str());
  if (!d) return errno;
  const std::string untaggedNew = std::string(kNewPrefix) + "-";
  const std::string untaggedGone = std::string(kGonePrefix) + "-";
  while (dirent* e = readdir(d)) {
    const std::string_view entry = e->d_name;
    std::string tag, name;
    if (SplitTagged(entry, kNewPrefix, true, &tag, &name)) {
      found->sets[tag].news.push_back(name);
    } else if (SplitTagged(entry, kJournalTempName, false, &tag, &name) ||
               SplitTagged(entry, kJournalName, false, &tag, &name) ||
               SplitTagged(entry, kGonePrefix, true, &tag, &name)) {
      found->sets[tag].other.emplace_back(entry);
    } else if (StartsWith(entry, untaggedNew)) {
      found->sets[""].news.emplace_back(entry.substr(untaggedNew.size()));
    } else if (entry == kJournalTempName || StartsWith(entry, untaggedGone)) {
      found->strays.emplace_back(entry);
    } else if (StartsWith(entry, kKeptPrefix)) {
      found->kept.emplace_back(entry);
    } else if (StartsWith(entry, kOldPrefix)) {
      found->olds.emplace_back(entry);
    } else if (StartsWith(entry, kWritePrefix) || StartsWith(entry, kCopyPrefix)) {
      found->writes.emplace_back(entry);
    }
  }
  closedir(d);
  return 0;
}

// One tagged set that a look found: left alone while its commit runs (its
// journal held); a journal that no one holds is finished, and without one
// the set's new files go, the set rolled back. The names go to *forward or
// *undone.
int SettleTaggedSet(const std::string& osDir, const SetNames& set, const FoundSet& found,
                    std::vector<std::string>* forward, std::vector<std::string>* undone) {
  // The journal is made under its first name and renamed once: looked for
  // in that order, a commit that renames it meanwhile is found under the second.
  THeldFileCheck check = TakeLeftFile(In(osDir, set.JournalTemp()));
  bool journal = false;
  if (check.State == THeldFileCheck::Gone) {
    check = TakeLeftFile(In(osDir, set.Journal()));
    journal = true;
  }
  if (check.State == THeldFileCheck::Live) return 0;
  int failed = 0;
  if (journal && check.State == THeldFileCheck::Left) {
    failed = FinishJournal(osDir, set, forward);
  } else {
    // Before its journal stood the set was not saved; with no journal at all
    // its commit ended without taking its last helpers along.
    if (undone) undone->insert(undone->end(), found.news.begin(), found.news.end());
    for (const std::string& name : found.news) {
      if (unlink(In(osDir, set.New(name)).c_str()) != 0 && errno != ENOENT && !failed) failed = errno;
    }
    if (check.State == THeldFileCheck::Left && unlink(In(osDir, set.JournalTemp()).c_str()) != 0 && !failed)
      failed = errno;
  }
  for (const std::string& entry : found.other) {
    if (StartsWith(entry, kGonePrefix)) unlink(In(osDir, entry).c_str());
  }
  if (check.Fd >= 0) close(check.Fd);
  return failed;
}

// What killed saves left in the folder, finished or removed; the helpers of
// commits that still run (in this or another process) stay. Journals are
// rolled forward; without one, the new files of an unfinished set go, and
// (when asked) the temporaries of single writes and copies that no one holds.
// Files that an earlier version moved aside come back when that save was cut
// short before its last file was in (a new file of it is still there);
// otherwise that save had finished. The names of the files the unfinished
// sets concerned go to *forward (rolled forward), *undone (rolled back) or
// *finished (an earlier version's save that had finished).
int SettleFolder(const std::string& osDir, bool strayWrites, std::vector<std::string>* forward = nullptr,
                 std::vector<std::string>* undone = nullptr, std::vector<std::string>* finished = nullptr) {
  // An earlier version's journal first: its new files are then in place.
  int failed = FinishJournal(osDir, SetNames{}, forward);
  FoundHelpers found;
  if (int e = FindHelpers(osDir, &found)) return failed ? failed : e;
  for (const auto& [tag, set] : found.sets) {
    if (tag.empty()) continue;
    if (int e = SettleTaggedSet(osDir, SetNames{tag}, set, forward, undone); e && !failed) failed = e;
  }
  const std::vector<std::string> news = found.sets.count("") ? found.sets[""].news : std::vector<std::string>();
  if (undone) undone->insert(undone->end(), news.begin(), news.end());
  for (const std::string& old : found.olds) {
    std::vector<std::string>* to = news.empty() ? finished : undone;
    if (to) to->push_back(old.substr(kOldPrefix.size()));
  }
  // A kept file whose replacement never came goes back to its name; one
  // whose replacement is whole under the name is no longer needed.
  for (const std::string& k : found.kept) {
    const std::string path = In(osDir, k);
    const std::string name = k.substr(kKeptPrefix.size());
    const std::string target = In(osDir, name);
    int rc = 0;
    if (Exists(target)) {
      rc = unlink(path.c_str());
    } else {
      rc = std::rename(path.c_str(), target.c_str());
      if (rc == 0 && undone) undone->push_back(name);
    }
    if (rc != 0 && !failed) failed = errno;
  }
  for (const std::string& old : found.olds) {
    const std::string path = In(osDir, old);
    const std::string target = In(osDir, old.substr(kOldPrefix.size()));
    int rc = news.empty() ? unlink(path.c_str()) : std::rename(path.c_str(), target.c_str());
    if (rc != 0 && !failed) failed = errno;
  }
  std::vector<std::string> strays = found.strays;
  for (const std::string& name : news) strays.push_back(SetNames{}.New(name));
  for (const std::string& name : strays) {
    if (unlink(In(osDir, name).c_str()) != 0 && errno != ENOENT && !failed) failed = errno;
  }
  // A single write's temporary is held by its writer until it has its name.
  if (strayWrites) {
    for (const std::string& name : found.writes) {
      const THeldFileCheck check = TakeLeftFile(In(osDir, name));
      if (check.State == THeldFileCheck::Left && unlink(In(osDir, name).c_str()) != 0 && errno != ENOENT && !failed)
        failed = errno;
      if (check.Fd >= 0) close(check.Fd);
    }
  }
  return failed;
}

// True when the target already holds what the entry would put there (for a
// copy, with the same time) or, for a removal, is not there. Such a file is
// left alone: a save rewrites every file of a kind after the user changed one
// entry, and each new file would cost a flush.
bool AlreadyInPlace(const std::string& osPath, bool remove, const std::string& bytes,
                    const std::optional<std::time_t>& modified) {
  struct stat st;
  if (lstat(osPath.c_str(), &st) != 0) return remove && errno == ENOENT;
  if (remove || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) != bytes.size()) return false;
  if (modified && st.st_mtime != *modified) return false;
  std::optional<std::string> now = ReadOsFile(osPath);
  return now && *now == bytes;
}

bool SamePath(std::string_view a, std::string_view b) {
  return text::UpperAscii(ExcludeTrailingSlash(a)) == text::UpperAscii(ExcludeTrailingSlash(b));
}

[[noreturn]] void Fail(const std::string& path, int error) {
  NoteWriteError(error);
  throw RecordFileError(path, WriteFailureMessage(path, error));
}

}  // namespace

FileSet::Entry& FileSet::EntryFor(std::string_view path) {
  for (Entry& e : entries_) {
    if (SamePath(e.path, path)) return e;
  }
  entries_.push_back(Entry{std::string(path), false, std::string(), std::nullopt});
  return entries_.back();
}

void FileSet::Write(std::string_view path, std::string bytes) {
  Entry& e = EntryFor(path);
  e.remove = false;
  e.bytes = std::move(bytes);
  e.modified.reset();
}

bool FileSet::Copy(std::string_view from, std::string_view to) {
  std::optional<std::string> bytes = ReadFile(from);
  std::optional<std::time_t> when = FileModifiedTime(from);
  if (!bytes || !when) return false;
  Entry& e = EntryFor(to);
  e.remove = false;
  e.bytes = std::move(*bytes);
  e.modified = when;
  return true;
}

void FileSet::Remove(std::string_view path) {
  Entry& e = EntryFor(path);
  e.remove = true;
  e.bytes.clear();
  e.modified.reset();
}

void FileSet::Commit() {
  if (entries_.empty()) return;
  const std::string folder = ExtractFileDir(entries_.front().path);
  for (const Entry& e : entries_) {
    if (!SamePath(ExtractFileDir(e.path), folder))
      throw std::logic_error("a file set lies in one folder");
  }
  const std::string osDir = OsPath(folder.empty() ? "." : folder);
  const std::string& firstPath = entries_.front().path;

  // What an earlier killed save left here is finished before this one starts.
  if (int e = SettleFolder(osDir, false)) Fail(firstPath, e);

  std::vector<const Entry*> changes;
  for (const Entry& e : entries_) {
    if (!AlreadyInPlace(OsPath(e.path), e.remove, e.bytes, e.modified)) changes.push_back(&e);
  }
  if (changes.empty()) {
    entries_.clear();
    return;
  }

  // The journal's file is made first and held to the end of the commit:
  // the helpers of this set are never another process's to finish or remove.
  SetNames set;
  HeldJournal held;
  for (int attempt = 0; attempt < 100 && held.fd < 0; ++attempt) {
    set.tag = NewCommitTag();
    held.fd = CreateHeldFile(In(osDir, set.JournalTemp()));
    if (held.fd < 0 && errno != EEXIST) Fail(firstPath, errno);
  }
  if (held.fd < 0) Fail(firstPath, EEXIST);
  const std::string journalTemp = In(osDir, set.JournalTemp());
  const std::string journal = In(osDir, set.Journal());

  std::vector<JournalLine> lines;
  std::vector<std::string> written;          // temporaries made so far
  std::vector<const Entry*> writtenEntries;  // the entry of each new file, in that order
  auto discard = [&] {
    for (const std::string& t : written) unlink(t.c_str());
    unlink(journalTemp.c_str());
  };
  for (const Entry* change : changes) {
    const Entry& e = *change;
    // An existing target keeps the letter case of its name. The operating
    // system's path is UTF-8: its last "/" is the separator (the CP932 path
    // helpers would take some UTF-8 bytes for lead bytes).
    const std::string osPath = OsPath(e.path);
    std::string name = osPath.substr(osPath.rfind('/') + 1);
    if (name.empty() || name.find('\n') != std::string::npos) {
      discard();
      Fail(e.path, EINVAL);
    }
    lines.push_back({e.remove, name});
    if (e.remove) continue;
    const std::string temp = In(osDir, set.New(name));
    written.push_back(temp);
    writtenEntries.push_back(change);
    if (int err = WriteTemp(temp, e.bytes, e.modified)) {
      discard();
      Fail(e.path, err);
    }
  }

  // The new files and the journal are flushed together (the journal names
  // the set, so it is written first); the journal then goes in under its
  // final name in one step, so it is either absent (the old set stands) or
  // whole, with every new file on the disk (the new set wins).
  // Fault points in the order: the files' flushes, the journal's write and
  // flush; the flushes themselves all go after the journal's write.
  for (std::size_t i = 0; i < writtenEntries.size(); ++i) {
    if (int err = PassFaultPoint()) {
      discard();
      Fail(writtenEntries[i]->path, err);
    }
  }
  written.push_back(journalTemp);
  std::size_t failed = 0;
  int err = WriteHeld(held.fd, journalTemp, JournalText(lines));
  if (!err && (err = PassFaultPoint())) failed = writtenEntries.size();
  if (!err) err = FlushTogether(written, &failed);
  if (err) {
    discard();
    Fail(failed < writtenEntries.size() ? writtenEntries[failed]->path : firstPath, err);
  }
  err = RenameOver(journalTemp, journal);
  if (!err) err = SyncFolder(osDir);
  if (err) {
    unlink(journal.c_str());
    discard();
    Fail(firstPath, err);
  }

  // From here the new set stands; a failure leaves the journal for the next
  // open to finish (no longer held once the commit has given up).
  std::size_t failedLine = lines.size();
  if (int e = RollForward(osDir, set, lines, &failedLine))
    Fail(failedLine < changes.size() ? changes[failedLine]->path : firstPath, e);
  entries_.clear();
}

namespace {

// The operating-system paths of a file and of its kept copy.
std::pair<std::string, std::string> KeptPaths(std::string_view path) {
  const std::string os = OsPath(path);
  return {os, In(OsFolderOf(os), std::string(kKeptPrefix) + os.substr(os.rfind('/') + 1))};
}

bool Noted(int error) {
  if (error) NoteWriteError(error);
  return error == 0;
}

}  // namespace

bool KeepAside(std::string_view path) {
  const auto [os, kept] = KeptPaths(path);
  return Noted(RenameOver(os, kept));
}

bool DropKept(std::string_view path) { return Noted(Unlink(KeptPaths(path).second)); }

bool PutBackKept(std::string_view path) {
  const auto [os, kept] = KeptPaths(path);
  return Noted(RenameOver(kept, os));
}

FileSetScope::FileSetScope() : previous_(gathering), outermost_(gathering == nullptr) {
  if (outermost_) gathering = &own_;
}

FileSetScope::~FileSetScope() {
  if (active_ && outermost_) gathering = previous_;
}

void FileSetScope::Commit() {
  if (!active_) return;
  active_ = false;
  if (!outermost_) return;
  gathering = previous_;
  own_.Commit();
}

FileSet* FileSetScope::Gathering() { return gathering; }

bool RecoverFileSets(std::string_view folder, std::vector<TFileSetRecovery>* done) {
  const std::string osDir = OsPath(folder.empty() ? "." : folder);
  struct stat st;
  if (stat(osDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  std::vector<std::string> forward, back, finished;
  const bool ok = SettleFolder(osDir, true, &forward, &back, &finished) == 0;
  if (done) {
    // Names on disk are UTF-8; the program's texts are CP932.
    auto add = [&](bool rolledForward, std::vector<std::string>& names) {
      if (names.empty()) return;
      std::sort(names.begin(), names.end());
      names.erase(std::unique(names.begin(), names.end()), names.end());
      TFileSetRecovery r;
      r.Folder = std::string(folder);
      r.RolledForward = rolledForward;
      for (const std::string& n : names) r.Files.push_back(text::FromUtf8(n));
      done->push_back(std::move(r));
    };
    forward.insert(forward.end(), finished.begin(), finished.end());
    add(true, forward);
    add(false, back);
  }
  return ok;
}

}  // namespace vorn::platform::fs
