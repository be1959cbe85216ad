#pragma once
// The -lh5- compressor: LZSS over an 8 KB window with matches of 3 … 256 bytes,
// sent in blocks that each carry their own static Huffman tables.

#include <string>
#include <string_view>

namespace vorn::platform::lha {

// The compressed stream of `data` (without any archive header).
std::string EncodeLh5(std::string_view data);

}  // namespace vorn::platform::lha
