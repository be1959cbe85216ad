#pragma once
// Temporary files that their writer holds for as long as it works with them.
// Several running copies of the program write into one folder (the data
// folder's settings, a project that one copy saves while another opens it),
// and each cleans up what a killed save left there. A temporary that a live
// process still writes, flushes or is about to rename is not left over: its
// writer holds an advisory lock (flock) on the file itself, taken the moment
// the file is made, which the operating system drops when the process ends,
// a kill included. A cleanup takes that lock before it removes a temporary,
// so it removes only what no live process holds, and a writer whose new file
// a cleanup took in the same instant makes another one.
//
//   int fd = CreateHeldFile(osPath);        // made and held, or -1 (errno)
//   ... write, rename ...
//   close(fd);                              // let go once the file has its place
//
//   THeldFileCheck c = TakeLeftFile(osPath);  // a cleanup
//   if (c.State == THeldFileCheck::Left) { unlink(osPath); close(c.Fd); }
//
// On a file system that keeps no locks nothing is held, and a cleanup finds
// every temporary left over, as it did before there were locks.

#include <string>

namespace vorn::platform::fs {

// Makes the file at the operating-system path `osPath` (it must not exist)
// and holds it: its descriptor, open for reading and writing, or -1 with
// errno set. EEXIST also when a cleanup took the new file in the instant
// before it was held: the caller makes one under another name.
int CreateHeldFile(const std::string& osPath);

// What a cleanup found at a temporary's path.
struct THeldFileCheck {
  enum { Gone, Live, Left } State = Gone;
  // Left: the file, held by the cleanup now; it closes it after removing
  // the file.
  int Fd = -1;
};

// The temporary at `osPath` for a cleanup: Live while a process holds it,
// Gone when no file has that name (any more), else Left and held by the
// caller, so that no other cleanup takes it at the same time.
THeldFileCheck TakeLeftFile(const std::string& osPath);

}  // namespace vorn::platform::fs
