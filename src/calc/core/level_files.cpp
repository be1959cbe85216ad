/*
 * Saves the result lists of the open workspace as binary files, one file per list and floor. A
 * public writer first gets the workspace from WriterWorkspace, which rejects an invalid kind or an
 * empty folder, then picks a stem by kind or family and passes the list to WriteList. Blocks that
 * belong to the whole run go through WriteRunWideBlock. Lvl_FileWrite also changes what it saves:
 * it cuts the column remarks in Lvl1List and sets the written marks in LastCondition2.
 */
#include "calc/core/level_files.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "calc/core/calc_errors.h"
#include "calc/core/calc_options.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/level_records.h"
#include "calc/core/section_kind.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

using platform::fs::ByteWriter;

// Indexed by TLevel2Kind, so the order must follow that enum: entry 2 is R here, while entry 2 of
// the kind-indexed tables below is C.
const char* const kLevel2Stems[kLevel2KindCount] = {
    "F-Level2_",  "BC-Level2_", "R-Level2_", "FG-Level2_", "FB-Level2_",
    "C-Level2_",  "G-Level2_",  "B-Level2_", "S-Level2_",  "Do-Level2_",
    "W-Level2_",  "STR-Level2_", "Z1-Level2_", "Z2-Level2_", "Z3-Level2_"};
const char* const kBuzaiStems[kLevel2KindCount] = {
    "FBuzai_", "BCBuzai_", "RBuzai_", "FGBuzai_", "FBBuzai_", "CBuzai_", "GBuzai_", "BBuzai_",
    "SBuzai_", "DoBuzai_", "WBuzai_", "STRBuzai_", "Z1Buzai_", "Z2Buzai_", "Z3Buzai_"};

// Level-1 and Sub_ stems of kinds 1..11.
const char* const kLevel1Stems[11] = {"F-Level1_", "BC-Level1_", "C-Level1G_", "G-Level1_",
                                      "R-Level1_", "S-Level1_",  "W-Level1_",  "STR-Level1_",
                                      "Z1-Level1_", "Z2-Level1_", "Z3-Level1_"};
// Indexed by CalcSection - 1, so kind 4 takes entry 3, "G-Sub_".
const char* const kSubStems[11] = {"F-Sub_", "BC-Sub_", "C-Sub_",   "G-Sub_",  "R-Sub_", "S-Sub_",
                                   "W-Sub_", "STR-Sub_", "Z1-Sub_", "Z2-Sub_", "Z3-Sub_"};

// Level-2 family of the one list (Lvl2List1) of a kind other than girders and slabs.
int SingleFamily(std::int32_t kind) {
  // Girders and slabs have several lists and would fall into the default as Z3; WriteLevel2Lists
  // handles both before it calls this.
  switch (kind) {
    case skFooting: return kLvl2F;
    case skPedestal: return kLvl2BC;
    case skColumn: return kLvl2C;
    case skRPlate: return kLvl2R;
    case skWall: return kLvl2W;
    case skStair: return kLvl2STR;
    case skZatsu1: return kLvl2Z1;
    case skZatsu2: return kLvl2Z2;
    default: return kLvl2Z3;
  }
}

// The workspace of a writer: open, with a member kind, a floor and a folder.
TCalcWorkspace& WriterWorkspace() {
  // The kind is checked before anything else because the writers use CalcSection - 1 as a table
  // index. The checks run before a file is touched.
  TCalcWorkspace& ws = CalcWork();
  if (!IsSectionKind(ws.CalcSection)) throw TCalcError("計算する部位が正しくありません。");
  TCalcWorkspace::CheckFloor(ws.CalcFloor);
  if (ws.WorkDir.empty()) throw TCalcError("作業フォルダが設定されていません。");
  return ws;
}

// Stem "F-Sub_" on floor 3 gives "F-Sub_3.vrn" in WorkDir.
std::string FloorFile(const TCalcWorkspace& ws, std::string_view stem) {
  std::string name(stem);
  name += std::to_string(ws.CalcFloor);
  name += ".vrn";
  return platform::fs::JoinPath(ws.WorkDir, name);
}

// Layout: a 32-bit record count, then the records. An empty list still writes its file, with count
// 0, so records of an earlier run do not stay behind.
template <class T>
void WriteList(const std::string& path, const TRecordList<T>& list) {
  ByteWriter w;
  w.WriteInt32(static_cast<std::int32_t>(list.Count()));
  for (const T& rec : list) w.Write(rec);
  std::move(w).Save(path);
}

// Same layout for a packed list, whose records are reached through ForEach instead of iteration.
template <class T>
void WriteList(const std::string& path, const TPackedRecordList<T>& list) {
  ByteWriter w;
  w.WriteInt32(static_cast<std::int32_t>(list.Count()));
  list.ForEach([&w](const T& rec) { w.Write(rec); });
  std::move(w).Save(path);
}

// A run-wide file written again with each floor's level files: written only
// when its bytes differ from what this run last wrote there (the file then
// already holds them).
template <class T>
void WriteRunWideBlock(TCalcWorkspace& ws, std::string_view name, const T& block) {
  ByteWriter w;
  w.Write(block);
  const std::string path = platform::fs::JoinPath(ws.WorkDir, name);
  // Without the map nothing is remembered between floors, so the block is saved on each call.
  if (!ws.RunWideWrites) {
    std::move(w).Save(path);
    return;
  }
  std::map<std::string, std::string>& written = *ws.RunWideWrites;
  const auto last = written.find(path);
  // The comparison is with the bytes remembered in memory; the file on disk is not read back.
  if (last != written.end() && last->second == w.bytes()) return;
  w.Save(path);
  // Remembered only after Save has returned: if it throws, the old entry stays and the new bytes
  // still count as different on the next call.
  written[path] = w.bytes();
}

// Writes the level-2 lists of the kind with the given stem table.
void WriteLevel2Lists(TCalcWorkspace& ws, const char* const stems[]) {
  // The list numbers have a fixed meaning per kind: for girders 1 to 4 are FG, FB, G and B, for
  // slabs 1 and 2 are S and Do. Whatever fills the lists must use the same assignment.
  switch (ws.CalcSection) {
    case skGirder:
      WriteList(FloorFile(ws, stems[kLvl2FG]), ws.Lvl2List1);
      WriteList(FloorFile(ws, stems[kLvl2FB]), ws.Lvl2List2);
      WriteList(FloorFile(ws, stems[kLvl2G]), ws.Lvl2List3);
      WriteList(FloorFile(ws, stems[kLvl2B]), ws.Lvl2List4);
      break;
    case skSlab:
      WriteList(FloorFile(ws, stems[kLvl2S]), ws.Lvl2List1);
      WriteList(FloorFile(ws, stems[kLvl2Do]), ws.Lvl2List2);
      break;
    default:
      WriteList(FloorFile(ws, stems[SingleFamily(ws.CalcSection)]), ws.Lvl2List1);
      break;
  }
}

// Cuts a remark at its first "%", clearing what lay behind it.
void CutRemark(ShortString<30>& remark) {
  std::size_t pos = platform::text::FindChar(remark.view(), '%');
  if (pos == std::string_view::npos) return;
  // A copy is needed, since clear() wipes the text the view refers to. "ab%cd" becomes "ab"; a
  // remark that starts with "%" becomes empty.
  std::string kept(remark.view().substr(0, pos));
  remark.clear();
  remark.assign(kept);
}

bool HasMiscLists(std::int32_t kind) { return kind == skSlab || kind == skWall; }

}  // namespace

const char* Level2Stem(int family) {
  return family >= 0 && family < kLevel2KindCount ? kLevel2Stems[family] : "";
}

const char* BuzaiStem(int family) {
  return family >= 0 && family < kLevel2KindCount ? kBuzaiStems[family] : "";
}

// Writes the same Lvl2 lists as Lvl_FileWrite under other stems, so the content depends on the
// moment of the call: for totals without option items it must run before those are added.
void Buzai_FileWrite() {
  TCalcWorkspace& ws = WriterWorkspace();
  WriteLevel2Lists(ws, kBuzaiStems);
}

void Lvl_FileWrite() {
  TCalcWorkspace& ws = WriterWorkspace();
  WriteList(FloorFile(ws, kLevel1Stems[ws.CalcSection - 1]), ws.Lvl1List);
  // The full list has just gone to C-Level1G_. The cut works in place, so it must follow that
  // write, and Lvl1List keeps the shortened remarks afterwards.
  if (ws.CalcSection == skColumn) {
    for (TLevel1Rec& rec : ws.Lvl1List) CutRemark(rec.Remark);
    WriteList(FloorFile(ws, "C-Level1_"), ws.Lvl1List);
  }
  WriteLevel2Lists(ws, kLevel2Stems);
  WriteRunWideBlock(ws, "BukkenMain.vrn", ws.BukkenMainBuf);
  WriteRunWideBlock(ws, "CalcCondition.vrn", LastCondition);
  // The marks are set before the block is turned into bytes, otherwise the file would not carry
  // them.
  LastCondition2.Written1 = 1;
  LastCondition2.Written2 = 1;
  LastCondition2.Written3 = 1;
  LastCondition2.WrittenMark = "1";
  WriteRunWideBlock(ws, "CalcCondition2.vrn", LastCondition2);
  WriteRunWideBlock(ws, "YoboriData.vrn", YoboriFixed);
}

void Sub_FileWrite() {
  TCalcWorkspace& ws = WriterWorkspace();
  WriteList(FloorFile(ws, kSubStems[ws.CalcSection - 1]), ws.SubList);
}

void ZatsuLines_Write() {
  TCalcWorkspace& ws = WriterWorkspace();
  // Other kinds leave quietly, but only after the workspace checks, which can still throw.
  if (!HasMiscLists(ws.CalcSection)) return;
  const bool slab = ws.CalcSection == skSlab;
  WriteList(FloorFile(ws, slab ? "S-Level1Z1_" : "W-Level1Z1_"), ws.CalcLineListZ1);
  WriteList(FloorFile(ws, slab ? "S-Level1Z2_" : "W-Level1Z2_"), ws.CalcLineListZ2);
  WriteList(FloorFile(ws, slab ? "S-Level1Z3_" : "W-Level1Z3_"), ws.CalcLineListZ3);
  WriteList(FloorFile(ws, slab ? "S-Level2Z1_" : "W-Level2Z1_"), ws.BuzaiListZ1);
  WriteList(FloorFile(ws, slab ? "S-Level2Z2_" : "W-Level2Z2_"), ws.BuzaiListZ2);
  WriteList(FloorFile(ws, slab ? "S-Level2Z3_" : "W-Level2Z3_"), ws.BuzaiListZ3);
}

void ZatsuSub_Write() {
  TCalcWorkspace& ws = WriterWorkspace();
  if (!HasMiscLists(ws.CalcSection)) return;
  const bool slab = ws.CalcSection == skSlab;
  WriteList(FloorFile(ws, slab ? "S-Sub_Z1_" : "W-Sub_Z1_"), ws.SubListZ1);
  WriteList(FloorFile(ws, slab ? "S-Sub_Z2_" : "W-Sub_Z2_"), ws.SubListZ2);
  WriteList(FloorFile(ws, slab ? "S-Sub_Z3_" : "W-Sub_Z3_"), ws.SubListZ3);
}

void HonsuList_FileWrite() {
  TCalcWorkspace& ws = WriterWorkspace();
  // Indexed by CalcSection itself; entry 0 is a filler because kinds start at 1.
  static const char* const kStems[8] = {nullptr, "F", "BC", "C", "G", "R", "S", "W"};
  // Keeps the index within the eight entries; kinds above walls have no stem here.
  if (ws.CalcSection > skWall) return;
  std::string stem = kStems[ws.CalcSection];
  stem += "-HonsuNumberData";
  WriteList(FloorFile(ws, stem), ws.HonsuList);
}

}  // namespace vorn
