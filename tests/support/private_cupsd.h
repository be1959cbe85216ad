#pragma once
// A cupsd of the test's own: its configuration, spool and logs in a
// temporary folder, reached only through a Unix socket there (CUPS_SERVER
// points at it while the object lives). Every queue prints through a
// pass-through filter into a file: device, so a job's output is the very PDF
// the program handed over. The daemon is a child of the test process: the
// constructor returns once it answers on its socket, the destructor ends it
// and waits for its exit.

#include <string>
#include <vector>

namespace vorn::test {

class PrivateCupsd {
 public:
  enum class QueueState { Idle, Rejecting, Stopped };
  struct Queue {
    std::string Name;  // UTF-8, as CUPS knows it
    QueueState State = QueueState::Idle;
    std::string Message;  // the printer-state-message a person set with it
    bool IsDefault = false;
    // The unprintable margins of A4 on the upright sheet, in points.
    struct Margins {
      int Left = 12, Bottom = 12, Right = 12, Top = 12;
    } A4 = {};
  };
  struct Job {
    int Id = 0;
    int State = 0;  // IPP job state (9: completed)
    std::string Title;  // UTF-8
  };

  explicit PrivateCupsd(const std::vector<Queue>& queues);
  ~PrivateCupsd();
  PrivateCupsd(const PrivateCupsd&) = delete;
  PrivateCupsd& operator=(const PrivateCupsd&) = delete;

  // False (and a test failure with the daemon's log) when it did not start.
  bool Running() const { return pid_ > 0; }
  const std::string& Folder() const { return folder_; }
  // The daemon's own socket (what CUPS_SERVER names while the object lives).
  std::string Socket() const { return folder_ + "/cups.sock"; }
  // The file the queue's device writes each job into (OS path).
  std::string OutputFile(const std::string& queue) const;
  // Every job of the queue, finished ones included, asked on the daemon's
  // own socket whatever CUPS_SERVER names.
  std::vector<Job> Jobs(const std::string& queue) const;
  // Waits until the job has ended (completed, cancelled or aborted) and
  // returns it; a test failure when it has not ended after a generous while.
  Job WaitForJob(const std::string& queue, int id) const;
  // The highest job id of the queue; 0 when it has had none.
  int LastJobId(const std::string& queue) const;
  // Ends the daemon now (a scheduler that went away).
  void Stop();

  // Holds the daemon where it stands (SIGSTOP) while it lives, and lets it go
  // on (SIGCONT) at its end: the socket still takes connections, but no
  // request gets an answer, as with a scheduler that hangs.
  class Stall {
   public:
    explicit Stall(PrivateCupsd& cupsd);
    ~Stall();
    Stall(const Stall&) = delete;
    Stall& operator=(const Stall&) = delete;

   private:
    const PrivateCupsd& cupsd_;
    int pid_;
  };

 private:
  std::string folder_;
  std::string oldServer_;
  bool hadServer_ = false;
  int pid_ = 0;
};

}  // namespace vorn::test
