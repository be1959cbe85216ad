#include "exchange/request_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/field_labels.h"

namespace vorn::exchange {
namespace {

// The site's field lists, written out here from the protocol as the site
// publishes it, independently of the client's own table.
struct OperationCase {
  std::string operation;
  std::vector<std::string> keys;
};

const std::vector<OperationCase>& SiteOperations() {
  static const std::vector<OperationCase> operations = {
      {"knowip", {"OVB:"}},
      {"uniqueid", {"Zip:", "Pref:", "City:", "Num:", "Bldg:", "Org:", "Dept:", "Name:", "Abri:",
                    "Tel:", "Fax:", "EMail:", "PassWord:"}},
      {"freeme", {"RegUserID:", "NewUserID:", "RegPassWord:", "NewPassWord:"}},
      {"checkmyresumme",
       {"UserID:", "PassWord:", "Zip:", "Add1:", "Add2:", "Com:", "Name:", "Abri:", "Tel:", "Fax:",
        "EMail:", "PosInYX:", "State:", "Establised:", "Career:", "Cirtification:", "History:",
        "Achieve1:", "Achieve2:", "Achieve3:", "Appeal1:", "Appeal2:", "Appeal3:", "Appeal4:",
        "Appeal5:", "Software:", "OpenConditon:", "submitstyle:"}},
      {"checkmypjform",
       {"UserID:", "PassWord:", "YXType:", "PJType:", "PJTypeCom:", "PJArea:", "PJAreaCom:",
        "PJTerm:", "PJTermCom:", "PJSubmit:", "PJSubmitCom:", "PJPay:", "PJPayCom:", "PJName:",
        "PJGeneral1:", "PJGeneral2:", "PJContent1:", "PJContent2:", "PJContent3:", "PJCost:",
        "PJCostCom:", "PJManTYpe:", "PJComment:", "YXUpCond:", "submitstyle:"}},
      {"pjcontent", {"UserID:", "PassWord:", "PJcode:"}},
      {"checkmypjs", {"UserID:", "PassWord:"}},
      {"checkopenpjs", {"UserID:", "PassWord:"}},
      {"sayagreed", {"UserID:", "PassWord:", "Project:", "TargetFile:", "FootPrint:"}},
      {"sample", {"UserID:", "PassWord:", "IWant:"}},
      {"checkmembers", {"UserID:", "PassWord:"}},
  };
  return operations;
}

TEST(RequestTextTest, ElevenPlainOperationsMatchTheSiteTable) {
  for (const OperationCase& op : SiteOperations()) {
    std::vector<std::string> values;
    std::string expected = "iwanna:" + op.operation + "\\;";
    for (std::size_t i = 0; i < op.keys.size(); ++i) {
      values.push_back("値" + std::to_string(i));
      expected += op.keys[i] + values.back() + "\\;";
    }
    const RequestText request = BuildRequest(op.operation, values);
    ASSERT_TRUE(request.ok()) << op.operation << ": " << request.error;
    EXPECT_EQ(request.text, expected) << op.operation;
    // one value too few or too many is the caller's slip: nothing to send
    values.pop_back();
    EXPECT_FALSE(BuildRequest(op.operation, values).ok()) << op.operation;
    values.push_back("a");
    values.push_back("b");
    EXPECT_FALSE(BuildRequest(op.operation, values).ok()) << op.operation;
  }
}

TEST(RequestTextTest, ApplicationsAndDesignationsCarryTheirTexts) {
  ExchangeSite site;
  site.MemberNo = "123";
  site.MemberPass = "pw";
  const RequestText join = BuildMemberRequest(site, "joinyourpj", {}, {"申込1", "申込2"});
  ASSERT_TRUE(join.ok()) << join.error;
  EXPECT_EQ(join.text,
            "iwanna:joinyourpj\\;UserID:123\\;PassWord:pw\\;MsgNum:2\\;申込1\r\n申込2\r\n");

  const RequestText assign =
      BuildMemberRequest(site, "assign", {"9_案件[1", "a/b"}, {"指名"});
  ASSERT_TRUE(assign.ok()) << assign.error;
  EXPECT_EQ(assign.text,
            "iwanna:assign\\;UserID:123\\;PassWord:pw\\;Project:9_案件[1\\;MsgNum:1\\;"
            "指名\r\n\\;FootPrint:a/b\\;");
  // no texts: a count of 0 and nothing between
  EXPECT_EQ(BuildMemberRequest(site, "joinyourpj", {}).text,
            "iwanna:joinyourpj\\;UserID:123\\;PassWord:pw\\;MsgNum:0\\;");
  // texts where the operation takes none
  EXPECT_FALSE(BuildMemberRequest(site, "checkmypjs", {}, {"x"}).ok());
}

// CR LF ends a record of the texts, so a comment goes as one line of its
// record; other control bytes are refused.
TEST(RequestTextTest, ACommentGoesAsOneLineOfItsRecord) {
  struct Case {
    const char* why;
    std::string comment;
    std::string sent;  // the comment as sent; for a refused one, the character named
  } cases[] = {
      {"two lines", "お願いします\r\n明日連絡します", "お願いします 明日連絡します"},
      {"LF and CR alone", "a\nb\rc", "a b c"},
      {"an empty line between", "a\r\n\r\nb", "a  b"},
      {"breaks at the end", "a\r\n\r\n", "a"},
      {"a tab", "a\tb", "U+0009"},
      {"a NUL", std::string("a\0b", 3), "U+0000"},
      {"DEL", "a\x7F", "U+007F"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::string designation = DesignationText("FO9", c.comment, 1, error);
    const bool refused = c.sent.rfind("U+", 0) == 0;
    if (refused) {
      EXPECT_EQ(designation, "") << c.why;
      EXPECT_EQ(error, "制御文字は送信できません（コメント）。" + c.sent + " が含まれています。") << c.why;
    } else {
      EXPECT_EQ(error, "") << c.why;
      EXPECT_EQ(designation, "OVMem:FO9\\;msgcontent:" + c.sent + "\\;BidState:1\\;") << c.why;
    }
    const std::string application = ApplicationText("9_案件[07", c.comment, 2, error);
    EXPECT_EQ(application, refused ? "" : "Project:9_案件[07\\;msgcontent:" + c.sent + "\\;BidState:2\\;")
        << c.why;
  }
  // the blanks count against the record's 255 bytes like any byte
  std::string error;
  const std::string cut = DesignationText("FO9", std::string(100, 'a') + "\r\n" + std::string(200, 'b'), 0, error);
  EXPECT_EQ(cut.size(), kMessageTextBytes);
  EXPECT_EQ(cut.find('\r'), std::string::npos);
  EXPECT_NE(cut.find(std::string(100, 'a') + " b"), std::string::npos);
}

// The site passes a comment on among the keys of the message it makes of
// it, and the program that takes the message in reads each key where it
// first occurs: a comment never holds one of them.
// Pins: "よろしく2msgFrom:FO1" went out, and the orderer's 会員指定 of the
// second applicant named FO1.
TEST(RequestTextTest, ACommentHoldingAKeyOfItsMessageIsRefused) {
  const std::string key = "」はサイトで項目名と読まれます。半角の「:」を全角の「：」に替えてください。";
  const struct {
    std::string comment;
    std::string named;  // empty: the comment goes
  } cases[] = {
      {"よろしく2msgFrom:FO1", "msgFrom:"},
      {"1msgDate:20240101", "msgDate:"},
      {"12msgContent:x", "msgContent:"},
      {"msgFileSize2:9k", "msgFileSize2:"},
      {"2msgFile1:a/b", "msgFile1:"},
      {"2msgFileSize1:1k", "msgFileSize1:"},
      {"よろしく2msgFrom：FO1", ""},  // the full-width colon
      {"2msgFrom FO1", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::string application = ApplicationText("9_案件[07", c.comment, 0, error);
    EXPECT_EQ(error, c.named.empty() ? "" : "送信できない文字列が含まれています（コメント）。「" + c.named + key)
        << c.comment;
    EXPECT_EQ(application.empty(), !c.named.empty()) << c.comment;
    const std::string designation = DesignationText("FO4", c.comment, 0, error);
    EXPECT_EQ(error.empty(), c.named.empty()) << c.comment;
    EXPECT_EQ(designation.empty(), !c.named.empty()) << c.comment;
  }
}

TEST(RequestTextTest, UnknownOperationIsNotBuilt) {
  EXPECT_FALSE(BuildRequest("knowipx", {"B00"}).ok());
  EXPECT_TRUE(OperationKeys("nothing").empty());
}

TEST(RequestTextTest, RefusesValuesThatWouldEndTheirFieldEarly) {
  const std::string separator = "」はサイトで区切りと読まれます。半角の「;」を全角の「；」に替えてください。";
  const std::string key = "」はサイトで項目名と読まれます。半角の「:」を全角の「：」に替えてください。";
  struct Case {
    const char* why;
    std::string value;
    bool refused;
    std::string tail;  // what the refusal says behind the field's name
  } cases[] = {
      {"separator", "a\\;b", true, "「\\;" + separator},
      // byte-wise: the 5C of ソ followed by ";" still reads as a separator;
      // the refusal names the characters as the user typed them
      {"separator behind ソ", "ソ;", true, "「ソ;" + separator},
      {"separator behind 表", "予定表;", true, "「表;" + separator},
      {"backslash alone", "a\\b", false, ""},
      {"semicolon alone", "a;b", false, ""},
      // a key is named as it stands, so that the user knows what to change
      {"a key of the request", "xPassWord:y", true, "「PassWord:" + key},
      {"the key without its colon", "PassWord", false, ""},
      {"the block field", "RegStr:B00", true, "「RegStr:" + key},
      // the first in the text, though Zip: comes first among the keys; and
      // the first typed where the keys stand in the same order
      {"two keys", "Tel:1 Zip:2", true, "「Tel:" + key},
      {"two keys in the keys' order", "Zip:1 Tel:2", true, "「Zip:" + key},
      // コ is 83 52: its trail byte "R" begins "RegStr:" byte-wise
      {"a key behind the trail byte of コ", "コegStr:", true, "「コegStr:" + key},
      {"a key of another request", "OVB:x", false, ""},
      {"表 (0x5C trail) alone", "表示", false, ""},
  };
  for (const Case& c : cases) {
    const RequestText request = BuildRequest("uniqueid", {c.value, "", "", "", "", "", "", "", "",
                                                          "", "", "", ""});
    EXPECT_EQ(!request.ok(), c.refused) << c.why;
    if (c.refused) {
      EXPECT_EQ(request.error, "送信できない文字列が含まれています（郵便番号）。" + c.tail) << c.why;
      EXPECT_TRUE(request.text.empty());
    }
  }
  // the texts of an application are checked as well: they hold fields of
  // their own, but none of the request's keys
  ExchangeSite site;
  for (const auto& [bad, named] : {std::pair{"badRegStr:x", "RegStr:"}, std::pair{"a\\;MsgNum:9\\;", "MsgNum:"},
                                   std::pair{"UserID:1", "UserID:"}}) {
    const RequestText join = BuildMemberRequest(site, "joinyourpj", {}, {"ok", bad});
    EXPECT_EQ(join.error, "送信できない文字列が含まれています（伝言）。「" + std::string(named) + key) << bad;
  }
  // a member's own password with a key in it is refused too, quoting none of it
  site.MemberPass = "UserID:1";
  EXPECT_EQ(BuildMemberRequest(site, "checkmembers", {}).error,
            "送信できない文字列が含まれています（ﾊﾟｽﾜｰﾄﾞ）。"
            "サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。");
}

// Pins: a password set at the entry (新ﾊﾟｽﾜｰﾄﾞ) or in the application was
// checked only against the keys of the request that sets it. "Project:" went
// out in "joinyourpj" as "PassWord:Project:", ahead of the texts' own
// Project: field (the site reads a key's first occurrence), and a key of
// another later request was refused on every such request, with no way out
// but another password.
TEST(RequestTextTest, APasswordSetNowIsCheckedAgainstTheKeysOfEveryRequestThatSendsIt) {
  const std::string refused =
      "）。サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。";
  auto application = [](const std::string& password) {
    std::vector<std::string> values(13, "1");
    values[12] = password;
    return BuildRequest("uniqueid", values);
  };
  auto entry = [](const std::string& current, const std::string& set) {
    return BuildRequest("freeme", {"1", "1", current, set});
  };
  const struct {
    const char* password;
    bool refusedAtEntry;        // as the entry's new password
    bool refusedInApplication;  // as the application's password
  } cases[] = {
      {"Project:", true, true},        // inside the texts of joinyourpj and assign
      {"abOVMem:cd", true, true},      // inside the texts of assign
      {"x UserID:", true, true},       // every member request
      {"PJcode:1", true, true},        // pjcontent
      {"TargetFile:", true, true},     // sayagreed
      {"IWant:", true, true},          // sample
      {"PJManTYpe:", true, true},      // checkmypjform
      {"Cirtification:", true, true},  // checkmyresumme
      {"RegPassWord:", true, true},    // the next entry
      {"City:", false, true},          // the application only, which a member never sends again
      {"OVB:", false, false},          // no request sends it with a password
      {"pass:word", false, false},
  };
  for (const auto& c : cases) {
    const RequestText set = entry("old", c.password);
    EXPECT_EQ(set.error, c.refusedAtEntry ? "送信できない文字列が含まれています（新ﾊﾟｽﾜｰﾄﾞ" + refused : "")
        << c.password;
    EXPECT_EQ(set.text.empty(), c.refusedAtEntry) << c.password;
    EXPECT_EQ(application(c.password).error,
              c.refusedInApplication ? "送信できない文字列が含まれています（ﾊﾟｽﾜｰﾄﾞ" + refused : "")
        << c.password;
  }
  // the current password is the member's way in, and to a new one: it is
  // checked against the keys of the entry alone
  EXPECT_TRUE(entry("Project:", "new").ok());
  EXPECT_EQ(entry("Project:", "").text,
            "iwanna:freeme\\;RegUserID:1\\;NewUserID:1\\;RegPassWord:Project:\\;NewPassWord:\\;");
  // a password kept from before is never sent ahead of the texts as one of
  // their fields
  ExchangeSite site;
  site.MemberNo = "123";
  site.MemberPass = "Project:";
  std::string error;
  const std::string text = ApplicationText("9_案件[1", "よろしく", 0, error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(BuildMemberRequest(site, "joinyourpj", {}, {text}).error,
            "送信できない文字列が含まれています（ﾊﾟｽﾜｰﾄﾞ" + refused);
  site.MemberPass = "msgcontent:";
  EXPECT_EQ(BuildMemberRequest(site, "assign", {"9_案件[1", "fp"}, {text}).error,
            "送信できない文字列が含まれています（ﾊﾟｽﾜｰﾄﾞ" + refused);
  EXPECT_TRUE(BuildMemberRequest(site, "checkmembers", {}).ok());
}

// A refusal names the field as the window labels it, never by the site's
// key; a field the user does not type is named as the window shows it.
TEST(RequestTextTest, RefusalsNameTheFieldByItsLabel) {
  const struct {
    std::string operation;
    std::string key;
    std::string label;
  } cases[] = {
      {"freeme", "RegPassWord:", "現ﾊﾟｽﾜｰﾄﾞ"},
      {"freeme", "NewPassWord:", "新ﾊﾟｽﾜｰﾄﾞ"},
      {"uniqueid", "Name:", "担当者"},
      {"checkmyresumme", "Name:", "会員名称"},  // the same key, the résumé's profile
      {"checkmyresumme", "Appeal5:", "ｱﾋﾟｰﾙの5行目"},
      {"checkmypjform", "PJName:", "PJ名称"},
      {"checkmypjform", "PJTypeCom:", "募集分野の記入欄"},
      {"checkmypjform", "PJManTYpe:", "会員希望"},
      {"checkmypjform", "PJComment:", "コメント"},
      {"checkmypjform", "submitstyle:", "PJ名称"},  // "edit" + the project's name
      {"checkmyresumme", "submitstyle:", "送付形式"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldLabel(c.operation, c.key), c.label) << c.operation << " " << c.key;
    // built from the key: a separator in the value, and a line break
    std::vector<std::string> values(OperationKeys(c.operation).size(), "1");
    const auto at = std::find(OperationKeys(c.operation).begin(), OperationKeys(c.operation).end(), c.key) -
                    OperationKeys(c.operation).begin();
    values[static_cast<std::size_t>(at)] = "a\\;b";
    EXPECT_EQ(BuildRequest(c.operation, values).error.rfind("送信できない文字列が含まれています（" + c.label + "）。", 0),
              0u)
        << c.key;
    values[static_cast<std::size_t>(at)] = "a\r\nb";
    // a password's refusal names no character of it (ARefusalInAPasswordFieldQuotesNothingOfIt)
    EXPECT_EQ(BuildRequest(c.operation, values).error,
              "改行や制御文字は送信できません（" + c.label + "）。" +
                  (IsSecretField(c.label) ? "" : "U+000D が含まれています。"))
        << c.key;
  }
  // every key of every request has a label of the window, none its own name
  for (const char* operation : {"knowip", "uniqueid", "freeme", "checkmyresumme", "checkmypjform", "pjcontent",
                                "checkmypjs", "checkopenpjs", "joinyourpj", "assign", "sayagreed", "sample",
                                "checkmembers"}) {
    for (std::string_view key : OperationKeys(operation)) {
      if (key.front() == '<') continue;  // where the texts go
      const std::string label = FieldLabel(operation, key);
      EXPECT_FALSE(label.empty()) << key;
      EXPECT_NE(label + ":", key) << operation;
    }
  }
  for (const char* key : {"RegStr:", "msgcontent:", "BidState:", "OVMem:"}) EXPECT_NE(FieldLabel({}, key) + ":", key);
}

// A character the site cannot be sent is named by its code: a control
// character with the control wording, whatever its range, any other
// character CP932 has no code for as a Shift-JIS fault.
// A password field masks what is typed, so its refusals say what kind of
// character is wrong but quote none of the password: not the character
// before a separator, not a code point.
TEST(RequestTextTest, ARefusalInAPasswordFieldQuotesNothingOfIt) {
  const struct {
    const char* operation;
    std::size_t at;  // the password's place among the request's values
    const char* label;
  } fields[] = {{"freeme", 2, "現ﾊﾟｽﾜｰﾄﾞ"}, {"freeme", 3, "新ﾊﾟｽﾜｰﾄﾞ"}, {"uniqueid", 12, "ﾊﾟｽﾜｰﾄﾞ"}};
  for (const auto& f : fields) {
    std::vector<std::string> values(OperationKeys(f.operation).size(), "1");
    ASSERT_LT(f.at, values.size()) << f.operation;
    ASSERT_EQ(FieldLabel(f.operation, OperationKeys(f.operation)[f.at]), f.label);
    values[f.at] = "予定表;x";
    EXPECT_EQ(BuildRequest(f.operation, values).error,
              std::string("送信できない文字列が含まれています（") + f.label +
                  "）。半角の「;」がサイトで区切りと読まれます。全角の「；」に替えてください。")
        << f.label;
    values[f.at] = "pwRegStr:x";
    EXPECT_EQ(BuildRequest(f.operation, values).error,
              std::string("送信できない文字列が含まれています（") + f.label +
                  "）。サイトで項目名と読まれる語があります。半角の「:」を全角の「：」に替えてください。")
        << f.label;
    values[f.at] = "pa\tss";
    EXPECT_EQ(BuildRequest(f.operation, values).error,
              std::string("改行や制御文字は送信できません（") + f.label + "）。")
        << f.label;
    EXPECT_EQ(CharacterRefusal(f.label, 0x1F600, true),
              std::string("シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（") + f.label + "）。");
  }
  // a field that is no password still names the character
  EXPECT_FALSE(IsSecretField("会員番号"));
  EXPECT_FALSE(IsSecretField("ﾊﾟｽﾜｰﾄﾞ確認"));
}

TEST(RequestTextTest, ACharacterRefusalNamesTheCharacterAndItsKind) {
  const struct {
    char32_t c;
    bool oneLine;
    std::string refusal;
  } cases[] = {
      {0x85, false, "制御文字は送信できません（コメント）。U+0085 が含まれています。"},  // NEL, C1
      {0x2028, true, "改行や制御文字は送信できません（コメント）。U+2028 が含まれています。"},
      {0x2029, false, "制御文字は送信できません（コメント）。U+2029 が含まれています。"},
      {0x1F600, false, "シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（コメント）。U+1F600 が含まれています。"},
      {0x20BB7, true, "シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（コメント）。U+20BB7 が含まれています。"},
      {0xA0, false, "シフトJISにない文字（絵文字や一部の漢字・記号）は送信できません（コメント）。U+00A0 が含まれています。"},
  };
  for (const auto& c : cases) EXPECT_EQ(CharacterRefusal("コメント", c.c, c.oneLine), c.refusal);
}

}  // namespace
}  // namespace vorn::exchange
