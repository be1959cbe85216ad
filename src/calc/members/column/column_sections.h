#pragma once
// The concrete and formwork lines of a column or pedestal from its section,
// height and girder-joint deduction, and the pedestal's surplus soil and
// backfill below ground. Each quantity is the value of its formula text.

namespace vorn {

void ColumnConcrete_Calc();
void ColumnKata_Calc();
void BaseColumnConcrete_Calc();
void BaseColumnKata_Calc();
void BaseColumnEarth_Calc();

}  // namespace vorn
