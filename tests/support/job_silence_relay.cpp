#include "support/job_silence_relay.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace vorn::test {

namespace {

// An IPP integer attribute "job-id" as a scheduler writes it: value tag 0x21,
// the name's length and the name, the value's length 4; the value follows.
const std::string kJobIdAttribute = std::string("\x21\x00\x06job-id\x00\x04", 11);

int UnixSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

bool Address(const std::string& path, sockaddr_un& a) {
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  if (path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.c_str(), path.size());
  return true;
}

void NonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The job id of the first job-id attribute whole in `bytes`; 0 when none.
int JobIdIn(const std::string& bytes) {
  const std::size_t at = bytes.find(kJobIdAttribute);
  if (at == std::string::npos || at + kJobIdAttribute.size() + 4 > bytes.size()) return 0;
  const auto* v = reinterpret_cast<const unsigned char*>(bytes.data() + at + kJobIdAttribute.size());
  return static_cast<int>((v[0] << 24) | (v[1] << 16) | (v[2] << 8) | v[3]);
}

struct Connection {
  int client = -1, server = -1;
  std::string toClient, toServer;
  std::string seen;  // the scheduler's last bytes, for an attribute split between two reads
  bool silent = false;
  ~Connection() {
    if (client >= 0) close(client);
    if (server >= 0) close(server);
  }
};

// Reads what is there; false when the peer closed or failed.
bool ReadInto(int fd, std::string& out) {
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) out.assign(buffer, static_cast<std::size_t>(n));
  return n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR));
}

// Writes what it can of `pending`; false when the peer is gone.
bool WriteFrom(int fd, std::string& pending) {
  const ssize_t n = send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
  if (n > 0) pending.erase(0, static_cast<std::size_t>(n));
  return n >= 0 || errno == EAGAIN || errno == EINTR;
}

}  // namespace

JobSilenceRelay::JobSilenceRelay(const PrivateCupsd& cupsd, Document document)
    : target_(cupsd.Socket()), socket_(cupsd.Folder() + "/relay.sock"), document_(document) {
  sockaddr_un a;
  const int fd = UnixSocket();
  if (fd < 0 || !Address(socket_, a) || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      listen(fd, 16) != 0 || pipe2(wake_, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "the relay cannot listen on " << socket_ << ": " << std::strerror(errno);
    if (fd >= 0) close(fd);
    return;
  }
  NonBlocking(fd);
  listener_ = fd;
  thread_ = std::thread([this] { Run(); });
  setenv("CUPS_SERVER", socket_.c_str(), 1);
  cupsSetServer(nullptr);
}

JobSilenceRelay::~JobSilenceRelay() {
  if (listener_ < 0) return;
  setenv("CUPS_SERVER", target_.c_str(), 1);
  cupsSetServer(nullptr);
  const char stop = 1;
  (void)!write(wake_[1], &stop, 1);
  thread_.join();
  close(listener_);
  close(wake_[0]);
  close(wake_[1]);
  unlink(socket_.c_str());
}

void JobSilenceRelay::Run() {
  std::vector<std::unique_ptr<Connection>> connections;
  for (;;) {
    std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const auto& c : connections) {
      fds.push_back({c->client, static_cast<short>(POLLIN | (c->toClient.empty() ? 0 : POLLOUT)), 0});
      fds.push_back({c->server, static_cast<short>(POLLIN | (c->toServer.empty() ? 0 : POLLOUT)), 0});
    }
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents) return;
    if (fds[1].revents & POLLIN) {
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      sockaddr_un a;
      const int server = UnixSocket();
      if (client >= 0 && server >= 0 && Address(target_, a) &&
          connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        NonBlocking(client);
        NonBlocking(server);
        auto c = std::make_unique<Connection>();
        c->client = client;
        c->server = server;
        connections.push_back(std::move(c));
      } else {
        if (client >= 0) close(client);
        if (server >= 0) close(server);
      }
    }
    // The connections polled above (those accepted just now come next turn).
    const std::size_t polled = (fds.size() - 2) / 2;
    for (std::size_t i = 0; i < polled; ++i) {
      Connection& c = *connections[i];
      const pollfd& client = fds[2 + 2 * i];
      const pollfd& server = fds[3 + 2 * i];
      bool open = true;
      std::string bytes;
      if (client.revents & (POLLIN | POLLHUP | POLLERR)) {
        open = ReadInto(c.client, bytes) && !(bytes.empty() && (client.revents & (POLLHUP | POLLERR)));
        if (!(c.silent && document_ == Document::Lost)) c.toServer += bytes;
        bytes.clear();
      }
      if (open && (server.revents & (POLLIN | POLLHUP | POLLERR))) {
        // A scheduler that closes ends the connection, silent or not.
        open = ReadInto(c.server, bytes) && !(bytes.empty() && (server.revents & (POLLHUP | POLLERR)));
        if (!c.silent) {
          c.toClient += bytes;
          c.seen = c.seen.substr(c.seen.size() > 32 ? c.seen.size() - 32 : 0) + bytes;
          const int job = silencedJob_ == 0 ? JobIdIn(c.seen) : 0;
          if (job > 0) {
            silencedJob_ = job;
            c.silent = true;
          }
        }
      }
      if (open && (client.revents & POLLOUT)) open = WriteFrom(c.client, c.toClient);
      if (open && (server.revents & POLLOUT)) open = WriteFrom(c.server, c.toServer);
      if (!open) connections[i].reset();
    }
    std::vector<std::unique_ptr<Connection>> kept;
    for (auto& c : connections)
      if (c) kept.push_back(std::move(c));
    connections = std::move(kept);
  }
}

}  // namespace vorn::test
