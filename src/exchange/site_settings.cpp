/*
 * Reads and writes the two plain site settings, explains to the user which one cannot be used, and
 * splits a block's stored login values into the parts a sign-in needs. SiteSetupLines judges the
 * settings it is given and reads nothing itself except whether the CA file exists; an empty result
 * means there is nothing to report. ReadSavedLogin takes its values from the secret store passed
 * in, not from those settings. AskBlockHost posts through the site it is handed and then takes the
 * answer from that site's ReplyText.
 */
#include "exchange/site_settings.h"

#include "app/path_routines.h"
#include "exchange/reply_reading.h"
#include "exchange/request_response.h"
#include "exchange/request_text.h"
#include "exchange/saved_login.h"
#include "exchange/site_address.h"
#include "platform/fs/files.h"
#include "platform/registry/registry.h"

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

std::vector<std::string> SiteSetupLines(const SiteSettings& settings) {
  std::vector<std::string> lines;
  // The first test that fails gives the only complaint, so an unusable host hides a missing CA
  // file. An empty caFile is accepted and not looked for.
  if (settings.host.empty()) {
    lines.push_back("★　交流サイトのアドレスが設定されていません。");
  } else if (!IsSiteHost(settings.host)) {
    lines.push_back("★　設定のサイトのアドレス「" + settings.host + "」は使えません。");
  } else if (!settings.caFile.empty() && !platform::fs::FileExists(settings.caFile)) {
    lines.push_back("★　設定の証明書ファイル「" + settings.caFile + "」が見つかりません。");
  } else {
    return lines;
  }
  const std::string file = platform::registry::FilePath();
  lines.insert(lines.end(),
               {"",
                "設定ファイル " + file + " の [" + std::string(kLoginSection) +
                    "] の項に、次の行を書いてください。",
                "SiteHost=サイトのホスト名（例 orvex.example.jp、ポート番号があれば orvex.example.jp:8443）",
                "サイトの証明書が標準の認証局のものでなければ、その認証局の証明書（PEM 形式）のファイルも：",
                "CaFile=証明書ファイルの場所（例 /home/user/orvex-ca.pem）",
                "書いたあと、地域を選び直すとサイトに接続できます。"});
  return lines;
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
    // PosSearch counts from 1 and gives 0 for no match. In "1234_2024/05/03" the underscore is at
    // 5, so the resize keeps the 4 bytes before it.
    const int underscore = PosSearch("_", login.memberNo);
    if (underscore == 0) {
      login.state = 1;
    } else {
      login.state = 2;
      login.memberNo.resize(static_cast<std::size_t>(underscore - 1));
    }
  }
  const int colon = PosSearch(":", login.memberPass);
  // In "chkyes:abc" the colon is at 7: the 6 bytes before it must equal the marker, then 7 bytes
  // are erased and "abc" stays. A password that merely contains a colon is left whole.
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
