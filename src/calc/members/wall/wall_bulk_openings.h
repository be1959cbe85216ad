#pragma once
// The openings entered in bulk for a floor (EasyTategu<floor>.vrn): each
// record is a member line of its own on the wall it names, holding the
// concrete and formwork its openings take away from that wall.

#include <string>
#include <string_view>
#include <vector>

#include "openings/easy_tategu.h"

namespace vorn {

// Computes and files every bulk record of the calculation floor. Records
// whose wall the list does not hold are not computed; their wall names are
// added to `unlisted` (once each). Records the window would have refused
// where they were typed are left out and told together.
void BulkOpenings_Pass(std::vector<std::string>& unlisted);

// The concrete and formwork lines of the bulk record in hand (its opening is
// the one entry of WallOpeningList).
void BulkOpeningConcrete_Calc();
void BulkOpeningFormwork_Calc();

// The bar lines of the bulk record in hand: the wall bars and ties its
// opening cuts (with the record's bar deduction) and its own reinforcement.
void BulkOpeningBars_Calc(const TEasyTateguRec& rec);

// The position code of a bulk record: one hexadecimal digit; -1 for anything else.
int BulkPosition_Of(std::string_view text);

}  // namespace vorn
