/*
 * Keeps one table of member drivers, which starts with the stair and three misc-part drivers in
 * place. Installers reach it through CalcDrivers(), and the checked index rejects a bad kind
 * before the array is touched.
 */
#include "calc/core/calc_drivers.h"

#include "calc/core/calc_errors.h"
#include "calc/core/zatsu_drivers.h"

namespace vorn {

namespace {

void InstallOwnDrivers(TCalcDriverTable& t) {
  t.Kinds[skStair] = {StairCalcMain};
  t.Kinds[skZatsu1] = {Zatsu1CalcMain};
  t.Kinds[skZatsu2] = {Zatsu2CalcMain};
  t.Kinds[skZatsu3] = {Zatsu3CalcMain};
}

TCalcDriverTable MakeTable() {
  TCalcDriverTable t;
  InstallOwnDrivers(t);
  return t;
}

}  // namespace

TCalcDriver& TCalcDriverTable::operator[](std::int32_t kind) {
  if (!IsSectionKind(kind)) throw TCalcError("部位の番号 " + std::to_string(kind) + " は計算できません。");
  return Kinds[kind];
}

const TCalcDriver& TCalcDriverTable::operator[](std::int32_t kind) const {
  // Casting const away is sound because the other overload only checks the kind and returns a
  // reference.
  return const_cast<TCalcDriverTable&>(*this)[kind];
}

TCalcDriverTable& CalcDrivers() {
  // Built on the first call, so it is ready whenever an installer runs.
  static TCalcDriverTable table = MakeTable();
  return table;
}

void InstallCalcDriver(std::int32_t kind, TCalcDriverRun run) { CalcDrivers()[kind].Run = std::move(run); }

void InstallCalcTotals(TCalcTotalsRoutine totals) { CalcDrivers().TotalAll = std::move(totals); }

void ResetCalcDrivers() {
  TCalcDriverTable& t = CalcDrivers();
  // Clear every kind first: InstallOwnDrivers writes only four entries and would leave other
  // drivers standing.
  for (TCalcDriver& d : t.Kinds) d = TCalcDriver{};
  t.TotalAll = nullptr;
  InstallOwnDrivers(t);
}

}  // namespace vorn
