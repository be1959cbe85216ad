/*
 * Stores the estimating-rule options as small files and reads Print.ini back. After a run,
 * WriteCalcOptionFiles gathers values from the workspace, the option globals and the controls,
 * packs them into the record layouts and writes them to the work folder, ending with Print.ini.
 * SaveClosingOptions and WriteCalcCustomize need no run and store defaults in the program folder.
 * Print.ini carries no names, so rg_btn_Write and rg_btn_Read depend on the same order of groups.
 */
#include "calc/core/option_files.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/text_routines.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_folders.h"
#include "calc/core/calc_options.h"
#include "calc/core/joint_rules.h"
#include "calc/core/option_check.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

namespace {

std::string In(const std::string& dir, const char* name) { return fs::JoinPath(dir, name); }

template <class T>
void WriteBlock(const std::string& dir, const char* name, const T& block) {
  fs::WriteBlockFile(In(dir, name), block);
}

}  // namespace

bool ReadOptionBlock(const std::string& path, void* dst, std::size_t size) {
  if (!fs::FileExists(path)) return false;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  // Asking for no more than the file holds lets a short file fill just the start of `dst`: 24
  // bytes into a 32-byte record leave the last 8 as they were.
  r.ReadBytes(dst, std::min(size, r.Size()));
  return true;
}

void WriteCalcOptionFiles(const TCalcWorkspace& ws, const TCalcOptionControls& c) {
  const std::string& dir = ws.WorkDir;
  WriteBlock(dir, kIsGBSeperateFile, IsGBSeperate);
  WriteBlock(dir, kIsSuteKataFSFile,
             TSuteKataFSFile{static_cast<std::uint8_t>(c.clbsuteKataNoRPlate ? 1 : 0),
                             static_cast<std::uint8_t>(c.clbsuteKataNoSlab ? 1 : 0)});
  WriteBlock(dir, kGrangeModeFile, ws.GrangeMode);
  WriteBlock(dir, kColumnHookModeFile, ws.ColumnHookMode);
  TJointStringFile joints{};
  for (int i = 0; i < 3; ++i) joints.Texts[i] = JointStrings[i];
  WriteBlock(dir, kJointStringFile, joints);
  TGJointTanFile tan{};
  tan.Mode = GJointTanMode;
  for (int i = 0; i < kTanEditCount; ++i) tan.Texts[i] = GJointTanTexts[i];
  WriteBlock(dir, kGJointNewTanFile, tan);
  TGJointRenFile ren{};
  ren.Flag = GJointRenFlag;
  for (int i = 0; i < kRenEditCount; ++i) ren.Texts[i] = GJointRenTexts[i];
  WriteBlock(dir, kGJointNewRenFile, ren);
  WriteBlock(dir, kTateguLenPtnModeFile, TTateguLenPtnFile{ws.OpeningAreaLimit, ws.IsOpeningSideJoin});
  TGAncCon2File anc{};
  anc.UpperRule = ws.GAncRule[0];
  anc.LowerRule = ws.GAncRule[1];
  // The workspace indexes by rule and then side, the file by side and then rule: GAncValues[2][1]
  // goes to LowerValues[2].
  for (int k = 0; k < 3; ++k) {
    anc.UpperValues[k] = ws.GAncValues[k][0];
    anc.LowerValues[k] = ws.GAncValues[k][1];
  }
  WriteBlock(dir, kGAncCon2File, anc);
  WriteBlock(dir, kIsHunchToTopFile, ws.IsHunchToTop);
  WriteBlock(dir, kIsRminusFFile, ws.IsRminusF);
  WriteBlock(dir, kIsNotMinusCFile, ws.IsNotMinusC);
  WriteBlock(dir, kIsColumn1mFile, IsColumn1m);
  TGasStringFile gas{};
  // GasNames counts from 1 and the file from 0, so weld 57 lands in Names[56] and GasNames[0] is
  // not stored.
  for (int w = 1; w <= kWeldCount; ++w) gas.Names[w - 1] = ws.GasNames[w];
  WriteBlock(dir, kGasStringFile, gas);
  WriteBlock(dir, kGasJointPtnFile, GasJointPtn);
  TZatsuOptionFile zatsu{};
  zatsu.SlabName1 = ZatsuSlabName1;
  zatsu.WallName1 = ZatsuWallName1;
  zatsu.SlabKind1 = ZatsuSlabKind1;
  zatsu.WallKind1 = ZatsuWallKind1;
  zatsu.SlabName2 = ZatsuSlabName2;
  zatsu.WallName2 = ZatsuWallName2;
  zatsu.SlabKind2 = ZatsuSlabKind2;
  zatsu.WallKind2 = ZatsuWallKind2;
  WriteBlock(dir, kZatsuOptionFile, zatsu);
  // The restore reads these two; without them the user's choices would be
  // lost at the next opening.
  WriteBlock(dir, kIsHunchToTopUpFile, ws.IsTopEndBarOnly);
  rg_btn_Write(dir, c);
}

void rg_btn_Write(const std::string& workDir, const TCalcOptionControls& c) {
  std::string text;
  // The position of a line is its only key. rgCalcType comes last and is not among the eight that
  // rg_btn_Read restores.
  for (std::int32_t item : {c.rgShiyoDrive, c.rgPanelMinus, c.rgSuteconPanel, c.rgOpenInside, c.rgUpKata,
                            c.rgKgOrM, c.rgLossRate, c.rgYobori, c.rgCalcType})
    text += std::to_string(item) + "\r\n";
  fs::ByteWriter w;
  w.WriteBytes(text.data(), text.size());
  w.Save(In(workDir, kPrintIniFile));
}

void rg_btn_Read(const std::string& workDir, TCalcOptionControls& c) {
  const std::string path = In(workDir, kPrintIniFile);
  if (!fs::FileExists(path)) return;
  fs::ByteReader r = fs::ByteReader::FromFile(path);
  std::string bytes(r.Size(), '\0');
  r.ReadBytes(bytes.data(), bytes.size());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits at LF and drops a CR before it; a last line without LF counts too. "0\r\n1\r\n" gives
  // "0" and "1" with no empty third line, since `start` then equals the size.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  struct Group {
    std::int32_t* Item;
    int Count;
  };
  // Same order as the first eight items in rg_btn_Write; the counts bound what a line can select.
  const Group groups[8] = {{&c.rgShiyoDrive, OptionItems::rgShiyoDrive}, {&c.rgPanelMinus, OptionItems::rgPanelMinus},
                           {&c.rgSuteconPanel, OptionItems::rgSuteconPanel},
                           {&c.rgOpenInside, OptionItems::rgOpenInside}, {&c.rgUpKata, OptionItems::rgUpKata},
                           {&c.rgKgOrM, OptionItems::rgKgOrM}, {&c.rgLossRate, OptionItems::rgLossRate},
                           {&c.rgYobori, OptionItems::rgYobori}};
  for (std::size_t i = 0; i < 8; ++i) {
    // A file with three lines puts the other five groups on item 0.
    const std::string text = Str_NumOnly(i < lines.size() ? lines[i] : std::string("0"));
    std::int32_t value = 0;
    if (!TryTextToInt(text, value)) continue;
    // Numbers out of range are clamped: 9 for rgYobori with its 6 items becomes 5, and -3 becomes
    // -1.
    SetGroupItem(*groups[i].Item, value, groups[i].Count);
  }
}

void SaveClosingOptions(TCalcWorkspace& ws, TCalcOptionControls& c) {
  // Read first, since this can throw, and kept local until the joint texts have passed as well.
  const float depth = StirrupJointDepth(c);
  // A joint text that is no number would stay the user's default and be
  // refused by every later run: it is refused before anything is written.
  ShortString<5> joints5[3];
  joints5[0] = c.Edit8;
  joints5[1] = c.Edit9;
  joints5[2] = c.Edit11;
  // The check sees the five-byte strings, the same ones that are stored below.
  for (int i = 0; i < 3; ++i) JointString_Check(i, joints5[i].view());
  // From here on both inputs have passed, so the globals can take them and the files follow.
  StrJoint = depth;
  for (int i = 0; i < 3; ++i) JointStrings[i] = joints5[i];
  const std::string progDir = CalcProgDir(ws);
  WriteBlock(progDir, kStrJointFile, StrJoint);
  TJointStringFile joints{};
  for (int i = 0; i < 3; ++i) joints.Texts[i] = JointStrings[i];
  WriteBlock(progDir, kJointStringFile, joints);
  WriteBlock(ws.WorkDir, kJointStringFile, joints);
}

void WriteCalcCustomize(const TCalcWorkspace& ws) { WriteBlock(CalcProgDir(ws), kCalcCustomizeFile, ws.CalcCustomize); }

}  // namespace vorn
