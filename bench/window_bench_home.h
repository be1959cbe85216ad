#pragma once
// What a benchmark of windows or printing sets up before its loop: the
// offscreen window system, the application, and a fresh data folder below
// /tmp as VORN_HOME (its PDF files go there), removed when it ends.

#include <stdlib.h>

#include <string>

#include "platform/fs/files.h"
#include "platform/ui/application.h"

namespace vorn::bench {

struct TWindowBenchHome {
  TWindowBenchHome() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::ui::Application().Initialize();
    std::string pattern = "/tmp/vorn-bench-XXXXXX";
    if (const char* made = mkdtemp(pattern.data())) path = made;
    setenv("VORN_HOME", path.c_str(), 1);
  }
  ~TWindowBenchHome() {
    if (!path.empty()) platform::fs::RemoveTree(path);
  }
  TWindowBenchHome(const TWindowBenchHome&) = delete;
  TWindowBenchHome& operator=(const TWindowBenchHome&) = delete;
  std::string path;  // ASCII, so the same in CP932; empty when none could be made
};

}  // namespace vorn::bench
