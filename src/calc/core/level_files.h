#pragma once
// The per-floor result files of a driver's tail, written into the workspace's
// WorkDir as stem + CalcFloor + ".vrn". Every writer creates or replaces its
// files; a file that cannot be written throws platform::fs::RecordFileError.

namespace vorn {

// File stems of a level-2 family (TLevel2Kind): "F-Level2_" and "FBuzai_" for
// family 0, ...; "" outside 0..14.
const char* Level2Stem(int family);
const char* BuzaiStem(int family);

// The level-2 lists as <family>Buzai_<floor>.vrn (totals without option items).
void Buzai_FileWrite();
// The level-1 file(s), the level-2 file(s), BukkenMain.vrn, CalcCondition.vrn,
// CalcCondition2.vrn and YoboriData.vrn. For columns the remarks of the level-1
// list are cut at the first "%" for C-Level1_ (C-Level1G_ keeps them whole).
void Lvl_FileWrite();
// SubList as <K>-Sub_<floor>.vrn.
void Sub_FileWrite();
// Slabs and walls only: the misc-kind line blocks and totals.
void ZatsuLines_Write();
// Slabs and walls only: the misc-kind detail records.
void ZatsuSub_Write();
// HonsuList as <K>-HonsuNumberData<floor>.vrn (K = F, BC, C, G, R, S or W;
// other kinds write nothing).
void HonsuList_FileWrite();

}  // namespace vorn
