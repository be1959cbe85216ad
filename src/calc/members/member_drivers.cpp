/*
 * Fills the run's driver table by calling the installer of each member kind in turn; the mat
 * slab's, for example, enters RPlateCalcMain under skRPlate.
 */
#include "calc/members/member_drivers.h"

#include "calc/members/column/column_main.h"
#include "calc/members/column/pedestal_main.h"
#include "calc/members/footing/footing_driver_install.h"
#include "calc/members/girder/girder_driver_install.h"
#include "calc/members/matslab/matslab_driver.h"
#include "calc/members/slab/slab_driver.h"
#include "calc/members/wall/wall_main.h"

namespace vorn {

void InstallMemberDrivers() {
  InstallFootingDriver();
  InstallSlabDriver();
  InstallRPlateDriver();
  InstallGirderDriver();
  InstallWallDriver();
  InstallColumnDriver();
  InstallPedestalDriver();
}

}  // namespace vorn
