#include "support/window_manager_display.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/fs/files.h"
#include "support/child_process.h"
#include "support/wait_until.h"

namespace vorn::test {

namespace {

// What the program writes to its standard output, run to its end.
std::string Output(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
  int out = -1;
  const pid_t pid = Spawn(argv, env, "", out);
  std::string text = ReadAll(out);
  ::close(out);
  ::waitpid(pid, nullptr, 0);
  return text;
}

// The number after `label` in the text; 0 when the label is missing.
int NumberAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + label.size());
}

bool Running(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, WNOHANG) == 0;
}

}  // namespace

WindowManagerDisplay::WindowManagerDisplay(int width, int height) {
  char pattern[] = "/tmp/vorn-display-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder for the display");
  folder_ = pattern;
  try {
    // The server writes its display number once it takes connections.
    int out = -1;
    server_ = Spawn({"Xvfb", "-displayfd", "1", "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-dpi", "96", "-nolisten",
                     "tcp"},
                    {}, "", out, true);
    const std::string number = ReadLine(out);
    ::close(out);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
    // Openbox with the stock configuration; whatever it keeps goes into the
    // temporary home.
    const std::string home = folder_;
    // It has taken the screen once the root names its check window.
    auto managing = [&] {
      return Output({"xprop", "-display", name_, "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
             std::string::npos;
    };
    // Now and then, on a loaded machine, it ends at its start (exit status
    // 1); started again, it takes the screen.
    for (int attempt = 0; attempt < 3 && !managing(); ++attempt) {
      if (managerOut_ >= 0) ::close(managerOut_);
      // Its output stays open while it runs: a write to a closed pipe would end it.
      manager_ = Spawn({"openbox", "--sm-disable"},
                       {"DISPLAY=" + name_, "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                        "XDG_CACHE_HOME=" + home + "/cache", "XDG_DATA_HOME=" + home + "/data"},
                       "", managerOut_, true);
      WaitUntil([&] {
        if (Running(manager_)) return managing();
        manager_ = 0;  // ended, and reaped
        return true;
      });
    }
    if (!managing()) throw std::runtime_error("openbox did not take the screen " + name_);
    // It names its check window before it handles windows, and a window
    // mapped at its start can be lost: it stays unmapped and unframed for
    // good. A probe window shows when it manages windows: one it has not
    // listed as a client after a few seconds is given up and another
    // mapped. The tests start once the probe has gone again.
    auto clients = [&] {
      const std::string list = Output({"xprop", "-display", name_, "-root", "_NET_CLIENT_LIST"});
      return list.find("0x") != std::string::npos;
    };
    bool framed = false;
    for (int attempt = 0; attempt < 10 && !framed; ++attempt) {
      int probeOut = -1;
      const pid_t probe =
          Spawn({"xev", "-display", name_, "-name", "vorn-probe", "-event", "structure"}, {}, "", probeOut, true);
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (!(framed = clients()) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EndChild(probe);
      ::close(probeOut);
    }
    if (!framed || !WaitUntil([&] { return !clients(); }))
      throw std::runtime_error("openbox did not manage a window on " + name_);
  } catch (...) {
    End();
    throw;
  }
}

WindowManagerDisplay::~WindowManagerDisplay() { End(); }

void WindowManagerDisplay::End() {
  EndChild(manager_);
  if (managerOut_ >= 0) ::close(managerOut_);
  EndChild(server_);
  platform::fs::RemoveTree(folder_);
}

ServerWindow QueryServerWindow(unsigned long window) {
  const char* display = ::getenv("DISPLAY");
  if (!display) return {};
  char id[32];
  std::snprintf(id, sizeof id, "0x%lx", window);
  ServerWindow w;
  const std::string geometry = Output({"xwininfo", "-display", display, "-id", id});
  w.X = NumberAfter(geometry, "Absolute upper-left X:");
  w.Y = NumberAfter(geometry, "Absolute upper-left Y:");
  w.Width = NumberAfter(geometry, "Width:");
  w.Height = NumberAfter(geometry, "Height:");
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const std::string extents = Output({"xprop", "-display", display, "-id", id, "_NET_FRAME_EXTENTS"});
  std::sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &w.FrameLeft, &w.FrameRight,
              &w.FrameTop, &w.FrameBottom);
  return w;
}

ManagedWindow AwaitManagedWindow(unsigned long window, const std::function<bool(const ManagedWindow&)>& done,
                                 const std::function<void()>& meanwhile) {
  ManagedWindow m;
  WaitUntil([&] {
    meanwhile();
    m = QueryManagedWindow(window);
    return done(m);
  });
  return m;
}

ManagedWindow QueryManagedWindow(unsigned long window) {
  const char* display = ::getenv("DISPLAY");
  if (!display) return {};
  char id[32];
  std::snprintf(id, sizeof id, "0x%lx", window);
  const std::string text = Output(
      {"xprop", "-display", display, "-id", id, "WM_STATE", "_NET_WM_STATE", "_NET_WM_ALLOWED_ACTIONS"});
  auto has = [&text](const char* word) { return text.find(word) != std::string::npos; };
  // "window state: Normal" (or Iconic) under "WM_STATE(WM_STATE):"
  ManagedWindow w;
  w.state = has("window state: Normal") ? ManagedWindow::Normal
            : has("window state: Iconic") ? ManagedWindow::Iconic
                                          : ManagedWindow::Withdrawn;
  w.maximised = has("_NET_WM_STATE_MAXIMIZED_VERT") || has("_NET_WM_STATE_MAXIMIZED_HORZ");
  w.offersMaximise = has("_NET_WM_ACTION_MAXIMIZE_VERT") || has("_NET_WM_ACTION_MAXIMIZE_HORZ");
  return w;
}

}  // namespace vorn::test
