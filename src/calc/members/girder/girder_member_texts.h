#pragma once
// Closing of one girder member: the earthwork option, name, heading and
// location texts, the member's quantities added into the totals record of
// its name, and the line block, long-formula record and totals record stored
// in the floor's lists.

namespace vorn {

void GirderMemberTexts();

}  // namespace vorn
