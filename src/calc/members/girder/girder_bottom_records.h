#pragma once
// The bottom formwork of the floor's girders for the reference data
// ("GsokoKata<floor>.vrn") and the wall-connection deductions by formwork
// kind ("GsokoKataMinus<floor>.vrn").

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/short_string.h"

namespace vorn {

#pragma pack(push, 1)
struct TGsokoKataRec {
  std::int32_t MemberNo;
  platform::text::ShortString<20> Name;
  std::uint8_t Pad25[3];
  std::int32_t FormKind;
  platform::text::ShortString<100> Formula;
  std::uint8_t Pad133[3];
  float Value;
};
#pragma pack(pop)
static_assert(sizeof(TGsokoKataRec) == 140);
static_assert(offsetof(TGsokoKataRec, Name) == 4);
static_assert(offsetof(TGsokoKataRec, FormKind) == 28);
static_assert(offsetof(TGsokoKataRec, Formula) == 32);
static_assert(offsetof(TGsokoKataRec, Value) == 136);

// The records of the girder pass in hand, in the order they were made.
extern std::vector<TGsokoKataRec> GsokoKataList;

// "GsokoKata<floor>.vrn": count, then the records (padding zero).
void GsokoKata_FileWrite(const std::string& workDir, std::int32_t floor);
// "GsokoKataMinus<floor>.vrn": 100 rows of four floats (classes FG, FB, G, B).
void GsokoKataMinus_FileWrite(const std::string& workDir, std::int32_t floor, const float (&sums)[4][100]);

}  // namespace vorn
