#pragma once
// Why a transfer failed, in Japanese: a true cause for each libcurl code the
// transport can meet. Where one code has more than one cause, what the
// transfer showed besides the code decides.

#include <curl/curl.h>

#include <string>

namespace vorn::platform::net {

// A reply that is no sound HTTP reply.
inline constexpr const char* kBrokenReplyText = "サイトの応答が壊れています。";

// What a failed transfer showed besides its code.
struct TransferFacts {
  bool replyTooLarge = false;  // the body went over the transport's limit
  bool requestSent = false;    // the request had gone out whole
  // The empty line that ends the reply's head had come (a status line after
  // it, of a 1xx answer's successor, begins a head again): what failed after
  // it was the body, never the head.
  bool headEnded = false;
  // libcurl refused the head as larger than its limit for all header lines
  // together (its own error said so; the error is read, never shown).
  bool headersRefused = false;
  long proxyStatus = 0;        // the proxy's answer to CONNECT; 0 without one
  // Bytes of the site's reply had come (data over the secure channel),
  // whether or not libcurl could make a line of them.
  bool replyBegun = false;
  // libcurl knew no decoder for the reply's Content-Encoding (its own
  // error said so; read, never shown).
  bool encodingUnknown = false;
};

// The cause, one sentence; a code outside the transport's reach still gets a
// Japanese text (with its number), never libcurl's English one.
std::string CurlFailureText(CURLcode code, const TransferFacts& facts);

}  // namespace vorn::platform::net
