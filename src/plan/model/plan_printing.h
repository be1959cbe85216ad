#pragma once
// Framing-plan printing: the current floor on one landscape page with its
// title block, the grid lines with spans and street names, and the placed
// members (walls, strip footings, girders, nodes, wall openings, mat-slab
// and slab labels) drawn with the geometry of the screen, at 1/100, 1/200, ...
// as the plan fits the page; and the two calibration sheets of the printer's
// scale. Run drawing and region labels reach the print routines through the
// draw target while PlanPrinting is set.

#include <cstdint>
#include <string>

#include "plan/model/fsz_model.h"
#include "plan/model/plan_drawing.h"
#include "plan/model/plan_extents.h"
#include "plan/model/plan_print_page.h"
#include "plan/model/print_settings_file.h"

namespace vorn {

// Tool of the wall part in which runs print only their openings.
inline constexpr std::int32_t kWallOpeningsSubMode = 4;

// A-B length the scale uses, in the page's device pixels: that of the last
// measuring sheet (kept at 600 dots per inch, so a calibration holds on a
// finer device too), or, before any was printed, the length a measuring
// sheet would have on this page.
std::int32_t EffectiveABLength(const TPlanPrintSettings& s, const TPlanPrintDevice& page);

// The base scale s0 (device pixels per plan millimetre at 1/100) from the A-B
// length and a measured text; false when the text is refused.
bool PlanBaseScale(const TPlanPrintSettings& s, const TPlanPrintDevice& page, const std::string& measured,
                   long double& s0);

class TPlanPrint {
 public:
  // The settings are read, and the scale denominator and print flags set.
  TPlanPrint(TFszModel& m, TPlanPrintSettings& s, TPlanPrintDevice& page);

  // The whole print job of the current floor. False, with nothing printed,
  // when the measured value of the settings is no positive number.
  bool PrintFramingPlan();

  // The steps, each on the running job.
  // Print scale, scale denominator and origin for what the print draws of the
  // plan (PrintedPlanExtents) from the base scale: the largest of 1/100,
  // 1/200, ... at which it is narrower than the page less 100 units and,
  // placed 100 pixels above the page's centre, lies below the sheet's top
  // and above the title block.
  void SetupPlanPrint(long double s0);
  // The extents, in plan metres, of the plan's points and nodes and of the
  // outline of every wall, strip footing, girder, footing and column the
  // print draws; nothing is drawn.
  TPlanExtents PrintedPlanExtents();
  void PrintTitleBlock();
  void PrintGridLines();
  void PrintXSpans();
  void PrintYSpans();
  void PrintGBWMember(std::int32_t row, std::int32_t first, std::int32_t last);
  void PrintFszNode(std::int32_t node);
  void PrintWallOpenings(std::int32_t row, std::int32_t first, std::int32_t last);
  void PrintSlabLabel(std::int32_t region);
  void PrintRPlateLabel(std::int32_t region);

  // "1F、梁伏図": the floor name, the printed parts and "伏図".
  std::string DrawingType() const;
  // The draw target whose print routines are these.
  TPlanDrawTarget& Target() { return target_; }

  // Print flags and counters of the running job.
  bool NodeNumbers = false;
  bool GirderNumbers = false;
  bool WallNumbers = false;
  bool RPlateNumbers = false;
  bool SlabNumbers = false;
  std::int32_t GirderCounter = 0;
  std::int32_t WallCounter = 0;

 private:
  std::int32_t Units(std::int32_t n, int axis) const { return PlanPrintUnits(page_, n, axis); }
  void UseLabelFont(std::int32_t height, std::int32_t escapement);
  void CentredText(float x, float y, std::int32_t h, const std::string& text);
  void PrintRunOutline(std::int32_t row, std::int32_t first);
  void PrintPlanSegments(std::int32_t row, std::int32_t first, std::int32_t last);
  void PrintRegionLabel(const TFszSlabRec& r, std::int32_t region, std::int32_t letter, bool numbers);
  void WalkAllRuns();
  // Walls, strip footings, girders and nodes, in the print's order.
  void WalkMemberPasses();
  void WidenByRunOutline(std::int32_t row, std::int32_t first);
  void WidenByNodeOutline();

  TFszModel& m_;
  TPlanPrintSettings& s_;
  TPlanPrintDevice& page_;
  platform::gfx::TCanvas& c_;
  TPlanDrawTarget target_;
  // While set, the member passes widen printed_ by each outline instead of
  // printing it.
  bool measuring_ = false;
  TPlanExtents printed_;
};

// The measuring sheet (its own job): the segment A-B at half the page width;
// its length in device pixels becomes the settings' A-B length.
void PrintScaleMeasureSheet(TPlanPrintDevice& page, TPlanPrintSettings& s);

// The check sheet (its own job): 10.00 m at 1/100 with the calibration of the
// settings and the measured text given. False, with nothing printed, when the
// text is refused.
bool PrintScaleCheckSheet(TPlanPrintDevice& page, TPlanPrintSettings& s, const std::string& measured);

}  // namespace vorn
