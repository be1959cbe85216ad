#pragma once
// What the print run and the CSV exports take of the last calculation before
// they read its results: the girder/beam split and the fixed excavation
// margin, the run's conditions (CalcCondition.vrn, CalcCondition2.vrn) and the
// project summary (BukkenMain.vrn), all from the work folder.

namespace vorn {

enum class TStoredRunState { Ready, NoCondition, NoCondition2 };

// IsGBSeperate := 1, then the byte of IsGBSeperate.vrn when it exists;
// YoboriFixed := YoboriData.vrn, or "0.5" without it.
void LoadRunFlags();
// Reads CalcCondition.vrn and CalcCondition2.vrn into LastCondition and
// LastCondition2; says which is missing (the first missing stops the read).
// A damaged file throws platform::fs::RecordFileError naming it.
TStoredRunState ReadStoredConditions();
// The stored conditions into the workspace and YoboriPattern and StrJoint,
// so that pages and totals follow the run that made the results.
void TakeStoredConditions();
// Only the output unit and the loss-rate switch of the stored run: the
// totals of a CSV export then match the printed ones.
void TakeStoredUnitAndLoss();
// BukkenMain.vrn into BukkenMainBuf when it exists.
void LoadBukkenMain();

}  // namespace vorn
