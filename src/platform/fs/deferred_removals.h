#pragma once
// The removal of the old contents that replacing writes swap out
// (WriteFileAtomic), taken off the writer's path while a batch of writes runs.
// Freeing a removed file's blocks is the slowest step of a replacing write on
// a disk mounted with discard; a run that writes thousands of files lets
// threads of their own do it meanwhile:
//
//   {
//     fs::TDeferredRemovals removals;  // the calculation run
//     ... thousands of fs::WriteFileAtomic(...)
//   }                                  // every old content is gone here
//
// Only old contents already out of their file's name wait: every target
// holds its whole new content as soon as its write returns. A process killed
// meanwhile leaves them under their temporary names, which RecoverFileSets
// removes when the project is opened next (as after a kill between a write's
// exchange and its removal).

#include <string>

namespace vorn::platform::fs {

class TDeferredRemovals {
 public:
  TDeferredRemovals();
  // Waits until every removal handed over while it lived is done.
  ~TDeferredRemovals();
  TDeferredRemovals(const TDeferredRemovals&) = delete;
  TDeferredRemovals& operator=(const TDeferredRemovals&) = delete;
};

// Removes the file `osPath` (a path as the operating system takes it): at
// once, or by the remover's threads while a TDeferredRemovals lives.
void RemoveSwappedOut(const std::string& osPath);

}  // namespace vorn::platform::fs
