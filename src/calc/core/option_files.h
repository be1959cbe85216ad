#pragma once
// Writing the option files of the estimating rules: the files of a completed
// run, Print.ini, and what the window stores without a run (the user's
// defaults in the program folder at closing, the span rule at the decision
// button). Every writer creates or replaces its file whole; a file that
// cannot be written throws platform::fs::RecordFileError and the files
// written before it stay.

#include <cstddef>
#include <string>

#include "calc/core/calc_workspace.h"
#include "calc/core/option_controls.h"

namespace vorn {

// Reads as much of `size` bytes of the file as it holds over `dst`; the
// rest keeps its values and bytes past `size` are ignored. False (nothing
// changed) when the file is missing.
bool ReadOptionBlock(const std::string& path, void* dst, std::size_t size);

// The end of a completed run: the sixteen option files in their order
// (IsGBSeperate.vrn ... ZatsuOption.vrn) from the workspace, the option
// globals and the blinding-formwork checks, then IsHunchToTopUp.vrn (the
// "上端部筋のみ" choice, which the next opening restores) and Print.ini.
void WriteCalcOptionFiles(const TCalcWorkspace& ws, const TCalcOptionControls& c);

// Print.ini: nine lines, the items of rgShiyoDrive, rgPanelMinus,
// rgSuteconPanel, rgOpenInside, rgUpKata, rgKgOrM, rgLossRate, rgYobori and
// rgCalcType, each a decimal number followed by CR LF.
void rg_btn_Write(const std::string& workDir, const TCalcOptionControls& c);
// Sets the first eight of those groups from Print.ini when the file exists.
// A line keeps only digits, "." and a leading "-" ("0" when nothing is
// left); a missing line reads "0"; a line that is no integer leaves its
// group unchanged.
void rg_btn_Read(const std::string& workDir, TCalcOptionControls& c);

// Closing the window as 積算基準: StrJoint from edSTRJoint (an empty edit
// first shows the current value) into StrJoint.vrn of the program folder;
// JointStrings from Edit8, Edit9, Edit11 into JointString.vrn of the program
// folder, then of the work folder. A text that is no number throws
// TCalcError and writes nothing.
void SaveClosingOptions(TCalcWorkspace& ws, TCalcOptionControls& c);

// The decision button of the span panel: CalcCustomize.vrn in the program folder.
void WriteCalcCustomize(const TCalcWorkspace& ws);

}  // namespace vorn
