#pragma once
// A scheduler whose talk breaks off as a job is handed over, made without a
// clock: a relay on a Unix socket of its own between the program and a
// private cupsd (CUPS_SERVER names the relay while it lives). It passes every
// byte both ways until the point the test chooses (Cut) on the first
// connection that reaches it; later connections pass as before. The relay
// runs on a thread of its own; the destructor ends it and waits for it.

#include <atomic>
#include <string>
#include <thread>

#include "support/private_cupsd.h"

namespace vorn::test {

class JobSilenceRelay {
 public:
  enum class Cut {
    // Once the scheduler's answer that names a new job (the job-id of a
    // Create-Job) has gone through, the connection hears nothing more from
    // the scheduler, and what the program sends next (the job's document)
    DocumentDelivered,  // reaches the scheduler: the job prints
    DocumentLost,       // is dropped: the job waits for it
    // Once the job-id has gone through, the document reaches the scheduler,
    // and the connection closes where the scheduler's answer to it comes.
    ClosedBeforeConfirming,
    // The answer to a Create-Job stops after its HTTP head: the scheduler
    // made the job, but its id never reaches the program.
    AfterCreateJobHead,
  };
  JobSilenceRelay(const PrivateCupsd& cupsd, Cut cut);
  ~JobSilenceRelay();
  JobSilenceRelay(const JobSilenceRelay&) = delete;
  JobSilenceRelay& operator=(const JobSilenceRelay&) = delete;

  bool Running() const { return listener_ >= 0; }
  // The job whose id the relay let through before it cut; 0 before, and
  // with AfterCreateJobHead.
  int SilencedJob() const { return silencedJob_; }
  // Whether the cut was made.
  bool CutMade() const { return cutMade_; }

 private:
  void Run();

  std::string target_, socket_;
  Cut cut_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::atomic<int> silencedJob_{0};
  std::atomic<bool> cutMade_{false};
  std::thread thread_;
};

}  // namespace vorn::test
