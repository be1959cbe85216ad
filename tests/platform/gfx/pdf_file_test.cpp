// The file a job's PDF is written to keeps the first failure of its making,
// its writes and its close: a file that did not end whole is known as such.
#include "platform/gfx/pdf_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "support/open_descriptor.h"
#include "support/temp_folder.h"

namespace vorn::platform::gfx {
namespace {

// Every byte written went out, then the descriptor was closed behind the
// file's back (a stray close elsewhere): the file's own close fails (EBADF),
// and the file is not whole though no write failed.
TEST(PdfFile, ACloseThatFailsLeavesTheFileNotWhole) {
  test::TempFolder dir;
  const std::string path = dir / "job.pdf";
  TPdfFile file(fs::OsPath(path));
  ASSERT_EQ(file.Error(), 0);
  const std::string block(65536, '%');  // a whole block: written out at once
  ASSERT_EQ(file.write(block.data(), static_cast<qint64>(block.size())), static_cast<qint64>(block.size()));
  ASSERT_EQ(fs::FileSize(path), static_cast<std::int64_t>(block.size())) << "nothing is left to write";
  const int fd = test::OpenDescriptorOf([&](const std::filesystem::path& p) { return p == fs::OsPath(path); });
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::close(fd), 0);
  EXPECT_EQ(file.Finish(), EBADF);
  EXPECT_EQ(file.Error(), EBADF);
}

}  // namespace
}  // namespace vorn::platform::gfx
