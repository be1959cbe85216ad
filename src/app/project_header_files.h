#pragma once
// The project header's files in the work folder: "Bukken.vrn" (TBukkenRec,
// 1436 bytes), "FloorName.vrn" (count + floor names string[10]), "KaiArea.vrn"
// (count + floor areas float32), and what the header window makes sure a
// project holds when it closes: the joint settings "JointString.vrn" and the
// project copies of the specification files.

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

inline constexpr const char kBukkenFile[] = "Bukken.vrn";
inline constexpr const char kFloorNameFile[] = "FloorName.vrn";
inline constexpr const char kKaiAreaFile[] = "KaiArea.vrn";
inline constexpr const char kJointStringFile[] = "JointString.vrn";

// The characters a project name may not hold (it becomes a file name):
// \ / : , ; * ? < > | and the double quote; bytes of double-byte characters
// are not looked at, so a full-width "｜" is allowed.
bool ProjectNameAllowed(std::string_view name);

// Labels of the GL rows of a project with `basement` basement floors: for
// j = 1 ... n "B" + (n-j+1) + "SL-B" + (n-j+1) + "GL", then "1SL-1GL".
std::vector<std::string> GLRowLabels(int basement);

// Writes "Bukken.vrn" from Bukken, and "FloorName.vrn" and "KaiArea.vrn" for
// floors 1 ... FloorCount (at most the 100 the tables hold), each anew into
// `workDir` (ending in "/"). Errors throw platform::fs::RecordFileError.
void WriteHeaderFiles(const std::string& workDir);

// JointStrings := "13", "6", "7"; then the 18 bytes of the work folder's
// "JointString.vrn", or else the program folder's, which is then also
// written to the work folder.
void LoadJointStrings(const std::string& workDir, const std::string& progDir);

// Copies every specification file the work folder lacks from the program
// folder (when the program folder has it; a failed copy is ignored), and
// creates "CBequal.vrn" with the byte 1 when it is missing.
void CopySharedSpecFiles(const std::string& workDir, const std::string& progDir);

}  // namespace vorn
