#include "platform/gfx/text_fit.h"

#include <algorithm>

#include "platform/text/cp932.h"

namespace vorn::platform::gfx {

std::string FitTextToWidth(TCanvas& c, const std::string& text, int width, int points, int least) {
  c.Font.SetSize(points);
  if (text.empty() || c.TextWidth(text) <= width) return text;
  for (int p = points - 1; p >= least; --p) {
    c.Font.SetSize(p);
    if (c.TextWidth(text) <= width) return text;
  }
  // Still too wide at the least size: as much of it as fits, whole characters only.
  std::size_t bytes = text.size();
  std::string cut = text;
  while (!cut.empty() && c.TextWidth(cut) > width) cut = text::CutBytes(text, --bytes);
  return cut;
}

namespace {

// Where a line of `s` that may hold its first `end` bytes is best broken:
// at the start of the last run of two blanks or more, else of the last
// blank or before the last "(", that begins within those bytes, after the
// first character that is no blank and a third of them; else at `end`.
std::size_t LineBreak(const std::string& s, std::size_t end) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return end;
  // A break leaves a third of the line at least, so that no word is left
  // alone on its line for the sake of a bracket or a blank near the start.
  const std::size_t from = std::max(first + 1, end / 3);
  std::size_t lastDouble = std::string::npos, lastSingle = std::string::npos;
  for (std::size_t at = first + 1; at <= end && at < s.size();) {
    if (s[at] == '(' && at >= from) lastSingle = at;  // a bracketed part stays whole
    if (s[at] != ' ') {
      at += text::CharLength(s, at);
      continue;
    }
    std::size_t run = 1;
    while (at + run < s.size() && s[at + run] == ' ') ++run;
    if (at >= from) (run >= 2 ? lastDouble : lastSingle) = at;
    at += run;
  }
  if (lastDouble != std::string::npos) return lastDouble;
  return lastSingle != std::string::npos ? lastSingle : end;
}

}  // namespace

std::vector<std::string> WrapTextToWidth(TCanvas& c, const std::string& text, int width, int maxLines) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (!rest.empty()) {
    if ((maxLines > 0 && static_cast<int>(lines.size()) == maxLines - 1) || c.TextWidth(rest) <= width) {
      lines.push_back(rest);
      break;
    }
    // The longest head of whole characters that fits, one character at least.
    std::size_t end = text::CharLength(rest, 0);
    while (end < rest.size()) {
      const std::size_t next = end + text::CharLength(rest, end);
      if (next >= rest.size() || c.TextWidth(rest.substr(0, next)) > width) break;
      end = next;
    }
    // Back to the last run of blanks in it after its first character that
    // is no blank: one of two blanks or more (between the fields of a
    // heading) before a single one (inside a field).
    const std::size_t cut = LineBreak(rest, end);
    std::string head = rest.substr(0, cut);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    lines.push_back(head);
    rest.erase(0, cut);
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  }
  return lines;
}

}  // namespace vorn::platform::gfx
