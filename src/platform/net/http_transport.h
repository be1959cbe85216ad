#pragma once
// One HTTP POST and its outcome, behind an interface so that the exchange
// client's model runs against a scripted fake in tests and against libcurl in
// the program (curl_transport.h).

#include <functional>
#include <string>

namespace vorn::platform::net {

struct HttpPost {
  std::string url;           // "https://host[:port]/path?query"
  std::string body;          // sent as it stands
  std::string contentType;   // the Content-Type header
  std::string proxyHost;     // empty: no proxy
  int proxyPort = 0;
  std::string caFile;        // empty: the system's trust store
  // Called again and again while the post waits for the network, a few tens
  // of milliseconds apart, so that the caller can repaint and take input;
  // returning false stops the transfer at once. Empty: the post just waits.
  std::function<bool()> whileWaiting;
};

struct HttpReply {
  bool ok = false;      // a 2xx reply within the limits was received
  std::string body;     // the reply body when ok, otherwise empty
  std::string error;    // CP932 text saying why when not ok
  bool cancelled = false;  // whileWaiting stopped it
  // Not ok, though the site answered: (part of) a reply came that could
  // not be taken (too large, broken, an error status, a refused redirect).
  bool answered = false;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual HttpReply Post(const HttpPost& post) = 0;
};

}  // namespace vorn::platform::net
