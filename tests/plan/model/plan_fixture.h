#pragma once
// Small framing-plan floors for the plan model tests: a grid file of nX x nY
// lattice points and its default streets, a model whose work folder is a
// fresh temporary folder, and the program-wide floor tables set for a
// project of a few floors.

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plan/model/fsz_model.h"
#include "support/temp_folder.h"

namespace vorn::test {

// Writes "Grid.vrn" with nX X lines and nY Y lines spaced `span` metres apart:
// streets 0..nY-1 are the Y lines, nY..nY+nX-1 the X lines.
void WriteGridFile(const std::string& dir, int nX, int nY, float span);
// The same with the X lines spanX and the Y lines spanY metres apart.
void WriteGridFile(const std::string& dir, int nX, int nY, float spanX, float spanY);

// The floor tables of a project with `floors` floors and `basements` basement
// floors; floor names "F1", "F2", ...; CurFloor = `current`.
void SetFloors(int floors, int basements, int current);

// Appends a node (and its point) at (x, y); returns its index.
std::int32_t AddNode(TFszModel& m, float x, float y);
// Gives the region the outline of the nodes standing at these plan points,
// in order (counter-clockwise, as tracing stores it); its other outline
// slots empty.
void SetRegionOutline(const TFszModel& m, TFszSlabRec& region, const std::vector<std::pair<float, float>>& corners);
// Appends a line through the nodes (straight segments, or arcs of `radius`
// around (cx, cy) when kind is 2), with the member records a fresh line gets.
std::int32_t AddLine(TFszModel& m, const std::vector<std::int32_t>& nodes, std::int32_t kind = 0,
                     float radius = 0, float cx = 0, float cy = 0);
// Makes segments first..last of a line one girder run (and wall run).
void JoinRun(TFszModel& m, std::int32_t line, std::int32_t first, std::int32_t last);
// A floor of side x side nodes of every kind, turned, moved and eccentric at
// random, with girders and walls between them and the member lists they name.
void RandomFloor(TFszModel& m, std::mt19937& random, int side = 5);
// A random floor of 6 x 6 nodes with sizes, shapes, eccentricities and turns
// at random, girders about as wide as the columns (sides along a column face,
// just inside or outside it), arc members and runs over several segments.
void VariedFloor(TFszModel& m, std::mt19937& random);

class PlanFixture {
 public:
  PlanFixture();
  TFszModel& m() { return *model_; }
  std::string dir() const { return folder_.path(); }
  std::string file(const std::string& name) const { return folder_ / name; }
  // Messages the model showed, in order.
  std::vector<std::string> messages;
  // A floor reset from a grid of nX x nY points.
  void GridFloor(int nX, int nY, float span = 1.0f);
  void GridFloor(int nX, int nY, float spanX, float spanY);
  // A fresh model on the same folder (as after closing and reopening).
  void Reopen();

 private:
  TempFolder folder_;
  std::unique_ptr<TFszModel> model_;
};

}  // namespace vorn::test
