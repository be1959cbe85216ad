#pragma once
// HTTPS on 127.0.0.1 for the transport's tests: certificates made at run time
// (no key is kept anywhere), a cpp-httplib server with scripted answers, and
// a CONNECT relay standing in for a member's proxy. Nothing here reaches any
// other address.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace vorn::test {

// A CA and server certificates, written as PEM files into `folder`.
struct TestCertificates {
  explicit TestCertificates(const std::string& folder);
  std::string caFile;           // the CA that signed both server certificates
  std::string otherCaFile;      // a CA that signed nothing here
  std::string serverCert, serverKey;        // for IP 127.0.0.1
  std::string wrongHostCert, wrongHostKey;  // for "wrong.test" only
};

// What the server saw of the last request.
struct SeenRequest {
  std::string method;
  std::string path;
  std::string version;
  std::string contentType;
  std::string body;
};

// Serves on 127.0.0.1 at a free port:
//   POST /cgi-bin/OVHost.dll  -> 200, the next queued reply, else body "OK技"
//                                (CP932); records the request
//   /status500                -> 500 with a body
//   /big                      -> 200 with a 2 MiB body
//   /redirect-http            -> 302 to http://127.0.0.1:<port>/cgi-bin/OVHost.dll
//   /redirect-host            -> 307 to https://localhost:<port>/cgi-bin/OVHost.dll
//   /redirect-same            -> 307 to /cgi-bin/OVHost.dll (followed)
//   /redirect-loop            -> 307 to itself
//   /redirect-port            -> 307 to https://127.0.0.1:<RedirectPort>/cgi-bin/OVHost.dll
//   /redirect-slow            -> 307 to itself, each answer kSlowHop late
class TlsTestServer {
 public:
  static constexpr std::chrono::milliseconds kSlowHop{300};
  TlsTestServer(const std::string& certFile, const std::string& keyFile);
  ~TlsTestServer();
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  // Where /redirect-port sends the client (another port of 127.0.0.1).
  void SetRedirectPort(int port) { redirectPort_ = port; }
  SeenRequest LastRequest();
  int RequestCount();
  // The body of the next answer to a post to the server program (in order).
  void QueueReply(const std::string& body);
  // Every post to the server program so far, in order.
  std::vector<SeenRequest> Requests();
  // The next post to the server program gets no answer until the server
  // ends (or ReleaseStalls); it is recorded as it arrives.
  void StallNextPost();
  void ReleaseStalls();
  // Requests /redirect-slow has taken so far.
  int SlowHops();

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
  int redirectPort_ = 0;
  std::mutex mutex_;
  SeenRequest last_;
  std::vector<SeenRequest> seen_;
  std::deque<std::string> replies_;
  int count_ = 0;
  int slowHops_ = 0;
  bool stallNext_ = false;
  bool released_ = false;
  std::condition_variable stallEnd_;
};

// Takes connections on 127.0.0.1 at a free port, one after the other, in a
// thread of its own, and hands each to `serve`; the connection is closed
// when serve returns. A peer that hangs up early makes a write fail, never
// ends the test run.
class LoopbackAcceptor {
 public:
  explicit LoopbackAcceptor(std::function<void(int client)> serve);
  ~LoopbackAcceptor();
  int port() const { return port_; }

 private:
  std::function<void(int)> serve_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// An HTTP proxy on 127.0.0.1 that takes CONNECT to 127.0.0.1 only and relays
// bytes both ways; it records every CONNECT target. Given a `refusal` (an
// answer's head, "HTTP/1.1 302 Found\r\nLocation: ...\r\n\r\n"), it
// answers every CONNECT with it instead.
class ConnectRelay {
 public:
  explicit ConnectRelay(std::string refusal = {});
  int port() const { return acceptor_.port(); }
  std::vector<std::string> Targets();

 private:
  void Serve(int client);
  std::string refusal_;
  std::mutex mutex_;
  std::vector<std::string> targets_;
  LoopbackAcceptor acceptor_;  // last: it stops before the rest goes
};

// A hostile site on 127.0.0.1: a bare TLS server (certificate and key as
// for TlsTestServer) that reads each request, head and body, answers it with
// `reply` byte for byte, whatever it holds, and closes the connection. It
// speaks TLS 1.3, or at most TLS 1.2 when asked (the records differ).
class RawTlsServer {
 public:
  RawTlsServer(const std::string& certFile, const std::string& keyFile, std::string reply, bool tls12 = false);
  ~RawTlsServer();
  int port() const { return acceptor_.port(); }
  std::string Url(const std::string& path) const;
  // Connections whose request was read whole.
  int RequestCount();

 private:
  void Serve(int client);
  struct Tls;
  std::unique_ptr<Tls> tls_;
  std::string reply_;
  std::mutex mutex_;
  int count_ = 0;
  LoopbackAcceptor acceptor_;  // last: it stops before the rest goes
};

// A port on 127.0.0.1 where nothing listens (bound, then closed).
int UnusedPort();

// `bytes` in the gzip format, as a site sends a body with
// "Content-Encoding: gzip".
std::string Gzip(const std::string& bytes);

}  // namespace vorn::test
