/*
 * Binds FootingCalcMain to skFooting, so a calculation run reaches it by kind.
 */
#include "calc/members/footing/footing_driver_install.h"

#include "calc/core/calc_drivers.h"
#include "calc/members/footing/footing_main.h"

namespace vorn {

void InstallFootingDriver() { InstallCalcDriver(skFooting, FootingCalcMain); }

}  // namespace vorn
