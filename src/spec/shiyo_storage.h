#pragma once
// The two copies of the specifications: the shared copy in the data folder
// and the project copy in the work folder. What the specification window
// does with them when it is shown, loads a copy and saves one.

#include <string>
#include <vector>

#include "spec/shiyo_data.h"

namespace vorn {

// StoreMode of the window: the copy shown.
inline constexpr int kShiyoSharedCopy = 2;   // 共有仕様
inline constexpr int kShiyoProjectCopy = 3;  // 当物件仕様

// Makes sure both copies hold the current table files: the shared copy gets
// its older files converted or empty table files; the project copy gets its
// older files converted or, without any, the shared tables copied in.
void PrepareShiyoCopies(const std::string& progDir, const std::string& workDir);

// True when the folder holds "ShiyoTypeNew.vrn" (the copy can be loaded).
bool HasShiyoTypes(const std::string& dir);

// The grade list of ListBox1: "規格なし", then the items of the folder's
// "ShiyoListBox.vrn" other than "規格なし", then every bar grade of
// BarKikaku not listed yet.
std::vector<std::string> BuildShiyoGradeList(const std::string& dir);

// Names 1 ... 10 reset to "仕様1" ..., then the types, names and tables of
// the folder. The grade list stays.
void LoadShiyoCopy(TShiyoData& data, TShiyoFgHokyoSet& fgHokyo, const std::string& dir);
// The types and names, then the tables, into the folder.
void SaveShiyoCopy(const TShiyoData& data, const TShiyoFgHokyoSet& fgHokyo, const std::string& dir);

}  // namespace vorn
