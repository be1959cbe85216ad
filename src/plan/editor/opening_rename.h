#pragma once
// The bulk rename of wall openings: every opening of the floor whose name is
// exactly one text gets another.

#include <cstdint>
#include <string>

#include "plan/model/fsz_model.h"

namespace vorn {

inline constexpr char kRenameQuestion[] = "上記変換をこの階のすべての建具に実行してもいいですか？";
inline constexpr char kRenameNoName[] = "名称が入力されていません！やり直してください。";

// Renames the openings of FixAllList named exactly `before` to `after`, cut
// to the name's 12 bytes without splitting a character; the count renamed.
std::int32_t RenameWallOpenings(TFszModel& m, const std::string& before, const std::string& after);

}  // namespace vorn
