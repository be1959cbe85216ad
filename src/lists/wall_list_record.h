/*
 * Lays out one wall entry as a fixed record of 2224 bytes. Ten bar rows of 28 bytes each follow
 * one another from offset 28 up to 308, with the name, thicknesses and taper before them and the
 * settings and added part behind. The assertions stop the build when a change shifts a member, so
 * the layout cannot move unnoticed.
 */
#pragma once
// Wall entries of the member lists ("WallLstNew2.vrn").

#include <cstddef>
#include <cstdint>

#include "lists/list_add_part.h"
#include "lists/list_bar_row.h"
#include "platform/text/short_string.h"

namespace vorn {

struct TWallLstRec {
  platform::text::ShortString<6> Name;  // W… by default
  // The name takes 7 bytes, a length byte and 6 characters; this byte brings ThickTop to offset 8.
  std::uint8_t Pad7;
  float ThickTop;     // 壁厚(上部)
  float ThickBottom;  // 壁厚(底部)
  platform::text::ShortString<10> TaperHeight;  // テーパー高 (H), as text
  // Fills the gap after the 11 bytes of TaperHeight, 16 + 11 = 27, so that the bar rows start at
  // 28.
  std::uint8_t Pad27;
  TLstBarRow VertOuter;  // 縦筋(外側)
  TLstBarRow VertInner;  // 縦筋(内側)
  TLstBarRow HorzOuter;  // 横筋(外側)
  TLstBarRow HorzInner;  // 横筋(内側)
  TLstBarRow TieBar;     // 巾止筋
  TLstBarRow VertTaper;  // 縦筋テーパー部
  TLstBarRow HorzTaper;  // 横筋テーパー部
  TLstBarRow OpenVert;   // 開口補強縦
  TLstBarRow OpenHorz;   // 開口補強横
  TLstBarRow OpenDiag;   // 開口補強斜
  std::int32_t Layers;   // 1 シングル, 2 ダブル
  float BelowKind;       // sub-base setting 1..15
  float GravelBed;       // stored only
  std::uint8_t CalcConcrete, CalcForm, CalcSoil;
  // Follows the three switches at 320 to 322 and brings FormKind to 324.
  std::uint8_t Pad323;
  std::int32_t FormKind;
  std::int32_t ConcreteKind;
  // Runs from 332 to the end of the record, 2224 - 332 = 1892 bytes.
  TLstAddPart AddPart;
};
static_assert(sizeof(TWallLstRec) == 2224);
static_assert(offsetof(TWallLstRec, Name) == 0);
static_assert(offsetof(TWallLstRec, ThickTop) == 8);
static_assert(offsetof(TWallLstRec, ThickBottom) == 12);
static_assert(offsetof(TWallLstRec, TaperHeight) == 16);
static_assert(offsetof(TWallLstRec, VertOuter) == 28);
static_assert(offsetof(TWallLstRec, VertInner) == 56);
static_assert(offsetof(TWallLstRec, HorzOuter) == 84);
static_assert(offsetof(TWallLstRec, HorzInner) == 112);
static_assert(offsetof(TWallLstRec, TieBar) == 140);
static_assert(offsetof(TWallLstRec, VertTaper) == 168);
static_assert(offsetof(TWallLstRec, HorzTaper) == 196);
static_assert(offsetof(TWallLstRec, OpenVert) == 224);
static_assert(offsetof(TWallLstRec, OpenHorz) == 252);
static_assert(offsetof(TWallLstRec, OpenDiag) == 280);
static_assert(offsetof(TWallLstRec, Layers) == 308);
static_assert(offsetof(TWallLstRec, BelowKind) == 312);
static_assert(offsetof(TWallLstRec, GravelBed) == 316);
static_assert(offsetof(TWallLstRec, CalcConcrete) == 320);
static_assert(offsetof(TWallLstRec, CalcForm) == 321);
static_assert(offsetof(TWallLstRec, CalcSoil) == 322);
static_assert(offsetof(TWallLstRec, FormKind) == 324);
static_assert(offsetof(TWallLstRec, ConcreteKind) == 328);
static_assert(offsetof(TWallLstRec, AddPart) == 332);

}  // namespace vorn
