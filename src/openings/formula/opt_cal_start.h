#pragma once
// What the formula window takes from and leaves for the rest of the program
// when it opens and closes: the part that matches the member list's last
// page, the page the window leaves behind, the automatic-joint settings of
// the project, and the concrete kind names.

#include <cstdint>
#include <string>

#include "spec/shiyo_type_record.h"

namespace vorn {

// The part (1 ... 11) shown first after the member list was on page kind
// `listKind`; the pedestal page (7) gives 基礎柱, unknown kinds 基礎.
std::int32_t OptPartOfListKind(std::int32_t listKind);
// The member-list page kind left behind when the window closes on `part`;
// parts without a list page (階段, the misc parts) keep `listKind`.
std::int32_t ListKindOfOptPart(std::int32_t part, std::int32_t listKind);

// JointStrings := "13", "6", "7", then the three values of the work
// folder's "JointString.vrn" when it exists (the program folder's copy is
// not consulted here). A damaged file keeps the preset values.
void ReadWorkJointStrings(const std::string& workDir);

// The concrete kinds of "ShiyoTypeNew.vrn" in the work folder; `rec` stays
// as it is when the file is missing or damaged.
void ReadShiyoTypeCopy(const std::string& workDir, TShiyoTypeRec& rec);

}  // namespace vorn
