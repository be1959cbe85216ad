#pragma once
// The opening-type table on disk: "Tateg.vrn" (count + TTategRec), and its
// two companion files "TategWallG.vrn" (wall girder per type) and
// "TategHokyo.vrn" (U-shaped reinforcement flag per type). Item k of a
// companion file belongs to record k of "Tateg.vrn".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/short_string.h"

namespace vorn {

using platform::text::ShortString;

#pragma pack(push, 1)

struct TTategRec {
  ShortString<6> Name;      // 建具名称
  ShortString<2> Shape;     // 形, "01" ... "16"
  ShortString<6> Sizes[5];  // ａ ... ｅ as text, metres
};

#pragma pack(pop)

static_assert(sizeof(TTategRec) == 45);
static_assert(offsetof(TTategRec, Name) == 0);
static_assert(offsetof(TTategRec, Shape) == 7);
static_assert(offsetof(TTategRec, Sizes) == 10);
static_assert(sizeof(ShortString<6>) == 7);
static_assert(sizeof(ShortString<1>) == 2);

inline constexpr char kTategFile[] = "Tateg.vrn";
inline constexpr char kTategWallGFile[] = "TategWallG.vrn";
inline constexpr char kTategHokyoFile[] = "TategHokyo.vrn";

// The table holds at most this many opening types.
inline constexpr std::int32_t kMaxOpeningTypes = 1000;

// Each reader gives nullopt when the file is missing and throws
// platform::fs::RecordFileError when it is damaged.
std::optional<std::vector<TTategRec>> ReadTategFile(const std::string& workDir);
std::optional<std::vector<ShortString<6>>> ReadTategWallGFile(const std::string& workDir);
std::optional<std::vector<ShortString<1>>> ReadTategHokyoFile(const std::string& workDir);

void WriteTategFile(const std::string& workDir, const std::vector<TTategRec>& records);
void WriteTategWallGFile(const std::string& workDir, const std::vector<ShortString<6>>& items);
void WriteTategHokyoFile(const std::string& workDir, const std::vector<ShortString<1>>& items);

// The names of "Tateg.vrn" in file order (the bulk-opening pick list); empty
// when the file is missing.
std::vector<std::string> TateguNames(const std::string& workDir);

}  // namespace vorn
