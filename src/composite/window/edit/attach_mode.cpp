#include "composite/window/edit/attach_mode.h"

namespace vorn {

void AttachModeStep(TComplexModel&, TComplexViewState&, const TPlanClickLink&, int, int) {}

void AttachModeClick(TComplexModel&, TComplexViewState&, const TPlanClickLink&, std::int32_t, int, int) {}

}  // namespace vorn
