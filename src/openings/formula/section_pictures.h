#pragma once
// The schematic pictures of the section pane: a stair (flight and landing,
// with its handrail upstand in a second picture) or a parapet with its ledge.
// They are fixed drawings scaled to their boxes; numbered labels mark the bar
// rows and lettered labels the sizes, and the label under the mouse turns
// red with its mark. Drawing goes to any canvas; the hover tests only change
// the state, the caller draws the labels again when they say so.

#include <array>
#include <cstdint>

#include "platform/gfx/canvas.h"

namespace vorn {

// Slots 0 ... 12 belong to the main picture, 13 ... 19 to the handrail picture.
inline constexpr int kSectionLabelSlots = 20;
inline constexpr int kFirstHandrailSlot = 13;
inline constexpr std::int32_t kNoLabel = 9999;

struct TSectionPictureState {
  std::int32_t PicUnit = 0, PicBaseX = 0, PicBaseY = 0;
  std::int32_t RailUnit = 0, RailBaseX = 0, RailBaseY = 0;
  // x of slots 0 ... 19, y of slots 0 ... 19, and the number of slots in use.
  // A drawing overwrites only the slots it uses.
  std::array<std::int32_t, 2 * kSectionLabelSlots + 1> LabelAnchors{};
  std::int32_t HotLabel = kNoLabel;  // slot + 1 of the red label
  std::int32_t HitLabel = kNoLabel;
  std::int32_t LastHitLabel = kNoLabel;

  std::int32_t AnchorX(int slot) const { return LabelAnchors[static_cast<std::size_t>(slot)]; }
  std::int32_t AnchorY(int slot) const { return LabelAnchors[static_cast<std::size_t>(kSectionLabelSlots + slot)]; }
  std::int32_t SlotCount() const { return LabelAnchors[2 * kSectionLabelSlots]; }
  // Opening and cancelling the pane forget the red label.
  void ResetHover() { HotLabel = HitLabel = LastHitLabel = kNoLabel; }
};

// The outline of the main picture of a w × h box (stair or parapet); sets
// its unit and base point and the slot count (20 stair, 1 parapet).
void DrawMainOutline(TSectionPictureState& s, platform::gfx::TCanvas& c, int w, int h, bool stair);
// The handrail upstand of a stair in a w × h box; sets its unit and base point.
void DrawHandrailOutline(TSectionPictureState& s, platform::gfx::TCanvas& c, int w, int h);
// Labels and marks of each picture, red for the hot label; the anchors of
// the slots drawn are stored.
void DrawMainLabels(TSectionPictureState& s, platform::gfx::TCanvas& c, bool stair);
void DrawHandrailLabels(TSectionPictureState& s, platform::gfx::TCanvas& c);

// Both pictures and their labels (the handrail one for a stair only, when a
// canvas is given for it).
void DrawSectionOutlines(TSectionPictureState& s, platform::gfx::TCanvas& main, int w, int h,
                         platform::gfx::TCanvas* rail, int railW, int railH, bool stair);
void DrawSectionLabels(TSectionPictureState& s, platform::gfx::TCanvas& main, platform::gfx::TCanvas* rail, bool stair);

// Hover tests at a mouse point of the main / handrail picture: the first
// slot whose anchor lies less than 10 pixels away is the hit. True when a
// new label became hot, so the labels must be drawn again.
bool MainPictureMouseMove(TSectionPictureState& s, int x, int y);
bool HandrailPictureMouseMove(TSectionPictureState& s, int x, int y);

}  // namespace vorn
