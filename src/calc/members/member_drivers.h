#pragma once
// Every member driver of this area in the run's table, as the program starts
// with them.

namespace vorn {

void InstallMemberDrivers();

}  // namespace vorn
