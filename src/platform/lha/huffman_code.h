#pragma once
// Huffman code lengths limited to a maximum length, and the canonical codes
// that LHA decoders rebuild from the lengths alone (shorter codes first, equal
// lengths in symbol order).

#include <cstdint>
#include <vector>

namespace vorn::platform::lha {

// Lengths for every symbol (0 for a symbol of frequency 0). With fewer than two
// used symbols every length is 0: the format sends such a table as its one symbol.
std::vector<std::uint8_t> HuffmanLengths(const std::vector<std::uint32_t>& freq, int maxBits);

std::vector<std::uint16_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths);

}  // namespace vorn::platform::lha
