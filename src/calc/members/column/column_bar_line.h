#pragma once
// One bar line of the column or pedestal in hand: the grade row of its size
// on the member's specification page (柱 or 基礎柱), the row's terms
// evaluated for the bar's diameter, and the closing that adds the joints
// (laps into the length, or pressure welds as the joint text) and writes
// quantity and result. Every column and pedestal bar routine but the hoops
// writes its lines through it.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// The items of a grade row that the column and pedestal bars read.
struct TColumnBarSpec {
  std::int32_t WeldFrom = 0;  // 圧接(D)以上
  std::string Lap, Hook, ExtraMain, ExtraSub;
  std::string AnchorTop, AnchorBottom;  // 主筋上定着, 主筋下定着 (columns only)
  std::string FootExtension, HeadExtension;  // 柱脚補強伸び, 柱頭補強伸び (columns only)
  bool HookMain = false, HookSub = false;
};

// A joint counter of the calculation core (Joint_Count, BaseColumnJoint_Count).
using TJointCountFn = std::int32_t (*)(std::int32_t, std::int32_t, std::uint8_t&, float);

std::string Text2(long double x);

class TColumnBarLine {
 public:
  // Finds the grade row of `size` (Kikaku_Find on CurShiyoPage, into CurShiyoRow).
  TColumnBarLine(std::string name, std::int32_t size, std::int32_t count);

  const TColumnBarSpec& Spec() const { return spec_; }
  std::int32_t Size() const { return size_; }
  std::int32_t Count() const { return count_; }
  std::int32_t Diameter() const { return diameter_; }
  const std::string& Name() const { return name_; }

  // The value in m of a term for this bar's diameter.
  float Value(std::string_view term) const;
  // Its text; with `tokens` the term's N tokens become bar-count records of
  // this line's bars.
  std::string Text(std::string_view term, bool tokens = false);
  // The stud column's anchorage into the girder above (side 1, 主筋上定着)
  // or below (side 2, 主筋下定着), tokens recorded. A g of the term is that
  // girder's depth; no later term takes it.
  std::string Anchorage(std::int32_t side);
  // The hook text followed or preceded by "+", or nothing when `on` is false.
  std::string HookBefore(bool on);
  std::string HookAfter(bool on);

  // Simple closing: joints over the value of `f` plus `floorJoints`; welded,
  // the welds of all bars are the joint text; lapped, each lap is added to
  // `f`. `tail` follows the laps. Writes the line.
  void Close(std::string f, std::int32_t floorJoints = 0, TJointCountFn joints = nullptr,
             const std::string& tail = std::string());

  // Writes one line of `bars` bars with its formula and joint text as
  // given; `note` is the line's different-diameter weld note.
  void Write(const std::string& formula, const std::string& joints, std::int32_t bars,
             std::string_view note = "0//0") const;

  // Records the N tokens of the last evaluated term for `bars` bars.
  void RecordTokens(std::int32_t bars) const;

 private:
  std::string name_;
  std::int32_t size_, count_;
  std::int32_t diameter_ = 0;
  TColumnBarSpec spec_;
};

}  // namespace vorn
