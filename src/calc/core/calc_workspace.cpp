/*
 * Creates the calculation workspace, registers it as the open one and guards its fixed capacities.
 */
#include "calc/core/calc_workspace.h"

#include "app/program_tables.h"
#include "calc/core/calc_errors.h"
#include "calc/core/calc_globals.h"

namespace vorn {

namespace {
// Does not own the workspace; the constructor sets it and the destructor clears it.
TCalcWorkspace* current = nullptr;
}  // namespace

TCalcWorkspace::TCalcWorkspace(bool dataCheckMode) {
  // The per-floor tables hold floors 1..100, as many as the project header allows.
  if (FloorCount > kCalcMaxFloors)
    throw TCalcCapacityError("物件の階数が上限の100階を超えています。");
  if (!dataCheckMode) NBaseDataLst = std::make_unique<TRecordList<TNBaseDataRec>>();
  ResultOut4Buf = std::make_unique<TResultOut4Rec>();
  std::vector<ShortString<20>>().swap(SlitTypeList);
  // Comes last, so a project refused above never becomes the open workspace.
  current = this;
}

TCalcWorkspace::~TCalcWorkspace() {
  std::vector<ShortString<20>>().swap(SlitTypeList);
  // A workspace opened later stays registered when an older one is destroyed.
  if (current == this) current = nullptr;
}

std::int32_t TCalcWorkspace::TakeBarLine() {
  if (CalcLineNo < 0 || CalcLineNo >= kBarLineCount)
    ThrowMemberCapacity(CurMemberName.view(), "鉄筋行", "151行");
  // Returns the line before counting on: at 150 it hands out 150, and the next call throws.
  return CalcLineNo++;
}

void TCalcWorkspace::CheckFloor(std::int32_t floor) {
  if (floor < 1 || floor > kCalcMaxFloors)
    throw TCalcCapacityError("階が計算できる範囲（1～100階）を超えています。");
}

TCalcWorkspace& CalcWork() {
  if (current == nullptr) throw TCalcError("積算基準メニューが開かれていません。");
  return *current;
}

bool CalcWorkOpen() { return current != nullptr; }

}  // namespace vorn
