/*
 * Checks how the site's answers about membership are read: a resume, the reply to an application
 * and the host of another block. Most cases hand a literal reply to a reader and compare the
 * result. Only the question for a block's host goes through a transport, where OneReply gives the
 * answer and keeps each posted body, so the request's exact bytes are checked too.
 */
#include "exchange/membership.h"

#include <gtest/gtest.h>

#include "exchange/site_address.h"
#include "exchange/site_settings.h"

namespace vorn::exchange {
namespace {

// Puts the values in unchecked, so a case can spoil one number and leave the others good.
std::string ResumeReply(const std::string& pos, const std::string& state, const std::string& career,
                        const std::string& open) {
  return "OK\\;PosInYX:" + pos + "\\;State:" + state + "\\;Career:" + career +
         "\\;OpenCondition:" + open + "\\;SoftWare:S\\;";
}

TEST(MembershipTest, AResumeReadsOnlyWhenEveryNumberIsInRange) {
  struct Case {
    const char* pos;
    const char* state;
    const char* career;
    const char* open;
    bool reads;
  } cases[] = {
      {"0", "0", "00: 総合建設", "0", true},
      {"2", "2", "28: その他", "2", true},
      {"3", "0", "00", "0", false},   // just above the three forms
      {"-1", "0", "00", "0", false},
      {"0", "3", "00", "0", false},
      {"0", "0", "29", "0", false},   // one past the last type code
      {"0", "0", "3X", "0", false},
      {"0", "0", "7", "0", false},    // the code is two digits
      {"0", "0", "", "0", false},
      {"0", "0", "07", "3", false},
      {"0", "0", "07", "", false},
      {"1", "1", "07", "1", true},
  };
  for (const Case& c : cases) {
    const auto resume = ReadResume(ResumeReply(c.pos, c.state, c.career, c.open));
    EXPECT_EQ(resume.has_value(), c.reads) << c.pos << " " << c.state << " " << c.career << " " << c.open;
  }
  // The two digits in front make the code, here 27; the label is optional, as the bare "07" above
  // shows.
  const auto r = ReadResume(ResumeReply("1", "2", "27: ｺﾝﾋﾟｭｰﾀ(ｿﾌﾄ)", "1"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->PosInYX, 1);
  EXPECT_EQ(r->Career, 27);
  EXPECT_EQ(r->Software, "S");
  // the site answers "SoftWare:", not the spelling the request sends
  const std::string other = "PosInYX:1\\;State:1\\;Career:07\\;OpenCondition:1\\;Software:T\\;";
  EXPECT_EQ(ReadResume(other)->Software, "");
}

TEST(MembershipTest, TheApplicationReply) {
  struct Case {
    const char* reply;
    ApplicationReply::Kind kind;
    const char* text;
    const char* memberNo;
  } cases[] = {
      {"OK12345_x", ApplicationReply::Accepted, "", "12345"},
      {"OK12345", ApplicationReply::Accepted, "", "12345"},
      {"OKFO12_2_3", ApplicationReply::Accepted, "", "FO12"},
      {"OK_x", ApplicationReply::Refused, "OK_x", ""},
      {"OK12/45_x", ApplicationReply::Refused, "OK12/45_x", ""},
      {"OK12:45_x", ApplicationReply::Refused, "OK12:45_x", ""},
      {"O", ApplicationReply::Refused, "O", ""},
      {"NG", ApplicationReply::Refused, "NG", ""},
      {"OK指定の略称名はすでに使用されています。別の略称名でご登録下さい。", ApplicationReply::AbriTaken,
       "指定の略称名はすでに使用されています。別の略称名でご登録下さい。", ""},
  };
  // The member number runs from behind "OK" to the first "_" or the end, so "OKFO12_2_3" gives
  // FO12. An empty number, or one with "/" or ":", makes a refusal that keeps the whole reply as
  // its text; the notice of a taken name loses its "OK".
  for (const Case& c : cases) {
    const ApplicationReply r = ReadApplicationReply(c.reply);
    EXPECT_EQ(r.kind, c.kind) << c.reply;
    EXPECT_EQ(r.text, c.text) << c.reply;
    EXPECT_EQ(r.memberNo, c.memberNo) << c.reply;
  }
}

TEST(MembershipTest, RegistrationDateAndRequiredRows) {
  EXPECT_EQ(RegDateText("20240506"), "登録日付  2024/05/06");
  // The date is cut by position into 4, 2 and 2 bytes, so a short text leaves the later parts
  // short or empty.
  EXPECT_EQ(RegDateText("2024"), "登録日付  2024//");
  EXPECT_EQ(RegDateText("2024051"), "登録日付  2024/05/1");
  EXPECT_EQ(RegDateText(""), "登録日付  //");
  // Five fields are empty here and the form is still complete; emptying Pref alone makes it
  // incomplete.
  ApplicationForm form{"812", "福岡県", "福岡市", "1", "", "", "", "太郎", "092", "", "", "pw", "博多"};
  EXPECT_TRUE(ApplicationComplete(form));
  form.Pref.clear();
  EXPECT_FALSE(ApplicationComplete(form));
}

// Answers every post with one text.
class OneReply : public platform::net::HttpTransport {
 public:
  explicit OneReply(std::string body) : body_(std::move(body)) {}
  std::vector<std::string> sent;
  platform::net::HttpReply Post(const platform::net::HttpPost& post) override {
    sent.push_back(post.body);
    return {true, body_, ""};
  }

 private:
  std::string body_;
};

TEST(MembershipTest, AnotherBlocksHostCountsOnlyAsABareName) {
  struct Case {
    const char* reply;
    const char* host;
  } cases[] = {
      {"b03.example.jp", "b03.example.jp"},
      {"b03.example.jp:8443", ""},  // no port: only the host may change
      {"evil/x", ""},
      {"a..b", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    ExchangeSite site;
    SetSiteHost(site, "site.example");
    site.BlockCode = "B00";
    OneReply transport(c.reply);
    const auto host = AskBlockHost(site, transport, "B03");
    EXPECT_EQ(host.value_or(""), c.host) << c.reply;
    // One post goes out even when its answer is refused, with no second try; stopping here also
    // protects the read of sent[0].
    ASSERT_EQ(transport.sent.size(), 1u);
    // "iwanna:knowip\;OVB:B03\;RegStr:B00\;"
    EXPECT_EQ(transport.sent[0], "iwanna%3Aknowip%5C%3BOVB%3AB03%5C%3BRegStr%3AB00%5C%3B");
  }
}

}  // namespace
}  // namespace vorn::exchange
