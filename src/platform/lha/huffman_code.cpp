/*
 * Turns symbol frequencies into code lengths, and lengths into code values. HuffmanLengths
 * rebuilds an unlimited tree from ever flatter frequencies until its longest path fits the limit.
 * CanonicalCodes needs only the lengths, so both sides of a stream can derive the same codes.
 */
#include "platform/lha/huffman_code.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace vorn::platform::lha {

namespace {

// Optimal (unlimited) code lengths by the classic merge of the two rarest nodes.
std::vector<std::uint8_t> UnlimitedLengths(const std::vector<std::uint64_t>& freq, int* longest) {
  const std::size_t n = freq.size();
  // Leaves take indexes 0 to n - 1 and merged nodes follow; n leaves need at most n - 1 merges, so
  // 2n slots suffice. A parent of -1 marks the root.
  std::vector<int> parent(2 * n, -1);
  using Node = std::pair<std::uint64_t, int>;
  std::priority_queue<Node, std::vector<Node>, std::greater<Node>> heap;
  for (std::size_t i = 0; i < n; ++i) {
    if (freq[i] > 0) heap.push({freq[i], static_cast<int>(i)});
  }
  int next = static_cast<int>(n);
  while (heap.size() > 1) {
    Node a = heap.top();
    heap.pop();
    Node b = heap.top();
    heap.pop();
    parent[a.second] = next;
    parent[b.second] = next;
    heap.push({a.first + b.first, next});
    ++next;
  }
  std::vector<std::uint8_t> lengths(n, 0);
  *longest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (freq[i] == 0) continue;
    int depth = 0;
    for (int p = parent[i]; p != -1; p = parent[p]) ++depth;
    lengths[i] = static_cast<std::uint8_t>(std::min(depth, 255));
    *longest = std::max(*longest, depth);
  }
  return lengths;
}

}  // namespace

// `maxBits` must leave room for a code per used symbol (at least 9 for 510 symbols), or the loop
// never ends.
std::vector<std::uint8_t> HuffmanLengths(const std::vector<std::uint32_t>& freq, int maxBits) {
  std::size_t used = std::count_if(freq.begin(), freq.end(), [](std::uint32_t f) { return f > 0; });
  if (used < 2) return std::vector<std::uint8_t>(freq.size(), 0);
  std::vector<std::uint64_t> f(freq.begin(), freq.end());
  for (;;) {
    int longest = 0;
    std::vector<std::uint8_t> lengths = UnlimitedLengths(f, &longest);
    if (longest <= maxBits) return lengths;
    // Flatten the distribution and try again; used symbols stay used.
    for (auto& v : f) {
      // Rounding up keeps 1 at 1 while 9 becomes 5, so the ratios shrink and the tree grows more
      // even.
      if (v > 0) v = (v + 1) / 2;
    }
  }
}

std::vector<std::uint16_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths) {
  int maxLen = 0;
  for (auto l : lengths) maxLen = std::max<int>(maxLen, l);
  std::vector<unsigned> count(maxLen + 2, 0);
  for (auto l : lengths) {
    if (l) ++count[l];
  }
  std::vector<unsigned> next(maxLen + 2, 0);
  unsigned code = 0;
  for (int len = 1; len <= maxLen; ++len) {
    // The first code of a length follows the last shorter one, with a zero bit appended: lengths
    // 1, 2, 2 give codes 0, 10, 11 in binary.
    code = (code + count[len - 1]) << 1;
    if (len == 1) code = 0;
    next[len] = code;
  }
  std::vector<std::uint16_t> codes(lengths.size(), 0);
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i]) codes[i] = static_cast<std::uint16_t>(next[lengths[i]]++);
  }
  return codes;
}

}  // namespace vorn::platform::lha
