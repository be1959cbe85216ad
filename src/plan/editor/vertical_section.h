#pragma once
// The vertical section of one plan line (the pane below the plan): the line
// unrolled into a horizontal axis from its start, and on it the walls with
// their openings, the girders and the columns the plan places there, between
// the floor level and the story height, with the names of the crossing lines,
// the spans and the story height as dimensions. Recomputed on every paint.

#include <cstdint>
#include <string>

#include "plan/editor/plan_editor_state.h"
#include "plan/model/fix_all_record.h"
#include "plan/model/fsz_model.h"
#include "platform/gfx/canvas.h"

namespace vorn {

// Colours of the section.
inline constexpr platform::gfx::TColor kSectionAxisColour = platform::gfx::RGB(111, 151, 200);
inline constexpr platform::gfx::TColor kSectionWallFill = platform::gfx::RGB(213, 218, 221);

// Member kinds of a section run walk.
inline constexpr std::int32_t kSectionGirders = 2;
inline constexpr std::int32_t kSectionGirderNames = 22;
inline constexpr std::int32_t kSectionWalls = 5;

enum class TSectionMode { Outline, Label };

// One element in section metres (x along the line, y above the floor level):
// P0..P3 bottom left, bottom right, top right, top left; an opening's strip
// above it adds P4 (top left) and P5 (top right).
struct TSectionRect {
  float X[6] = {};
  float Y[6] = {};
};

// An opening's width and height on the wall, metres; 0 x 0 when unknown.
struct TOpeningSize {
  float W = 0, H = 0;
};
// The size of opening `name` ("W*H" text, W and H standing for the wall's
// lw and hw, or an opening type of the editor's list; ds is the depth of
// the wall girder kept with it).
TOpeningSize OpeningSize(const TFszModel& m, std::string name, float lw, float hw, float ds);

// Depth of a girder in the section: its list entry's centre depth, 0.6 when
// the list lacks it.
float SectionGirderDepth(const TFszModel& m, const std::string& name);

// start * 1000 + end of the run of the kind that holds the segment. A row
// whose run has no start or no end word gives the segment alone.
std::int32_t FindSectionRun(const TFszModel& m, std::int32_t kind, std::int32_t row, std::int32_t seg);

class TSectionView {
 public:
  TSectionView(platform::gfx::TCanvas& c, TFszModel& m, TPlanEditorState& st, int width, int height);

  // The whole section of st.SectionRow.
  void DrawVerticalSection();
  // Spans, scale, origin, axes, crossing names and dimensions.
  void SetupSectionView();

  TSectionRect SectionColumnRect(std::int32_t node, std::int32_t k) const;
  TSectionRect SectionGirderRect(const std::string& name, std::int32_t a, std::int32_t b) const;
  TSectionRect SectionWallRect(std::int32_t a, std::int32_t b) const;
  // The opening's rectangle on the wall run a..b; `label` gets the name shown
  // in it and `girder` the girder name kept in its tail (if any).
  TSectionRect SectionOpeningRect(std::int32_t a, std::int32_t b, const TFixAllRec& f, std::string* label = nullptr,
                                  std::string* girder = nullptr) const;

  void DrawSectionColumn(const std::string& name, std::int32_t node, std::int32_t k);
  void DrawSectionGirder(const std::string& name, std::int32_t a, std::int32_t b, TSectionMode mode);
  void DrawSectionWall(const std::string& name, std::int32_t a, std::int32_t b, TSectionMode mode);
  void DrawSectionOpenings(const std::string& name, std::int32_t a, std::int32_t b);

  // Story height of the current floor.
  float StoryHeight() const;
  // Pixel of a section point.
  platform::gfx::TPoint Pixel(float x, float y) const;

 private:
  float StartOf(std::int32_t seg) const;  // spans before the segment
  float EndOf(std::int32_t seg) const;    // spans up to and including it
  bool NodeNamed(std::int32_t word) const;
  void RunX(std::int32_t a, std::int32_t b, TSectionRect& r) const;
  void Outline(const TSectionRect& r, int first, platform::gfx::TColor colour);
  void Fill(const TSectionRect& r, platform::gfx::TColor brush, platform::gfx::TColor border);
  void Label(const std::string& text, int x, int y);
  void AxisText(const std::string& text, int x, int y, std::int32_t escapement);
  template <typename Step>
  void WalkRuns(std::int32_t kind, Step step);

  platform::gfx::TCanvas& c_;
  TFszModel& m_;
  TPlanEditorState& st_;
  int width_;
  int height_;
};

}  // namespace vorn
