#include "exchange/message_store.h"

#include <optional>

#include "exchange/code_tables.h"
#include "exchange/project_list.h"
#include "exchange/reply_reading.h"
#include "exchange/request_text.h"
#include "platform/text/cp932.h"

namespace vorn::exchange {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The projects of one side in order of first appearance, with their counts
// per type code.
struct ProjectCount {
  std::string key;
  std::array<int, 29> perType{};
};

std::vector<ProjectCount> ProjectsOf(const MessageSide& side) {
  std::vector<ProjectCount> projects;
  for (const Message& m : side.kept) {
    auto it = projects.begin();
    while (it != projects.end() && it->key != m.project) ++it;
    if (it == projects.end()) {
      projects.push_back({m.project, {}});
      it = projects.end() - 1;
    }
    if (const auto type = TypeOfKey(m.project)) ++it->perType[static_cast<std::size_t>(*type)];
  }
  return projects;
}

}  // namespace

MessageStore TakeInMessages(std::string_view reply) {
  MessageStore store;
  const auto count = ReplyCount(Read_RecvText(reply, "OK:"), kMaxMessageCount);
  if (!count) {
    store.countRefused = true;
    return store;
  }
  if (*count == 0) return store;
  // Field by field: a key counts only where a field begins, so no text a
  // comment holds (another message's keys or its own) names a sender or a
  // file, and every message is read wherever it stands in the reply.
  const ReplyFields fields(reply);
  // A reply that announces more messages than it holds was cut or garbled:
  // none of it is trusted (the messages stay on the site for the next entry).
  for (int i = 1; i <= *count; ++i) {
    const std::string n = std::to_string(i);
    if (!fields.Has(n + "msgFile1:") && !fields.Has(n + "msgContent:")) {
      store.damaged = true;
      return store;
    }
  }
  // Each message has its own date; a reply of the older form holds only one.
  const bool numberedDates = fields.Has("1msgDate:");
  for (int i = 1; i <= *count; ++i) {
    const std::string n = std::to_string(i);
    // The comment whole: what the member wrote is shown as he wrote it.
    std::string content(fields.Whole(n + "msgContent:"));
    int side = 0;
    if (!content.empty() && content[0] == 'x') {
      side = 1;
      content.erase(0, 1);
    }
    Message m;
    m.content = DisplayText(content, content.size());
    m.date = OneLineText(fields.Value(numberedDates ? n + "msgDate:" : "msgDate:"), 10);
    m.from = fields.Value(n + "msgFrom:", &m.fromOverlong);
    m.fromSize = fields.Value(n + "msgFileSize2:", &m.fromSizeOverlong);
    m.sender = OneLineText(m.from + ">" + m.fromSize, 8);
    m.file = OneLineText(fields.Value(n + "msgFile1:"), 255);
    m.fileSize = OneLineText(fields.Value(n + "msgFileSize1:"), 40);
    if (m.file == "sorry") {
      // A refusal notice shows as one line of the summary.
      store.refusals.push_back(OneLineText(content, content.size()));
      continue;
    }
    // The whole key: its type code stands at its end, and the key goes back
    // to the site as it came. Only what is shown of it is cut.
    const std::size_t slash = platform::text::FindChar(m.file, '/');
    m.project = std::string(std::string_view(m.file).substr(0, slash));
    const std::optional<int> type = TypeOfKey(m.project);
    if (!type) {
      ++store.unreadable;
      continue;
    }
    MessageSide& s = store.sides[static_cast<std::size_t>(side)];
    if (static_cast<int>(s.kept.size()) >= kMessagesPerSide) {
      ++s.leftOut;
      continue;
    }
    ++s.tally[static_cast<std::size_t>(*type)];
    s.kept.push_back(std::move(m));
  }
  return store;
}

std::string SenderOf(const Message& message) { return message.from; }

std::string SenderSizeOf(const Message& message) { return message.fromSize; }

std::string SenderRefusal(const Message& message) {
  if (message.fromOverlong || message.from.size() > DesignationMemberRoom()) {
    return "この伝言の送り主の会員番号は長すぎるため、会員指定できません。指名の伝言に入る会員番号は " +
           std::to_string(DesignationMemberRoom()) + " バイトまでです。";
  }
  if (message.from.empty()) return "この伝言には送り主の会員番号がないため、会員指定できません。";
  const std::size_t at = platform::text::FindControlCharacter(message.from);
  if (at == npos) return {};
  return "この伝言の送り主の会員番号に制御文字 " +
         platform::text::CodePointName(static_cast<unsigned char>(message.from[at])) +
         " が含まれているため、会員指定できません。制御文字はサイトへ送れず、除くと別の会員の番号になります。";
}

namespace {

// A text of the site as a refusal quotes it: on one line, a long one cut.
std::string Excerpt(const std::string& text) {
  constexpr std::size_t kShown = 40;
  return OneLineText(text, kShown) + (text.size() > kShown ? "…" : "");
}

// The sender as a refusal names him.
std::string SenderName(const Message& message) {
  if (message.fromOverlong) return "会員番号の長すぎる送り主";
  if (message.from.empty()) return "会員番号のない送り主";
  return "会員 " + Excerpt(message.from);
}

// Why the size text of `message` cannot go into a FootPrint that holds
// `taken` bytes before it; empty when it can.
std::string SizeRefusal(const Message& message, std::size_t taken, std::string_view operation) {
  const std::string size = SenderSizeOf(message);
  const std::string whose = SenderName(message) + " の伝言のサイズ";
  const std::string tooLong = "サイズはすべての伝言の分を「/」でつないで " + std::to_string(kOneLineBytes) +
                              " バイトまでしか送れません。";
  if (message.fromSizeOverlong) {
    return whose + "は " + std::to_string(kReplyValueBytes) + " バイトを超えて長すぎるため、送信できません。" + tooLong;
  }
  if (const std::size_t at = platform::text::FindControlCharacter(size); at != npos) {
    return whose + "に制御文字 " + platform::text::CodePointName(static_cast<unsigned char>(size[at])) +
           " が含まれているため、送信できません。制御文字はサイトへ送れず、除くと別のサイズになります。";
  }
  const std::string shown = Excerpt(size);
  // The site splits the FootPrint at every "/" byte.
  if (size.find('/') != std::string::npos) {
    return whose + "「" + shown + "」に「/」が含まれているため、送信できません。サイトは「/」でサイズを区切り、" +
           "別の伝言のサイズと読みます。";
  }
  if (taken + size.size() + 1 > kOneLineBytes) {
    return whose + "「" + shown + "」（" + std::to_string(size.size()) + " バイト）は長すぎるため、送信できません。" +
           tooLong;
  }
  if (!CheckValue(operation, "FootPrint:", size).empty()) {
    return whose + "「" + shown + "」はサイトで区切りや項目名と読まれる文字を含むため、送信できません。";
  }
  return {};
}

}  // namespace

std::string FootPrint(const std::vector<Message>& messages, std::string_view project, std::string_view operation,
                      std::string& refusal) {
  refusal.clear();
  std::string footprint;
  for (const Message& m : messages) {
    if (m.file.find(project) == std::string::npos) continue;
    refusal = SizeRefusal(m, footprint.size(), operation);
    if (!refusal.empty()) return {};
    footprint += SenderSizeOf(m) + "/";
  }
  return footprint;
}

std::string FilePartOf(const Message& message) {
  const std::size_t slash = platform::text::FindChar(message.file, '/');
  return slash == npos ? std::string() : message.file.substr(slash + 1);
}

std::vector<std::string> MessageSummary(const MessageStore& store, std::string_view today,
                                        std::string_view regName, int memberSide) {
  std::vector<std::string> lines = {"", std::string(22, ' ') + std::string(today),
                                    std::string(regName) + " 様", ""};
  if (store.countRefused || store.damaged) {
    lines.push_back(store.countRefused ? kMessageCountRefused : kMessagesDamaged);
    return lines;
  }
  const int kept = static_cast<int>(store.sides[0].kept.size() + store.sides[1].kept.size());
  const int refusals = static_cast<int>(store.refusals.size());
  if (kept == 0 && refusals == 0 && store.unreadable == 0 && store.sides[0].leftOut == 0 &&
      store.sides[1].leftOut == 0) {
    lines.push_back("今回お伝えする伝言はありません。");
    return lines;
  }
  lines.push_back("今回 " + std::to_string(refusals + kept) + " 通の伝言があります。");
  lines.push_back("");
  lines.push_back("伝言の内訳は・・・");
  lines.push_back("");
  for (const std::string& refusal : store.refusals) {
    lines.push_back("☆ " + refusal);
    lines.push_back("");
  }
  bool projectLine = false;
  for (int s = 0; s < 2; ++s) {
    const MessageSide& side = store.sides[static_cast<std::size_t>(s)];
    if (!side.kept.empty()) {
      lines.push_back(s == 0 ? "発注者サイドの" : "受注者サイドの");
      for (const ProjectCount& project : ProjectsOf(side)) {
        const std::string name = ProjectNameOfKey(project.key);
        if (name.empty()) continue;
        lines.push_back(platform::text::CutBytes("　　★ " + name, 47) + "について．．．");
        projectLine = true;
        for (int code = 0; code < kTypeCodeCount; ++code) {
          const int n = project.perType[static_cast<std::size_t>(code)];
          if (n > 0) lines.push_back("  　　  ■ " + ProTech(code) + "が " + std::to_string(n) + " 通");
        }
      }
    }
    if (side.leftOut > 0) {
      lines.push_back("（" + std::string(s == 0 ? "発注者" : "受注者") + "サイドの伝言は最初の " +
                      std::to_string(kMessagesPerSide) + " 通だけを受け取りました。ほか " +
                      std::to_string(side.leftOut) + " 通は次回以降にご確認ください。）");
    }
  }
  if (store.unreadable > 0) {
    lines.push_back("（内容の読み取れない伝言が " + std::to_string(store.unreadable) + " 通ありました。）");
  }
  lines.push_back("以上です。");
  if (projectLine) {
    const char* role = memberSide == 0 ? "発注者" : memberSide == 1 ? "受注者" : "発注者 or 受注者";
    lines.push_back("");
    lines.push_back("♪重要♪　伝言はできるだけ早いうちにご確認ください。サーバから内容が抹消されることもあります。");
    lines.push_back("");
    lines.push_back(std::string("上記 ★印　伝言は ［") + role + "］→［ＰＪ反応]　あるいは［ＰＪ返答］で詳細を確認します。");
  }
  return lines;
}

}  // namespace vorn::exchange
