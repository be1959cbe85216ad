#pragma once
// Whether a project holds data that names formwork kinds by their number
// (member lists, formula-defined quantities, beam thickenings): such a
// project must not see its kinds renumbered.

#include <string>

namespace vorn {

bool ProjectRefersToFormworkKinds(const std::string& workDir);

}  // namespace vorn
