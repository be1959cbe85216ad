#pragma once
// Puts the girder driver into the calculation run's driver table (kind 4);
// called once when the program starts.

namespace vorn {

void InstallGirderDriver();

}  // namespace vorn
