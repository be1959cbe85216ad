#pragma once
// The messages a site-entry reply carries: taken in per side (side 0 to the
// member as orderer, side 1 as contractor), kept up to 20 per side with a
// tally per type code, and the summary the memo shows after an entry.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::exchange {

inline constexpr int kMessagesPerSide = 20;
inline constexpr int kMaxMessageCount = 999;

struct Message {
  std::string date;      // yyyymmdd, at most 10 bytes
  std::string sender;    // sender + ">" + size text, at most 8 bytes
  // The sender's member number and the size text behind it as the site named
  // them, whole: the 8 bytes above cut a longer member number into another
  // member's, and a designation must name the one who applied.
  std::string from;      // as the reply held it, control bytes and all
  std::string fromSize;  // the same
  // The reply held a member number or a size text longer than a value can
  // be read (999 bytes): the text above is then empty, though one was sent.
  bool fromOverlong = false;
  bool fromSizeOverlong = false;
  std::string file;      // project key + "/" + file part, at most 255 bytes
  std::string fileSize;  // at most 40 bytes
  std::string content;   // whole, control bytes but line breaks dropped
  std::string project;   // the file up to its first "/" (the project key, whole)
};

struct MessageSide {
  std::vector<Message> kept;           // at most kMessagesPerSide
  std::array<int, 29> tally{};         // kept messages per type code
  int leftOut = 0;                     // beyond kMessagesPerSide
};

struct MessageStore {
  std::array<MessageSide, 2> sides;
  std::vector<std::string> refusals;   // contents of the "sorry" notices, whole
  int unreadable = 0;                  // messages whose project had no type code 0-28
  bool countRefused = false;           // the "OK:" count was no whole number up to 999
  bool damaged = false;                // the reply held fewer messages than it announced
};

// Takes in the messages of a site-entry reply.
MessageStore TakeInMessages(std::string_view reply);

// The sender's member number of a message, whole.
std::string SenderOf(const Message& message);
// The size text behind the sender, whole.
std::string SenderSizeOf(const Message& message);
// Why the sender of a message cannot be designated: his member number is
// longer than a designation holds, he has none, or it holds a control byte,
// which cannot be sent and without which it names another member. Empty
// when he can be.
std::string SenderRefusal(const Message& message);
// The FootPrint of the request `operation` ("assign", "sayagreed") about
// `project`: the size text of each of `messages` whose file holds the
// project, as the site gave it, each followed by "/". When one cannot go so
// (a control byte, a "/" of its own, more than the field holds, or what the
// site reads as a separator or a key), `refusal` gets the message naming
// its sender and the size, and the FootPrint is empty.
std::string FootPrint(const std::vector<Message>& messages, std::string_view project, std::string_view operation,
                      std::string& refusal);
// The file part of a message: its file behind the first "/".
std::string FilePartOf(const Message& message);

// The memo's summary after an entry; `today` in the short date format.
std::vector<std::string> MessageSummary(const MessageStore& store, std::string_view today,
                                        std::string_view regName, int memberSide);

// The line the memo shows when the message count could not be read.
inline constexpr const char* kMessageCountRefused =
    "伝言の数が読み取れないため、伝言を受け取れませんでした。";

// The line the memo shows when the reply announced messages it did not hold.
inline constexpr const char* kMessagesDamaged =
    "サイトからの応答が壊れているため、伝言を受け取れませんでした。";

}  // namespace vorn::exchange
