/*
 * Collects the PDF writer's small writes in memory and passes them to a newly created file in
 * blocks, holding on to the first error until Finish reports it.
 */
#include "platform/gfx/pdf_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/os_file_io.h"

namespace vorn::platform::gfx {

namespace {

constexpr std::size_t kBlock = 65536;

}  // namespace

TPdfFile::TPdfFile(const std::string& osPath) {
  fd_ = ::open(osPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TPdfFile::~TPdfFile() {
  if (fd_ >= 0) ::close(fd_);
}

qint64 TPdfFile::readData(char*, qint64) { return -1; }

qint64 TPdfFile::writeData(const char* data, qint64 length) {
  // Nothing after a failed write: the file is cut there, not patched later.
  if (error_ != 0 || fd_ < 0) return -1;
  held_.append(data, static_cast<std::size_t>(length));
  // The whole buffer goes out, not just one block: 65530 bytes held plus 10 new ones write 65540.
  if (held_.size() >= kBlock) WriteOut();
  return error_ != 0 ? -1 : length;
}

void TPdfFile::WriteOut() {
  if (error_ == 0 && !held_.empty()) error_ = fs::WriteAllBytes(fd_, held_);
  held_.clear();
}

int TPdfFile::Finish() {
  if (fd_ < 0) return error_;
  WriteOut();
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  // Keeps the destructor from closing the descriptor again, and lets a second Finish just return
  // the error.
  fd_ = -1;
  QIODevice::close();
  return error_;
}

}  // namespace vorn::platform::gfx
