#pragma once
// A print that offers no print dialog, made as the program's first print
// while the print server is away and made again once it answers: a private
// cupsd with one queue, "Vorn", its default. For the first print the server
// is absent (CUPS_SERVER names a socket nobody listens on) or silent (held
// with SIGSTOP), and the program's printer starts then, as it does at the
// program's first print; for the second the server answers. Every message
// the printer tells is gathered and closed with OK at once.

#include <functional>
#include <string>
#include <vector>

#include "support/private_cupsd.h"

namespace vorn::test {

class ReturningPrintServer {
 public:
  enum class Away { Absent, Silent };
  explicit ReturningPrintServer(Away away = Away::Absent);
  // The program's printer is the PDF printer again, every print handler empty.
  ~ReturningPrintServer();
  ReturningPrintServer(const ReturningPrintServer&) = delete;
  ReturningPrintServer& operator=(const ReturningPrintServer&) = delete;

  // False (with a test failure) when the daemon did not start.
  bool Ready() const { return cupsd_.Running(); }

  struct Outcome {
    std::vector<std::string> Messages;  // CP932, in the order told
    int FilesKept = 0;                  // PDF files the print left in the print folder
    int Jobs = 0;                       // jobs the queue took
  };
  // The action (a click that prints) with the server away, the program's
  // printer starting as the action begins.
  Outcome FirstPrint(const std::function<void()>& action);
  // The action again with the server answering.
  Outcome PrintAgain(const std::function<void()>& action);

  // Checks a print of `jobs` jobs: the first time it left every job's PDF
  // and told once, that the default printer could not be printed on, why,
  // and every file; the second time the queue took every job and printed
  // the last, and nothing was kept or told.
  void ExpectTheQueueOnceItAnswers(const Outcome& first, const Outcome& again, int jobs) const;

 private:
  // The action, with the server away (the printer starting then) or answering.
  Outcome Run(const std::function<void()>& action, bool away);

  Away away_;
  PrivateCupsd cupsd_;
  std::string gone_;  // the socket nobody listens on
};

}  // namespace vorn::test
