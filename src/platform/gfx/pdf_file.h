#pragma once
// The file a print job's PDF is written to, as the device of Qt's PDF
// writer. The writer itself goes on past a failed write, so this device
// checks every write and the close and keeps the first failure's
// operating-system error: a job cut short by a full disk or a read-only
// drive is known before it is sent or named as kept. The file is made new,
// never opened over one that is there: two programs printing on one data
// folder never write one file. Only printer.cpp uses it.

#include <QIODevice>
#include <string>

namespace vorn::platform::gfx {

class TPdfFile : public QIODevice {
 public:
  // Creates the file at the OS path only when nothing of that name is there
  // (Error() then EEXIST: the name is taken); Error() says why it could not be.
  explicit TPdfFile(const std::string& osPath);
  ~TPdfFile() override;
  TPdfFile(const TPdfFile&) = delete;
  TPdfFile& operator=(const TPdfFile&) = delete;

  // Writes out what it holds and closes the file; the first error (errno)
  // of the file's making, writes and close, 0 when the file is whole.
  int Finish();
  int Error() const { return error_; }

 protected:
  qint64 readData(char* data, qint64 length) override;
  qint64 writeData(const char* data, qint64 length) override;

 private:
  void WriteOut();
  int fd_ = -1;
  int error_ = 0;
  std::string held_;  // the writer writes in small pieces: they go out in blocks
};

}  // namespace vorn::platform::gfx
