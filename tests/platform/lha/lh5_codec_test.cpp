// The -lh5- encoder checked by decoding its output with liblhasa's decoder.
#include <lhasa.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "platform/lha/crc16.h"
#include "platform/lha/huffman_code.h"
#include "platform/lha/lh5_encoder.h"

namespace lha = vorn::platform::lha;

namespace {

// Reading position in packed bytes owned by the caller, which must outlive the decoder.
struct Source {
  const std::string* bytes;
  std::size_t pos = 0;
};

// Hands the decoder at most `len` bytes per call. Once the input is used up it returns 0, which
// liblhasa takes as the end of the data.
size_t Feed(void* buf, size_t len, void* user) {
  auto* s = static_cast<Source*>(user);
  std::size_t n = std::min(len, s->bytes->size() - s->pos);
  std::memcpy(buf, s->bytes->data() + s->pos, n);
  s->pos += n;
  return n;
}

// A -lh5- stream does not carry its unpacked length, so the caller gives it. If the decoder stops
// early the result is cut to what came out, and the comparison with the input fails.
std::string DecodeLh5(const std::string& packed, std::size_t length) {
  Source src{&packed};
  // A writable array, because lha_decoder_for_name takes a plain char pointer.
  char method[] = "-lh5-";
  LHADecoder* dec = lha_decoder_new(lha_decoder_for_name(method), Feed, &src, length);
  std::string out(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    std::size_t got = lha_decoder_read(dec, reinterpret_cast<uint8_t*>(out.data()) + done, length - done);
    if (got == 0) break;
    done += got;
  }
  lha_decoder_free(dec);
  out.resize(done);
  return out;
}

// The seed fixes the data, so a failure can be repeated. An alphabet of 2 gives only the bytes 0
// and 1, 256 gives every byte value.
std::string Random(std::size_t n, unsigned seed, int alphabet) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(rng() % alphabet);
  return s;
}

// Record-like data: fixed-size records with floats, counters and names.
std::string Records(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < n) {
    float f = static_cast<float>(rng() % 10000) / 100.0f;
    std::int32_t k = static_cast<std::int32_t>(rng() % 50);
    s.append(reinterpret_cast<const char*>(&f), 4);
    s.append(reinterpret_cast<const char*>(&k), 4);
    s += "\x06G1\x95\x5C\x81\x40";
    s.append(9, '\0');
  }
  // A record is 4 + 4 + 7 + 9 = 24 bytes. For 200000 bytes the loop stops at 8334 records, 200016
  // bytes, and the last 16 are cut off.
  s.resize(n);
  return s;
}

}  // namespace

TEST(Crc16, MatchesTheArcCheckValue) {
  EXPECT_EQ(lha::Crc16("123456789"), 0xBB3D);
  EXPECT_EQ(lha::Crc16(""), 0);
}

TEST(HuffmanCode, LengthsStayWithinTheLimitAndFormACompleteCode) {
  // Fibonacci frequencies force a degenerate tree far deeper than 16.
  std::vector<std::uint32_t> freq;
  std::uint32_t a = 1, b = 1;
  // Without a limit, 30 such frequencies would give codes up to 29 bits long.
  for (int i = 0; i < 30; ++i) {
    freq.push_back(a);
    std::uint32_t c = a + b;
    a = b;
    b = c;
  }
  std::vector<std::uint8_t> len = lha::HuffmanLengths(freq, 16);
  double kraft = 0;
  for (auto l : len) {
    ASSERT_GE(l, 1);
    ASSERT_LE(l, 16);
    // A code of length l takes 1/2^l of the code space. A sum below 1 leaves bit patterns unused,
    // one above 1 cannot be decoded. Powers of two add up exactly in a double.
    kraft += 1.0 / (1u << l);
  }
  EXPECT_DOUBLE_EQ(kraft, 1.0);
  // Canonical codes: prefix-free, shorter codes first.
  std::vector<std::uint16_t> code = lha::CanonicalCodes({2, 1, 3, 3});
  // Codes go out by length, then by symbol: symbol 1 gets 0, symbol 0 gets 10, and symbols 2 and 3
  // get 110 and 111.
  EXPECT_EQ(code, (std::vector<std::uint16_t>{0b10, 0b0, 0b110, 0b111}));
}

TEST(Lh5Encoder, DecodesBackToTheInput) {
  const struct {
    const char* what;
    std::string data;
  } cases[] = {
      {"one byte", "x"},
      {"one repeated byte", std::string(100000, 'a')},
      {"two symbols", Random(5000, 1, 2)},
      {"incompressible", Random(70000, 2, 256)},
      {"records", Records(300000, 3)},
      {"text", [] {
         std::string s;
         for (int i = 0; i < 4000; ++i) s += "柱 C" + std::to_string(i % 37) + " 通り芯\r\n";
         return s;
       }()},
      {"match at the window edge", [] {
         // The repeated 300 bytes start exactly 8192 bytes after their original, the full -lh5-
         // window, so an error of one in the distance limit would show here.
         std::string head = Random(8192, 4, 256);
         return head + head.substr(0, 300) + Random(100, 5, 256);
       }()},
  };
  for (const auto& c : cases) {
    std::string packed = lha::EncodeLh5(c.data);
    EXPECT_EQ(DecodeLh5(packed, c.data.size()), c.data) << c.what;
  }
}

TEST(Lh5Encoder, CompressesRepetitiveData) {
  std::string data = Records(200000, 7);
  EXPECT_LT(lha::EncodeLh5(data).size(), data.size() / 3);
  // A match covers at most 256 bytes, so this takes about 391 matches, and 200 bytes leave some
  // four bits for each.
  EXPECT_LT(lha::EncodeLh5(std::string(100000, 'a')).size(), 200u);
}
