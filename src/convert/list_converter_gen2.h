#pragma once
// ConvertLstNew2Files: second-generation member lists ("…LstNew.vrn", counts
// "SecNumLstNew.vrn") to the current ones ("…LstNew2.vrn",
// "SecNumLstNew2.vrn"). The records keep their bytes except one field: the
// blinding-concrete thickness (a) of footings, girders of floor 1, mat slabs,
// slabs and walls is replaced by the number of a sub-base position of the
// project's sub-base table, which the conversion builds from the thickness
// pairs (a, b) found. Does nothing when "SecNumLstNew2.vrn" exists. The
// second-generation files stay. File errors throw platform::fs::RecordFileError.

#include <cstdint>
#include <string>

#include "convert/work_files.h"
#include "app/initial_values_records.h"

namespace vorn {

inline constexpr char kBelowConversionFailed[] = "地業、捨てコンの変換がうまくいきませんでした";

// `below` is the program-wide sub-base table; positions of kinds with records
// and the other positions the conversion allocates change, and the table is
// written to "RangeBelowItem.vrn".
void ConvertLstNew2Files(const std::string& workDir, std::int32_t floorCount, TRangeBelowRec& below,
                         const TConvertMessage& message);

// Assigns sub-base positions to thickness pairs, one kind after the other.
class TBelowPositionAssigner {
 public:
  TBelowPositionAssigner(TRangeBelowRec& below, const TConvertMessage& message) : below_(below), message_(message) {}

  // Starts the list of a kind with its own position 1 … 5.
  void BeginKind(std::int32_t ownPosition, bool footing);
  // The position of one record's pair. With every other position in use the
  // message is shown and the kind's own position is given, a position every
  // reader knows.
  std::int32_t Assign(float a, float b);
  // After the footing list: an entry 3 of thickness 0 becomes empty in every position.
  void ClearZeroThirdEntries();

 private:
  void FillPosition(std::int32_t position, float a, float b);

  TRangeBelowRec& below_;
  const TConvertMessage& message_;
  std::int32_t ownPosition_ = 1;
  bool footing_ = false;
  bool havePair_ = false;
  float pairA_ = 0, pairB_ = 0;
  std::int32_t othersInUse_ = 0;
};

}  // namespace vorn
