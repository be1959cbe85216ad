#include "exchange/site_settings.h"

#include "app/path_routines.h"
#include "exchange/reply_reading.h"
#include "exchange/request_response.h"
#include "exchange/request_text.h"
#include "exchange/saved_login.h"
#include "exchange/site_address.h"

namespace vorn::exchange {

namespace {

const std::string kHostPath = std::string(kLoginKey) + "SiteHost";
const std::string kCaPath = std::string(kLoginKey) + "CaFile";

}  // namespace

SiteSettings ReadSiteSettings() { return {RegReadString(kHostPath), RegReadString(kCaPath)}; }

void WriteSiteSettings(const SiteSettings& settings) {
  RegWriteString(kHostPath, settings.host);
  RegWriteString(kCaPath, settings.caFile);
}

SavedLogin ReadSavedLogin(std::string_view block, platform::secrets::SecretStore& store) {
  SavedLogin login;
  login.memberNo = ReadLoginValue(block, "_01", store);
  login.memberPass = ReadLoginValue(block, "_02", store);
  std::string ip = ReadLoginValue(block, "_05", store);
  std::string port = ReadLoginValue(block, "_06", store);
  if (!ip.empty() && !port.empty()) {
    login.proxyIp = std::move(ip);
    login.proxyPort = std::move(port);
  }
  if (!login.memberNo.empty()) {
    const int underscore = PosSearch("_", login.memberNo);
    if (underscore == 0) {
      login.state = 1;
    } else {
      login.state = 2;
      login.memberNo.resize(static_cast<std::size_t>(underscore - 1));
    }
  }
  const int colon = PosSearch(":", login.memberPass);
  if (colon > 0 && login.memberPass.compare(0, static_cast<std::size_t>(colon - 1), "chkyes") == 0) {
    login.saveTicked = true;
    login.memberPass.erase(0, static_cast<std::size_t>(colon));
  }
  return login;
}

std::optional<std::string> AskBlockHost(ExchangeSite& site, platform::net::HttpTransport& transport,
                                        std::string_view block) {
  const RequestText request = BuildRequest("knowip", {std::string(block)});
  if (!request.ok() || !Request_Response(site, transport, request.text).ok) return std::nullopt;
  return KnownBlockHost(site.ReplyText);
}

}  // namespace vorn::exchange
