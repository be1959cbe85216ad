#pragma once
// Puts the footing driver into the calculation run's driver table (kind 1);
// called once when the program starts.

namespace vorn {

void InstallFootingDriver();

}  // namespace vorn
