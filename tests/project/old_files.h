#pragma once
// Builders of the older initial-value and specification files, byte by byte
// from their documented offsets.

#include <cstring>
#include <string>

namespace vorn::test {

inline void Put(std::string& bytes, std::size_t offset, const std::string& piece) {
  bytes.replace(offset, piece.size(), piece);
}

template <class T>
void PutValue(std::string& bytes, std::size_t offset, T value) {
  std::memcpy(&bytes[offset], &value, sizeof value);
}

// A short string: length byte and text.
inline std::string Short(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }

template <class T>
T ValueAt(const std::string& bytes, std::size_t offset) {
  T v{};
  std::memcpy(&v, bytes.data() + offset, sizeof v);
  return v;
}

// "RangeMax.vrn" (344 bytes): bar rows 0 ... 20 named "B<k>" with weight k/10,
// kinds 1 ... 5 "型<k>", blinding 0.1 + p/100, gravel 0.2 + p/100, and the
// sixteen tail values 1000 + i.
inline std::string OldRangeMax() {
  std::string b(344, '\0');
  for (int k = 0; k <= 20; ++k) {
    Put(b, 5 * k, Short("B" + std::to_string(k)));
    PutValue<float>(b, 108 + 4 * k, k / 10.0f);
  }
  for (int k = 1; k <= 5; ++k) Put(b, 192 + 9 * (k - 1), Short("型" + std::to_string(k)));
  for (int p = 0; p < 5; ++p) {
    PutValue<float>(b, 240 + 4 * p, 0.1f + p / 100.0f);
    PutValue<float>(b, 260 + 4 * p, 0.2f + p / 100.0f);
  }
  for (int i = 0; i < 16; ++i) PutValue<std::int32_t>(b, 280 + 4 * i, 1000 + i);
  return b;
}

}  // namespace vorn::test
