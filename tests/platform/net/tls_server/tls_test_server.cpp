/*
 * Gives HTTPS client tests loopback peers to talk to: freshly made certificates, a scripted
 * cpp-httplib server, a CONNECT tunnel and a bare TLS server. A test writes the PEM files first,
 * then starts a server from their paths; the port is known once the constructor returns. Handlers
 * run on other threads than the test, so counters, recorded requests and queued replies are
 * touched under a mutex. The tunnel and the bare TLS server share one accept loop, which serves a
 * single connection at a time. On destruction the accepting thread is joined before the state it
 * uses goes away.
 */
#include "platform/net/tls_server/tls_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace vorn::test {

namespace {

// Owning pointers free the OpenSSL objects even when a later step of building the certificates
// throws.
struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

Key MakeKey() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) throw std::runtime_error("key generation failed");
  return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) throw std::runtime_error("certificate extension failed");
  // Position -1 appends. The certificate takes its own copy, so the local extension is still ours
  // to free.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `key` named `name`, signed by `issuerKey` under
// `issuer` (self-signed when issuer is null).
Cert MakeCert(EVP_PKEY* key, const char* name, X509* issuer, EVP_PKEY* issuerKey,
              const char* subjectAltName, long serial) {
  Cert cert(X509_new());
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Valid from an hour ago until 24 hours from now, so the files serve the current run and are not
  // worth keeping.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* subject = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
  // A self-signed certificate is its own issuer. The subject has to be filled in by now, because
  // the issuer name is copied from it.
  X509* signer = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  // The alternative name also picks the kind of certificate: null makes a CA that may sign others,
  // a value makes a server certificate for that host.
  if (subjectAltName == nullptr) {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), signer, NID_subject_alt_name, subjectAltName);
  }
  // Signing comes last because the signature covers all the fields set above; a change after it
  // would make the certificate invalid.
  if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0) {
    throw std::runtime_error("certificate signing failed");
  }
  return cert;
}

// Writes the certificate if there is one, otherwise the private key without encryption. The folder
// must exist already, as fopen creates just the file.
void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  const int done = cert != nullptr ? PEM_write_X509(file, cert)
                                   : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr,
                                                          nullptr);
  // Close before looking at the result, so that the throw does not leak the handle.
  std::fclose(file);
  if (done == 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// Both server certificates chain to the first CA, so a client that trusts caFile can verify either
// chain, and "wrong.test" then fails on the host name. Trusting otherCaFile fails on the chain
// instead.
TestCertificates::TestCertificates(const std::string& folder) {
  const Key caKey = MakeKey();
  const Cert ca = MakeCert(caKey.get(), "Test CA", nullptr, nullptr, nullptr, 1);
  const Key otherKey = MakeKey();
  const Cert other = MakeCert(otherKey.get(), "Other CA", nullptr, nullptr, nullptr, 2);
  const Key serverKeyPair = MakeKey();
  const Cert server =
      MakeCert(serverKeyPair.get(), "127.0.0.1", ca.get(), caKey.get(), "IP:127.0.0.1", 3);
  const Key wrongKey = MakeKey();
  const Cert wrong =
      MakeCert(wrongKey.get(), "wrong.test", ca.get(), caKey.get(), "DNS:wrong.test", 4);
  caFile = folder + "/ca.pem";
  otherCaFile = folder + "/other-ca.pem";
  serverCert = folder + "/server.pem";
  serverKey = folder + "/server-key.pem";
  wrongHostCert = folder + "/wrong.pem";
  wrongHostKey = folder + "/wrong-key.pem";
  WritePem(caFile, ca.get(), nullptr);
  WritePem(otherCaFile, other.get(), nullptr);
  WritePem(serverCert, server.get(), nullptr);
  WritePem(serverKey, nullptr, serverKeyPair.get());
  WritePem(wrongHostCert, wrong.get(), nullptr);
  WritePem(wrongHostKey, nullptr, wrongKey.get());
}

TlsTestServer::TlsTestServer(const std::string& certFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
  auto& s = *server_;
  // The post is recorded before an answer is chosen, so a test can see it while it is stalled. A
  // stall wins over queued replies and uses none of them up; the queue wins over the default body.
  s.Post("/cgi-bin/OVHost.dll", [this](const httplib::Request& req, httplib::Response& res) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      last_ = {req.method, req.path, req.version, req.get_header_value("Content-Type"), req.body};
      seen_.push_back(last_);
      ++count_;
      if (stallNext_) {
        // Cleared before waiting, so one call stalls one post and the next goes through. The wait
        // gives up the mutex meanwhile, which keeps the accessors usable.
        stallNext_ = false;
        stallEnd_.wait(lock, [this] { return released_; });
        res.set_content("late", "text/plain");
        return;
      }
      if (!replies_.empty()) {
        res.set_content(replies_.front(), "text/plain");
        replies_.pop_front();
        return;
      }
    }
    res.set_content("OK技", "text/plain");
  });
  // A GET changes the last request and the count but is not added to the list of posts: one POST
  // and one GET give a count of 2 and a list of 1.
  s.Get("/cgi-bin/OVHost.dll", [this](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      last_ = {req.method, req.path, req.version, "", ""};
      ++count_;
    }
    res.set_content("page", "text/plain");
  });
  auto any = [&s](const std::string& path, httplib::Server::Handler handler) {
    s.Get(path, handler);
    s.Post(path, handler);
  };
  any("/status500", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("server error page", "text/plain");
  });
  any("/big", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(2 << 20, 'x'), "text/plain");
  });
  // The port is read when a request comes in; at the time of registration it is still 0.
  any("/redirect-http", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/OVHost.dll", 302);
  });
  // Same port under another host name. A 307 asks the client to repeat the method and body, unlike
  // the 302 above.
  any("/redirect-host", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("https://localhost:" + std::to_string(port_) + "/cgi-bin/OVHost.dll", 307);
  });
  any("/redirect-same", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/cgi-bin/OVHost.dll", 307);
  });
  any("/redirect-port", [this](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("https://127.0.0.1:" + std::to_string(redirectPort_) + "/cgi-bin/OVHost.dll", 307);
  });
  any("/redirect-loop", [](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/redirect-loop", 307);
  });
  // A slow site: the answer waits, unless the server is ending.
  any("/redirect-slow", [this](const httplib::Request&, httplib::Response& res) {
    {
      // The hop is counted before the delay. The wait ends after kSlowHop or on release, whichever
      // is first, so three hops take about 900 ms but do not hold up the shutdown.
      std::unique_lock<std::mutex> lock(mutex_);
      ++slowHops_;
      stallEnd_.wait_for(lock, kSlowHop, [this] { return released_; });
    }
    res.set_redirect("/redirect-slow", 307);
  });
  port_ = s.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test server cannot bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only ends a loop that has started.
  while (!server_->is_running()) std::this_thread::yield();
}

// Waiting handlers are released first: the listening thread finishes its running handlers before
// it returns, so join() would otherwise hang on a stalled post.
TlsTestServer::~TlsTestServer() {
  ReleaseStalls();
  server_->stop();
  thread_.join();
}

std::string TlsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

SeenRequest TlsTestServer::LastRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_;
}

void TlsTestServer::QueueReply(const std::string& body) {
  std::lock_guard<std::mutex> lock(mutex_);
  replies_.push_back(body);
}

std::vector<SeenRequest> TlsTestServer::Requests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

void TlsTestServer::StallNextPost() {
  std::lock_guard<std::mutex> lock(mutex_);
  stallNext_ = true;
}

// The flag is set under the mutex so that a handler about to sleep cannot miss it. notify_all is
// needed as stalled posts and slow redirects share the condition. It is not reset, so later stalls
// end at once.
void TlsTestServer::ReleaseStalls() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
  }
  stallEnd_.notify_all();
}

int TlsTestServer::SlowHops() {
  std::lock_guard<std::mutex> lock(mutex_);
  return slowHops_;
}

// Counts GET and POST to the server program; a redirect route adds nothing until the client
// follows it there.
int TlsTestServer::RequestCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}

namespace {

// Binding to port 0 lets the kernel pick a free port, which getsockname then reveals. The caller
// owns the returned socket.
int ListenOnLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(fd, 8) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// send may take part of the data: if 4 of 10 bytes go out, the loop goes on with the other 6.
// MSG_NOSIGNAL turns a closed peer into an error, which ends the loop quietly.
void SendAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
    if (sent <= 0) return;
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

// Copies bytes both ways until one side closes.
void Relay(int a, int b) {
  char buffer[16384];
  pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) return;
    for (int i = 0; i < 2; ++i) {
      // Hang-ups and errors go through recv as well, so bytes still buffered are passed on before
      // a result of 0 or less ends the relay.
      if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t got = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        SendAll(fds[1 - i].fd, buffer, static_cast<std::size_t>(got));
      }
    }
  }
}

}  // namespace

LoopbackAcceptor::LoopbackAcceptor(std::function<void(int client)> serve) : serve_(std::move(serve)) {
  // Listening starts before the thread does, so port() is settled and early connections wait in
  // the backlog.
  listener_ = ListenOnLoopback(port_);
  thread_ = std::thread([this] {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // SendAll guards its own writes, but OpenSSL writes to the socket without MSG_NOSIGNAL, and a
    // SIGPIPE would end the process.
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (;;) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      serve_(client);
      ::close(client);
    }
  });
}

// On Linux the shutdown wakes the blocked accept, which ends the loop. The socket is closed after
// the join, so its number cannot be reused while the thread still holds it. A connection being
// served has to finish first.
LoopbackAcceptor::~LoopbackAcceptor() {
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

ConnectRelay::ConnectRelay(std::string refusal)
    : refusal_(std::move(refusal)), acceptor_([this](int client) { Serve(client); }) {}

std::vector<std::string> ConnectRelay::Targets() {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_;
}

void ConnectRelay::Serve(int client) {
  std::string head;
  char ch;
  // Reads one byte at a time to stop right at the blank line; what follows belongs to the tunnel
  // and must be left for Relay.
  while (head.find("\r\n\r\n") == std::string::npos && ::recv(client, &ch, 1, 0) == 1) {
    head += ch;
  }
  // "CONNECT 127.0.0.1:port HTTP/1.1"
  if (!refusal_.empty()) {
    SendAll(client, refusal_.data(), refusal_.size());
    return;
  }
  const std::string prefix = "CONNECT 127.0.0.1:";
  const std::size_t end = head.find(' ', prefix.size());
  if (head.compare(0, prefix.size(), prefix) != 0 || end == std::string::npos) {
    SendAll(client, "HTTP/1.1 403 Forbidden\r\n\r\n", 26);
    return;
  }
  const int targetPort = std::stoi(head.substr(prefix.size(), end - prefix.size()));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before connecting, so a target that then gets a 502 is listed too; refused requests
    // are not.
    targets_.push_back(head.substr(8, end - 8));
  }
  const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(targetPort));
  if (::connect(upstream, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
    SendAll(client, ok, sizeof ok - 1);
    Relay(client, upstream);
  } else {
    SendAll(client, "HTTP/1.1 502 Bad Gateway\r\n\r\n", 28);
  }
  ::close(upstream);
}

struct RawTlsServer::Tls {
  Tls(const std::string& certFile, const std::string& keyFile, bool tls12) : ctx(SSL_CTX_new(TLS_server_method())) {
    if (ctx == nullptr || SSL_CTX_use_certificate_file(ctx, certFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        (tls12 && SSL_CTX_set_max_proto_version(ctx, TLS1_2_VERSION) != 1)) {
      // A constructor that throws gets no destructor call, so the context is freed here; a null
      // one is accepted.
      SSL_CTX_free(ctx);
      throw std::runtime_error("raw TLS server cannot load its certificate");
    }
  }
  ~Tls() { SSL_CTX_free(ctx); }
  Tls(const Tls&) = delete;
  Tls& operator=(const Tls&) = delete;
  SSL_CTX* ctx;
};

RawTlsServer::RawTlsServer(const std::string& certFile, const std::string& keyFile, std::string reply, bool tls12)
    : tls_(std::make_unique<Tls>(certFile, keyFile, tls12)),
      reply_(std::move(reply)),
      acceptor_([this](int client) { Serve(client); }) {}

// Defined here because unique_ptr needs the complete Tls type, which the header just declares.
RawTlsServer::~RawTlsServer() = default;

std::string RawTlsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port()) + path;
}

int RawTlsServer::RequestCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}

// Handles one request per connection. After a failed handshake headEnd stays npos, so nothing is
// counted or answered.
void RawTlsServer::Serve(int client) {
  SSL* ssl = SSL_new(tls_->ctx);
  SSL_set_fd(ssl, client);
  std::string request;
  auto readMore = [&] {
    char buffer[4096];
    const int got = SSL_read(ssl, buffer, sizeof buffer);
    if (got > 0) request.append(buffer, static_cast<std::size_t>(got));
    return got > 0;
  };
  std::size_t headEnd = std::string::npos;
  bool whole = false;
  if (SSL_accept(ssl) == 1) {
    while ((headEnd = request.find("\r\n\r\n")) == std::string::npos && readMore()) {
    }
  }
  if (headEnd != std::string::npos) {
    std::string head = request.substr(0, headEnd);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
    // The leading line break ties the match to the start of a header line, so "x-content-length:"
    // does not match. Without the header the body length is 0.
    const std::string key = "\r\ncontent-length:";
    const std::size_t at = head.find(key);
    const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + key.size()));
    // The 4 is the blank line's "\r\n\r\n": with headEnd 120 and a length of 30, reading goes on
    // until 154 bytes are there.
    while (request.size() < headEnd + 4 + length && readMore()) {
    }
    whole = request.size() >= headEnd + 4 + length;
  }
  if (whole) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Counted before replying, so a client that has its answer finds itself in the count.
      ++count_;
    }
    for (std::size_t done = 0; done < reply_.size();) {
      // 16384 bytes is the most one TLS record can carry.
      const int chunk = static_cast<int>(std::min<std::size_t>(reply_.size() - done, 16384));
      const int sent = SSL_write(ssl, reply_.data() + done, chunk);
      if (sent <= 0) break;
      done += static_cast<std::size_t>(sent);
    }
    // Sends close_notify, which lets the client tell a finished reply from one cut off.
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
}

int UnusedPort() {
  int port = 0;
  const int fd = ListenOnLoopback(port);
  ::close(fd);
  return port;
}

std::string Gzip(const std::string& bytes) {
  z_stream stream{};
  // 15 window bits, +16: the gzip wrapper rather than zlib's own
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("gzip cannot start");
  }
  // deflateBound gives the worst-case size, so a single Z_FINISH call has room for the whole
  // output.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked after deflateEnd, so that the throw does not leak zlib's state.
  if (result != Z_STREAM_END) throw std::runtime_error("gzip did not finish");
  return packed;
}

}  // namespace vorn::test
