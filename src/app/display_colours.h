#pragma once
// The two display colours of the installation (Windows colour values
// $00BBGGRR): the background of the grid and plan drawings (PlanColor) and of
// the plan window's message panels (MsgColor), kept in "Color.Vrn" of the
// program folder as three CR LF lines: the two colours in decimal and a
// reserved "0".

#include <cstdint>
#include <string>

namespace vorn {

inline constexpr std::int32_t kStandardPlanColor = 0x00E9DBB8;  // 15326136
inline constexpr std::int32_t kStandardMsgColor = 0x00E2FBFE;   // 14875646
inline constexpr const char* kColorFileName = "Color.Vrn";

struct DisplayColours {
  std::int32_t PlanColor = kStandardPlanColor;
  std::int32_t MsgColor = kStandardMsgColor;
};

// The colours of "Color.Vrn" in the folder; the standard colours when the
// file is missing or its first two lines are not integers.
DisplayColours ReadColorFile(const std::string& progDir);

// Creates or replaces "Color.Vrn"; throws platform::fs::RecordFileError when
// it cannot be written.
void WriteColorFile(const std::string& progDir, const DisplayColours& colours);

}  // namespace vorn
