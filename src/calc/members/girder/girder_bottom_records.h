#pragma once
// The bottom formwork of the floor's girders for the reference data
// ("GsokoKata<floor>.vrn") and the wall-connection deductions by formwork
// kind ("GsokoKataMinus<floor>.vrn").

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/core/reference_data_records.h"

namespace vorn {

// The records of the girder pass in hand, in the order they were made.
extern std::vector<TGsokoKataRec> GsokoKataList;

// "GsokoKata<floor>.vrn": count, then the records (padding zero).
void GsokoKata_FileWrite(const std::string& workDir, std::int32_t floor);
// "GsokoKataMinus<floor>.vrn": 100 rows of four floats (classes FG, FB, G, B).
void GsokoKataMinus_FileWrite(const std::string& workDir, std::int32_t floor, const float (&sums)[4][100]);

}  // namespace vorn
