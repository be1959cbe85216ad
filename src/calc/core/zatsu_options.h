#pragma once
// The validity of the misc aggregation options, checked before a run.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr const char kZatsuNoKindMessage[] =
    "雑集計オプションの設定が正しくありません。\r\r集計場所を設定せずに、雑記号が入力されています。\r\r"
    "集計場所を設定するか、雑記号を消してください";
inline constexpr const char kZatsuOverlapMessage[] =
    "雑集計オプションの設定が正しくありません。\r\r同じ雑記号が設定されているか、\r\r"
    "他の設定名称の先頭文字が設定されています。";

// One prefix edit with the item index of its combo (0 "設定なし").
struct TZatsuPrefix {
  std::string_view Name;
  std::int32_t Kind;
};

// The message that refuses the options, empty when they pass: a prefix
// without a misc kind, then two slab (or two wall) prefixes that are equal
// or of which one begins the other; compared byte for byte.
std::string CheckZatsuOptions(TZatsuPrefix slab1, TZatsuPrefix slab2, TZatsuPrefix wall1, TZatsuPrefix wall2);

}  // namespace vorn
