/*
 * Registers the girder calculation as the run's driver for skGirder.
 */
#include "calc/members/girder/girder_driver_install.h"

#include "calc/core/calc_drivers.h"
#include "calc/members/girder/girder_main.h"

namespace vorn {

void InstallGirderDriver() { InstallCalcDriver(skGirder, GirderCalcMain); }

}  // namespace vorn
