#include "platform/lha/lh5_encoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/lha/huffman_code.h"

namespace vorn::platform::lha {

namespace {

constexpr int kDictBits = 13;
constexpr int kWindow = 1 << kDictBits;
constexpr int kMaxMatch = 256;
constexpr int kMinMatch = 3;
constexpr int kNC = 255 + kMaxMatch + 2 - kMinMatch;  // literals and match lengths
constexpr int kNP = kDictBits + 1;                    // position classes
constexpr int kNT = 16 + 3;                           // code-length alphabet
constexpr int kTBits = 5;
constexpr int kCBits = 9;
constexpr int kPBits = 4;
constexpr int kMaxCodeBits = 16;
constexpr std::size_t kBlockTokens = 0x8000;
// A 3-byte match this far back costs more than three literals.
constexpr int kTooFar = 4096;
constexpr int kMaxChain = 4096;
// Once a match is this long, a shorter search of the chain is enough.
constexpr int kGoodMatch = 32;

class BitWriter {
 public:
  void Put(int bits, unsigned value) {
    for (int i = bits - 1; i >= 0; --i) {
      acc_ = static_cast<std::uint8_t>((acc_ << 1) | ((value >> i) & 1u));
      if (++filled_ == 8) {
        out_.push_back(static_cast<char>(acc_));
        acc_ = 0;
        filled_ = 0;
      }
    }
  }
  std::string Finish() {
    if (filled_ > 0) out_.push_back(static_cast<char>(acc_ << (8 - filled_)));
    filled_ = 0;
    acc_ = 0;
    return std::move(out_);
  }

 private:
  std::string out_;
  std::uint8_t acc_ = 0;
  int filled_ = 0;
};

struct Token {
  std::uint16_t c;  // < 256 literal, else 256 + length - 3
  std::uint16_t p;  // distance - 1 for a match
};

int PositionClass(unsigned p) {
  int c = 0;
  while (p) {
    p >>= 1;
    ++c;
  }
  return c;
}

int SingleSymbol(const std::vector<std::uint32_t>& freq) {
  for (std::size_t i = 0; i < freq.size(); ++i) {
    if (freq[i]) return static_cast<int>(i);
  }
  return 0;
}

// Lengths of a small table (code lengths or positions): n, then each length in
// three bits or as a run of ones; after index `special` two bits give the
// number of zero lengths that follow (up to three).
void WritePtLengths(BitWriter& out, const std::vector<std::uint8_t>& len, int nbits, int special) {
  int n = static_cast<int>(len.size());
  while (n > 0 && len[n - 1] == 0) --n;
  out.Put(nbits, static_cast<unsigned>(n));
  int i = 0;
  while (i < n) {
    int k = len[i++];
    if (k <= 6) {
      out.Put(3, static_cast<unsigned>(k));
    } else {
      out.Put(k - 3, (1u << (k - 3)) - 2);
    }
    if (i == special) {
      while (i < 6 && len[i] == 0) ++i;
      out.Put(2, static_cast<unsigned>((i - 3) & 3));
    }
  }
}

// The symbols by which the literal/length code lengths are sent: 0 one zero,
// 1 a run of 3 … 18 zeros, 2 a run of 20 or more, k + 2 a length k.
template <class Emit>
void WalkCodeLengths(const std::vector<std::uint8_t>& clen, Emit emit) {
  int n = kNC;
  while (n > 0 && clen[n - 1] == 0) --n;
  int i = 0;
  while (i < n) {
    int k = clen[i++];
    if (k == 0) {
      int count = 1;
      while (i < n && clen[i] == 0) {
        ++i;
        ++count;
      }
      if (count <= 2) {
        for (int j = 0; j < count; ++j) emit(0, 0, 0);
      } else if (count <= 18) {
        emit(1, 4, static_cast<unsigned>(count - 3));
      } else if (count == 19) {
        emit(0, 0, 0);
        emit(1, 4, 15u);
      } else {
        emit(2, kCBits, static_cast<unsigned>(count - 20));
      }
    } else {
      emit(k + 2, 0, 0);
    }
  }
}

void EmitBlock(BitWriter& out, const Token* tokens, std::size_t count) {
  std::vector<std::uint32_t> cfreq(kNC, 0), pfreq(kNP, 0);
  for (std::size_t i = 0; i < count; ++i) {
    ++cfreq[tokens[i].c];
    if (tokens[i].c >= 256) ++pfreq[PositionClass(tokens[i].p)];
  }
  out.Put(16, static_cast<unsigned>(count));

  std::vector<std::uint8_t> clen = HuffmanLengths(cfreq, kMaxCodeBits);
  bool cSingle = std::all_of(clen.begin(), clen.end(), [](std::uint8_t l) { return l == 0; });
  if (!cSingle) {
    std::vector<std::uint32_t> tfreq(kNT, 0);
    WalkCodeLengths(clen, [&](int sym, int, unsigned) { ++tfreq[sym]; });
    std::vector<std::uint8_t> tlen = HuffmanLengths(tfreq, kMaxCodeBits);
    bool tSingle = std::all_of(tlen.begin(), tlen.end(), [](std::uint8_t l) { return l == 0; });
    if (tSingle) {
      out.Put(kTBits, 0);
      out.Put(kTBits, static_cast<unsigned>(SingleSymbol(tfreq)));
    } else {
      WritePtLengths(out, tlen, kTBits, 3);
    }
    std::vector<std::uint16_t> tcode = CanonicalCodes(tlen);
    int n = kNC;
    while (n > 0 && clen[n - 1] == 0) --n;
    out.Put(kCBits, static_cast<unsigned>(n));
    WalkCodeLengths(clen, [&](int sym, int extraBits, unsigned extra) {
      out.Put(tlen[sym], tcode[sym]);
      if (extraBits) out.Put(extraBits, extra);
    });
  } else {
    out.Put(kTBits, 0);
    out.Put(kTBits, 0);
    out.Put(kCBits, 0);
    out.Put(kCBits, static_cast<unsigned>(SingleSymbol(cfreq)));
  }
  std::vector<std::uint16_t> ccode = CanonicalCodes(clen);

  std::vector<std::uint8_t> plen = HuffmanLengths(pfreq, kMaxCodeBits);
  bool pSingle = std::all_of(plen.begin(), plen.end(), [](std::uint8_t l) { return l == 0; });
  if (pSingle) {
    out.Put(kPBits, 0);
    out.Put(kPBits, static_cast<unsigned>(SingleSymbol(pfreq)));
  } else {
    WritePtLengths(out, plen, kPBits, -1);
  }
  std::vector<std::uint16_t> pcode = CanonicalCodes(plen);

  for (std::size_t i = 0; i < count; ++i) {
    const Token& t = tokens[i];
    out.Put(clen[t.c], ccode[t.c]);
    if (t.c >= 256) {
      int pc = PositionClass(t.p);
      out.Put(plen[pc], pcode[pc]);
      if (pc > 1) out.Put(pc - 1, t.p & ((1u << (pc - 1)) - 1));
    }
  }
}

// Hash chains over the whole input; positions are absolute.
class Matcher {
 public:
  explicit Matcher(std::string_view data)
      : data_(reinterpret_cast<const unsigned char*>(data.data())),
        size_(static_cast<int>(data.size())),
        head_(1 << kHashBits, -1),
        prev_(kWindow, -1) {}

  void Insert(int pos) {
    if (pos + kMinMatch > size_) return;
    unsigned h = Hash(pos);
    prev_[pos & (kWindow - 1)] = head_[h];
    head_[h] = pos;
  }

  // Longest match for `pos` among earlier positions (inserted before this call).
  int Find(int pos, int* distance) const {
    int best = 0;
    if (pos + kMinMatch > size_) return 0;
    int limit = std::min(kMaxMatch, size_ - pos);
    int chain = kMaxChain;
    // Distances stay below the window size, which every decoder's ring buffer holds.
    for (int cand = head_[Hash(pos)]; cand >= 0 && pos - cand < kWindow && chain-- > 0;
         cand = prev_[cand & (kWindow - 1)]) {
      if (data_[cand + best] != data_[pos + best]) continue;
      int len = 0;
      while (len < limit && data_[cand + len] == data_[pos + len]) ++len;
      if (len > best) {
        if (best < kGoodMatch && len >= kGoodMatch) chain >>= 2;
        best = len;
        *distance = pos - cand;
        if (len == limit) break;
      }
      if (prev_[cand & (kWindow - 1)] >= cand) break;  // slot reused by a later position
    }
    if (best == kMinMatch && *distance > kTooFar) return 0;
    return best >= kMinMatch ? best : 0;
  }

 private:
  static constexpr int kHashBits = 15;
  unsigned Hash(int pos) const {
    return ((data_[pos] << 10) ^ (data_[pos + 1] << 5) ^ data_[pos + 2]) & ((1u << kHashBits) - 1);
  }

  const unsigned char* data_;
  int size_;
  std::vector<int> head_;
  std::vector<int> prev_;
};

}  // namespace

std::string EncodeLh5(std::string_view data) {
  BitWriter out;
  if (data.empty()) return out.Finish();
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  const int size = static_cast<int>(data.size());
  Matcher matcher(data);
  std::vector<Token> tokens;
  tokens.reserve(kBlockTokens);
  auto push = [&](Token t) {
    tokens.push_back(t);
    if (tokens.size() == kBlockTokens) {
      EmitBlock(out, tokens.data(), tokens.size());
      tokens.clear();
    }
  };

  int pos = 0;
  int dist = 0;
  int len = matcher.Find(pos, &dist);
  while (pos < size) {
    if (len == 0) {
      push({bytes[pos], 0});
      matcher.Insert(pos);
      ++pos;
      len = matcher.Find(pos, &dist);
      continue;
    }
    // Lazy evaluation: a longer match one byte later wins over this one.
    matcher.Insert(pos);
    int nextDist = 0;
    int nextLen = len < kMaxMatch ? matcher.Find(pos + 1, &nextDist) : 0;
    if (nextLen > len) {
      push({bytes[pos], 0});
      ++pos;
      len = nextLen;
      dist = nextDist;
      continue;
    }
    push({static_cast<std::uint16_t>(256 + len - kMinMatch), static_cast<std::uint16_t>(dist - 1)});
    for (int i = 1; i < len; ++i) matcher.Insert(pos + i);
    pos += len;
    len = matcher.Find(pos, &dist);
  }
  if (!tokens.empty()) EmitBlock(out, tokens.data(), tokens.size());
  return out.Finish();
}

}  // namespace vorn::platform::lha
