#pragma once
// The values every request of the exchange-site client shares: the regional
// site's addresses, its block code, the signed-in member and the last reply.
// The window holds one; the model routines take it by reference.

#include <string>

namespace vorn::exchange {

struct ExchangeSite {
  std::string SiteBase;    // "https://" + host + "/"; empty while no host is set
  std::string BlockCode;   // "B00" to "B08"
  std::string PubDir;      // SiteBase + "pubdir/"
  std::string ReplyText;   // body of the last reply; empty after a failure
  std::string MemberNo;
  std::string MemberPass;
  // The proxy once both proxy fields were filled; kept for later requests.
  std::string ProxyHost;
  int ProxyPort = 0;
  // A CA file to trust instead of the system's store (a setting; tests).
  std::string CaFile;
};

}  // namespace vorn::exchange
