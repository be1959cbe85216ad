#pragma once
// A scheduler that falls silent just after it took a job, made without a
// clock: a relay on a Unix socket of its own between the program and a
// private cupsd (CUPS_SERVER names the relay while it lives). It passes every
// byte both ways until the scheduler's answer that names a new job (the
// job-id of a Create-Job) has gone through; from then on that connection
// hears nothing more from the scheduler, and what the program sends next
// (the job's document) reaches the scheduler or is dropped, as the test
// chooses. Later connections pass as before. The relay runs on a thread of
// its own; the destructor ends it and waits for it.

#include <atomic>
#include <string>
#include <thread>

#include "support/private_cupsd.h"

namespace vorn::test {

class JobSilenceRelay {
 public:
  enum class Document {
    Delivered,  // the document reaches the scheduler: the job prints
    Lost,       // the document is dropped: the job waits for it
  };
  JobSilenceRelay(const PrivateCupsd& cupsd, Document document);
  ~JobSilenceRelay();
  JobSilenceRelay(const JobSilenceRelay&) = delete;
  JobSilenceRelay& operator=(const JobSilenceRelay&) = delete;

  bool Running() const { return listener_ >= 0; }
  // The job whose answer the relay let through last; 0 before.
  int SilencedJob() const { return silencedJob_; }

 private:
  void Run();

  std::string target_, socket_;
  Document document_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::atomic<int> silencedJob_{0};
  std::thread thread_;
};

}  // namespace vorn::test
