#pragma once
// LossRateNew.vrn: 100 float32 loss percentages of bar rows 1..100, no
// header. Every reader takes what the file holds: a short file gives the
// rows it has and leaves the others as they were.

#include <string>

#include "calc/core/calc_records.h"

namespace vorn {

// The file in a work folder.
std::string LossRateFilePath(const std::string& workDir);

// Reads the rates the file holds into rates[1..]; false (nothing changed)
// when the file is missing.
bool ReadLossRatesOver(const std::string& path, float (&rates)[kBarRowCount + 1]);

// Writes rates[1..100] whole, replacing the file only once it is written;
// false when it cannot be written.
bool WriteLossRates(const std::string& path, const float (&rates)[kBarRowCount + 1]);

}  // namespace vorn
