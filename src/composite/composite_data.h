#pragma once
// The data of the composite-member window that the framing plan does not
// carry: the thickenings of the current floor, the slits and placed
// openings of every floor, and the opening sizes; with the routines that
// load and save them ("ComplexMashiconGNew" n, "ComplexRegSlit" n, "FixAll" n,
// "ComplexFixSize.vrn").

#include <cstdint>
#include <string>
#include <vector>

#include "composite/fix_size_record.h"
#include "composite/mashicon_record.h"
#include "composite/reg_slit_record.h"
#include "plan/model/fix_all_record.h"

namespace vorn {

std::string MashiconFileName(std::int32_t floor);  // "ComplexMashiconGNew" + floor + ".vrn"
std::string RegSlitFileName(std::int32_t floor);   // "ComplexRegSlit" + floor + ".vrn"
std::string FixAllFileName(std::int32_t floor);    // "FixAll" + floor + ".vrn"
inline constexpr char kFixSizeFile[] = "ComplexFixSize.vrn";

class CompositeData {
 public:
  // Thickenings of the current floor.
  std::vector<TMashiconRec> MashiList;
  // Thickenings of the current floor whose girder index is outside the
  // floor's members: not shown, but written back with the floor so that
  // nothing is lost; the calculation reports them.
  std::vector<TMashiconRec> UnmatchedMashi;
  // Slits and placed openings of floors 1 ... floorCount (index = floor; 0 unused).
  std::vector<std::vector<TRegSlitRec>> FloorSlits;
  std::vector<std::vector<TFixAllRec>> FloorFixes;
  // One record per opening type, then the extra records of ComplexFixSize.vrn,
  // then those made while checking the placed openings.
  std::vector<TFixSizeRec> FixSizeList;
  // Number of opening types FixSizeList starts with.
  std::int32_t OpeningTypeCount = 0;
  // The placed openings that the opening check gave the name of their size
  // in place of the size text the plan holds ("2*1" became "Fx5"): each as
  // renamed, with the whole name the plan gave it. The files get the plan's
  // texts back (FixesForFile).
  struct TPlanSizeText {
    std::int32_t Floor = 0;
    TFixAllRec Renamed{};
    std::string PlanName;
  };
  std::vector<TPlanSizeText> PlanSizeTexts;

  // Rebuilds FixSizeList from "Tateg.vrn" / "TategWallG.vrn" and the extra
  // records of "ComplexFixSize.vrn".
  void BuildFixSizeList(const std::string& workDir);
  // Writes "ComplexFixSize.vrn": OpeningTypeCount, the list's count, the list.
  void SaveFixSizeList(const std::string& workDir) const;

  // The floor's placed openings as the files take them: an opening renamed
  // by the opening check and unchanged since gets its plan text again; any
  // other opening of a free size made or found for plan texts gets the first
  // of those texts (the same size as the plan writes it), the characters its
  // position code drops kept.
  std::vector<TFixAllRec> FixesForFile(std::int32_t floor) const;

  // Writes the current floor's thickenings, then the slits and openings of
  // every floor, the openings as FixesForFile gives them. +68 holds the
  // number of openings at the place, which a save must not reset.
  void SaveCompositeFloorData(const std::string& workDir, std::int32_t curFloor, std::int32_t floorCount) const;
  // Reads the current floor's thickenings; those whose girder index is not
  // in 0 ... memberCount - 1 go to UnmatchedMashi. Returns the message to
  // show about them, empty when there are none.
  std::string LoadFloorMashi(const std::string& workDir, std::int32_t curFloor, std::int32_t memberCount);
  // LoadFloorMashi, then the placed openings and slits of every floor. The
  // window then checks the placed openings and builds the outlines.
  std::string LoadCompositeData(const std::string& workDir, std::int32_t curFloor, std::int32_t floorCount,
                                std::int32_t memberCount);
};

}  // namespace vorn
