#pragma once
// A print command against a print server that does not answer: a private
// cupsd with one queue, "Vorn", chosen as the program's printer, and held
// with SIGSTOP while the command runs (a hung scheduler). It counts how
// often the program waited for the server and gathers every message the
// printer told: jobs kept or not confirmed, PDF files written, nothing
// printed. Each message is closed with OK at once; in the program that press
// is a new user action, after which a silent server is asked again
// (ForgetPrintServerSilence), so one wait per told message shows a command
// that is not one.

#include <functional>
#include <string>
#include <vector>

#include "support/private_cupsd.h"

namespace vorn::test {

class SilentPrintServer {
 public:
  SilentPrintServer();
  // The program's printer is the PDF printer again, every print handler empty.
  ~SilentPrintServer();
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;

  // False (with a test failure) when the daemon did not start or the queue
  // could not be chosen.
  bool Ready() const { return ready_; }

  struct Outcome {
    int Waits = 0;                      // calls that waited for the server
    std::vector<std::string> Messages;  // CP932, in the order told
    int FilesKept = 0;                  // PDF files the action left in the print folder
  };
  // Runs the action (a click that prints) as a new user action with the
  // server silent throughout.
  Outcome Run(const std::function<void()>& action);

 private:
  PrivateCupsd cupsd_;
  bool ready_ = false;
};

// Checks that an action that printed `jobs` jobs to the silent server was one
// print command: it waited for the server once, kept every job's file, and
// told once, naming all of them.
void ExpectOneCommand(const SilentPrintServer::Outcome& outcome, int jobs);

}  // namespace vorn::test
