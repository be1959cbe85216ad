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
  enum State {
    Passing,        // every byte both ways
    AwaitingHead,   // a Create-Job went out: its answer passes up to the end of its head
    Closing,        // the job's document goes out: the connection ends at the answer
    Silent,         // the scheduler's bytes are dropped
  } state = Passing;
  int client = -1, server = -1;
  std::string toClient, toServer;
  std::string seen;     // the scheduler's last bytes, for an attribute split between two reads
  std::string request;  // the program's bytes while a Create-Job is looked for
  std::string answer;   // the scheduler's bytes held while a head is looked for
  ~Connection() {
    if (client >= 0) close(client);
    if (server >= 0) close(server);
  }
};

// Whether the program's bytes hold a Create-Job request: after an HTTP head,
// the IPP version (two bytes) and the operation 0x0005.
bool HoldsCreateJob(const std::string& bytes) {
  for (std::size_t at = bytes.find("\r\n\r\n"); at != std::string::npos; at = bytes.find("\r\n\r\n", at + 1)) {
    const std::size_t op = at + 4 + 2;
    if (op + 2 <= bytes.size() && bytes[op] == '\0' && bytes[op + 1] == '\x05') return true;
  }
  return false;
}

// Moves the whole interim heads (HTTP 1xx, as "100 Continue") at the front
// of `answer` to `out`; then the length of the final head at its front, or 0
// while that is not whole yet.
std::size_t FinalHead(std::string& answer, std::string& out) {
  for (;;) {
    const std::size_t end = answer.find("\r\n\r\n");
    if (end == std::string::npos) return 0;
    const bool interim = answer.compare(0, 10, "HTTP/1.1 1") == 0 || answer.compare(0, 10, "HTTP/1.0 1") == 0;
    if (!interim) return end + 4;
    out += answer.substr(0, end + 4);
    answer.erase(0, end + 4);
  }
}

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

JobSilenceRelay::JobSilenceRelay(const PrivateCupsd& cupsd, Cut cut)
    : target_(cupsd.Socket()), socket_(cupsd.Folder() + "/relay.sock"), cut_(cut) {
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
        if (!(c.state == Connection::Silent && cut_ == Cut::DocumentLost)) c.toServer += bytes;
        if (cut_ == Cut::AfterCreateJobHead && c.state == Connection::Passing && !cutMade_) {
          c.request += bytes;
          if (HoldsCreateJob(c.request)) {
            c.state = Connection::AwaitingHead;
            c.request.clear();
          }
        }
        bytes.clear();
      }
      if (open && (server.revents & (POLLIN | POLLHUP | POLLERR))) {
        // A scheduler that closes ends the connection, whatever the cut.
        open = ReadInto(c.server, bytes) && !(bytes.empty() && (server.revents & (POLLHUP | POLLERR)));
        switch (c.state) {
          case Connection::Passing: {
            c.toClient += bytes;
            c.seen = c.seen.substr(c.seen.size() > 32 ? c.seen.size() - 32 : 0) + bytes;
            const bool byJobId = cut_ != Cut::AfterCreateJobHead;
            const int job = byJobId && !cutMade_ ? JobIdIn(c.seen) : 0;
            if (job > 0) {
              silencedJob_ = job;
              cutMade_ = true;
              c.state = cut_ == Cut::ClosedBeforeConfirming ? Connection::Closing : Connection::Silent;
            }
            break;
          }
          case Connection::AwaitingHead:
            c.answer += bytes;
            if (const std::size_t head = FinalHead(c.answer, c.toClient)) {
              c.toClient += c.answer.substr(0, head);
              c.answer.clear();
              cutMade_ = true;
              c.state = Connection::Silent;
            }
            break;
          case Connection::Closing:
            // Interim answers pass (the document waits for a "100 Continue");
            // the scheduler's answer to the document ends the connection.
            c.answer += bytes;
            // The rest of the answer that named the job, should it come apart.
            if (c.answer.compare(0, 5, "HTTP/") != 0) {
              c.toClient += c.answer;
              c.answer.clear();
            }
            if (FinalHead(c.answer, c.toClient)) {
              if (!c.toClient.empty()) WriteFrom(c.client, c.toClient);
              open = false;
            }
            break;
          case Connection::Silent:
            break;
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
