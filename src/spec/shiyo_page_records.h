#pragma once
// Specification page records: one record per [grade column][specification]
// [sub-page] of each of the nine pages (基礎, 基礎柱, 耐圧版, 地中梁, 柱, 梁, 床,
// 土間, 壁). A record is the same in memory and in the specification file.
// Every record starts with the grade name of its grade column and the
// pressure-weld threshold (bars of this BarNames slot and above are welded).
// Reserved bytes are kept as read; new records are zero.

#include <cstddef>
#include <cstdint>

#include "platform/text/short_string.h"

namespace vorn {

// A length text of the specification pages (at most 10 bytes).
using TShiyoText = platform::text::ShortString<10>;

// 基礎.
struct TShiyoFRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;      // 圧接(D)以上: BarNames slot, 0 none
  TShiyoText LapLength;       // 継手
  TShiyoText HookLength;      // フック
  std::uint8_t Reserved38[2];
  float BlindingDepth;        // 捨ｺﾝﾌｶｼ, m (grade column 0 only)
  float SubBaseDepth;         // 地業ﾌｶｼ, m (grade column 0 only)
  float RubbleDepth;          // ﾗｯﾌﾟﾙﾌｶｼ, m (grade column 0 only)
  TShiyoText ExtraLength[6];  // 余長 of 横ベース, 縦ベース, 横ハカマ, 縦ハカマ, ダイヤ, フープ
  std::uint8_t Reserved118[110];
  std::uint8_t Hooks[6];      // hook on the same six bar kinds
  std::uint8_t Reserved234[6];
  float BottomCover;          // 底かぶり長, m; the window keeps it in grade column 1
};
static_assert(sizeof(TShiyoFRec) == 244);
static_assert(offsetof(TShiyoFRec, GradeName) == 0);
static_assert(offsetof(TShiyoFRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoFRec, LapLength) == 16);
static_assert(offsetof(TShiyoFRec, HookLength) == 27);
static_assert(offsetof(TShiyoFRec, BlindingDepth) == 40);
static_assert(offsetof(TShiyoFRec, SubBaseDepth) == 44);
static_assert(offsetof(TShiyoFRec, RubbleDepth) == 48);
static_assert(offsetof(TShiyoFRec, ExtraLength) == 52);
static_assert(offsetof(TShiyoFRec, Reserved118) == 118);
static_assert(offsetof(TShiyoFRec, Hooks) == 228);
static_assert(offsetof(TShiyoFRec, BottomCover) == 240);

// 基礎柱.
struct TShiyoFCRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;
  TShiyoText LapLength;
  TShiyoText HookLength;
  std::uint8_t Reserved38[2];
  float ExtraDepth;          // ﾌｶｼ, m (grade column 0 only)
  TShiyoText ReservedText;   // not shown; read and copied by the pedestal calculation
  TShiyoText ExtraMain;      // 余長 主筋
  TShiyoText ExtraSub;       // 余長 補強筋
  std::uint8_t Reserved77[110];
  std::uint8_t HookMain;
  std::uint8_t HookSub;
  std::uint8_t Reserved189[7];
  std::int32_t JointMode;    // 0 ３ｍ以上で継手１箇所, 1 継手は計上しない, 2 継手は必ず１箇所
  std::uint8_t StopAtFootingTop;  // 主筋を基礎天端で止める
  std::uint8_t Reserved201[7];
};
static_assert(sizeof(TShiyoFCRec) == 208);
static_assert(offsetof(TShiyoFCRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoFCRec, LapLength) == 16);
static_assert(offsetof(TShiyoFCRec, HookLength) == 27);
static_assert(offsetof(TShiyoFCRec, ExtraDepth) == 40);
static_assert(offsetof(TShiyoFCRec, ReservedText) == 44);
static_assert(offsetof(TShiyoFCRec, ExtraMain) == 55);
static_assert(offsetof(TShiyoFCRec, ExtraSub) == 66);
static_assert(offsetof(TShiyoFCRec, Reserved77) == 77);
static_assert(offsetof(TShiyoFCRec, HookMain) == 187);
static_assert(offsetof(TShiyoFCRec, HookSub) == 188);
static_assert(offsetof(TShiyoFCRec, JointMode) == 196);
static_assert(offsetof(TShiyoFCRec, StopAtFootingTop) == 200);

// 耐圧版, 床 and 土間 share this layout (separate tables).
struct TShiyoSlabRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;
  TShiyoText LapLength;
  TShiyoText ExtraTop;           // 余長 トップ筋
  TShiyoText AnchorTopOuter;     // top bars into girders at outer ends
  TShiyoText AnchorBottomOuter;
  TShiyoText AnchorTopGS;        // into GS girders
  TShiyoText AnchorBottomGS;
  TShiyoText AnchorTopBS;        // into BS girders
  TShiyoText AnchorBottomBS;
  std::uint8_t Reserved104[22];
  TShiyoText CantileverTop;      // 上筋片持
  TShiyoText CantileverBottom;   // 下筋片持
  std::uint8_t Reserved148[26];
  TShiyoText AnchorTopInner;     // top bars into girders at inner ends
  TShiyoText AnchorBottomInner;
  std::uint8_t Reserved196[88];
  std::uint8_t AllAnchored;      // 鉄筋は全定着とする
  std::uint8_t AnchorInGirder;   // 必ず梁内でとる
  std::uint8_t Reserved286;
  std::uint8_t NoPitchPlusOne;   // ピッチ計算でプラス１しない(モチアミ配筋のみ)
  std::uint8_t Reserved288[12];
};
static_assert(sizeof(TShiyoSlabRec) == 300);
static_assert(offsetof(TShiyoSlabRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoSlabRec, LapLength) == 16);
static_assert(offsetof(TShiyoSlabRec, ExtraTop) == 27);
static_assert(offsetof(TShiyoSlabRec, AnchorTopOuter) == 38);
static_assert(offsetof(TShiyoSlabRec, AnchorBottomOuter) == 49);
static_assert(offsetof(TShiyoSlabRec, AnchorTopGS) == 60);
static_assert(offsetof(TShiyoSlabRec, AnchorBottomGS) == 71);
static_assert(offsetof(TShiyoSlabRec, AnchorTopBS) == 82);
static_assert(offsetof(TShiyoSlabRec, AnchorBottomBS) == 93);
static_assert(offsetof(TShiyoSlabRec, Reserved104) == 104);
static_assert(offsetof(TShiyoSlabRec, CantileverTop) == 126);
static_assert(offsetof(TShiyoSlabRec, CantileverBottom) == 137);
static_assert(offsetof(TShiyoSlabRec, Reserved148) == 148);
static_assert(offsetof(TShiyoSlabRec, AnchorTopInner) == 174);
static_assert(offsetof(TShiyoSlabRec, AnchorBottomInner) == 185);
static_assert(offsetof(TShiyoSlabRec, Reserved196) == 196);
static_assert(offsetof(TShiyoSlabRec, AllAnchored) == 284);
static_assert(offsetof(TShiyoSlabRec, AnchorInGirder) == 285);
static_assert(offsetof(TShiyoSlabRec, NoPitchPlusOne) == 287);

// The 22 anchorage texts of the girder pages in their stored order (the
// window shows each outer end above its inner end).
enum TGirderAnchor : int {
  kAnchorTopColOuter = 0,     // 上筋柱へ/外端
  kAnchorTopColInner,         // 上筋柱へ/内端
  kAnchorTopTerminal,         // 上筋(終端部)
  kAnchorBottomColOuter,
  kAnchorBottomColInner,
  kAnchorBottomTerminal,
  kAnchorTopWideOuter,        // 上筋(柱巾大)
  kAnchorTopWideInner,
  kAnchorBottomWideOuter,
  kAnchorBottomWideInner,
  kAnchorTopGOuter,           // 上筋Ｇ梁へ/外端
  kAnchorBottomGOuter,
  kAnchorTopBOuter,           // 上筋Ｂ梁へ/外端
  kAnchorBottomBOuter,
  kAnchorTopGInner,
  kAnchorBottomGInner,
  kAnchorTopBInner,
  kAnchorBottomBInner,
  kAnchorTopCantilever,       // 上筋片持先端
  kAnchorBottomCantilever,
  kAnchorTopCantileverWall,   // 上筋片持先端壁へ
  kAnchorBottomCantileverWall,
  kGirderAnchorCount
};

// 地中梁.
struct TShiyoFGRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;
  TShiyoText LapLength;       // 継手 of the main bars
  TShiyoText HookLength;
  TShiyoText WebLapLength;    // 腹筋継手
  std::uint8_t Reserved49[3];
  float BlindingDepth;        // m (grade column 0 only)
  float SubBaseDepth;         // m (grade column 0 only)
  std::uint8_t Reserved60[4];
  TShiyoText Anchor[kGirderAnchorCount];     // main bars
  TShiyoText TopAnchor[kGirderAnchorCount];  // top bars (トップ筋)
  TShiyoText ExtraEndTop;     // 余長 端部トップ筋
  TShiyoText ExtraMidTop;     // 中央トップ筋
  TShiyoText ExtraWeb;        // 腹筋
  TShiyoText TopRangeUpper[3];  // top layer: outer end, middle, inner end
  TShiyoText TopRangeLower[3];  // bottom layer
  std::uint8_t Reserved647[110];
  std::uint8_t Hooks[10];     // 主筋上筋, 主筋下筋, 端部上筋, 端部下筋, 中央上筋, 中央下筋, 腹筋, ｽﾀｰﾗｯﾌﾟ, 巾止筋, 補助str
  std::uint8_t TopSameAsMain; // 主筋と同じ (window only)
  std::uint8_t AllAnchored;   // 鉄筋は全定着とする
  std::uint8_t Reserved769[7];
};
static_assert(sizeof(TShiyoFGRec) == 776);
static_assert(offsetof(TShiyoFGRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoFGRec, LapLength) == 16);
static_assert(offsetof(TShiyoFGRec, HookLength) == 27);
static_assert(offsetof(TShiyoFGRec, WebLapLength) == 38);
static_assert(offsetof(TShiyoFGRec, BlindingDepth) == 52);
static_assert(offsetof(TShiyoFGRec, SubBaseDepth) == 56);
static_assert(offsetof(TShiyoFGRec, Anchor) == 64);
static_assert(offsetof(TShiyoFGRec, Anchor) + 11 * kAnchorTopGOuter == 174);
static_assert(offsetof(TShiyoFGRec, Anchor) + 11 * kAnchorTopCantilever == 262);
static_assert(offsetof(TShiyoFGRec, TopAnchor) == 306);
static_assert(offsetof(TShiyoFGRec, ExtraEndTop) == 548);
static_assert(offsetof(TShiyoFGRec, ExtraMidTop) == 559);
static_assert(offsetof(TShiyoFGRec, ExtraWeb) == 570);
static_assert(offsetof(TShiyoFGRec, TopRangeUpper) == 581);
static_assert(offsetof(TShiyoFGRec, TopRangeLower) == 614);
static_assert(offsetof(TShiyoFGRec, Reserved647) == 647);
static_assert(offsetof(TShiyoFGRec, Hooks) == 757);
static_assert(offsetof(TShiyoFGRec, TopSameAsMain) == 767);
static_assert(offsetof(TShiyoFGRec, AllAnchored) == 768);

// 梁: the foundation-girder design without the two sub-base depths.
struct TShiyoGRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;
  TShiyoText LapLength;
  TShiyoText HookLength;
  TShiyoText WebLapLength;
  TShiyoText Anchor[kGirderAnchorCount];
  TShiyoText TopAnchor[kGirderAnchorCount];
  TShiyoText ExtraEndTop;
  TShiyoText ExtraMidTop;
  TShiyoText ExtraWeb;
  TShiyoText TopRangeUpper[3];
  TShiyoText TopRangeLower[3];
  std::uint8_t Reserved632[110];
  std::uint8_t Hooks[10];
  std::uint8_t TopSameAsMain;
  std::uint8_t AllAnchored;
  std::uint8_t Reserved754[14];
};
static_assert(sizeof(TShiyoGRec) == 768);
static_assert(offsetof(TShiyoGRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoGRec, LapLength) == 16);
static_assert(offsetof(TShiyoGRec, HookLength) == 27);
static_assert(offsetof(TShiyoGRec, WebLapLength) == 38);
static_assert(offsetof(TShiyoGRec, Anchor) == 49);
static_assert(offsetof(TShiyoGRec, TopAnchor) == 291);
static_assert(offsetof(TShiyoGRec, ExtraEndTop) == 533);
static_assert(offsetof(TShiyoGRec, ExtraMidTop) == 544);
static_assert(offsetof(TShiyoGRec, ExtraWeb) == 555);
static_assert(offsetof(TShiyoGRec, TopRangeUpper) == 566);
static_assert(offsetof(TShiyoGRec, TopRangeLower) == 599);
static_assert(offsetof(TShiyoGRec, Reserved632) == 632);
static_assert(offsetof(TShiyoGRec, Hooks) == 742);
static_assert(offsetof(TShiyoGRec, TopSameAsMain) == 752);
static_assert(offsetof(TShiyoGRec, AllAnchored) == 753);

// 柱.
struct TShiyoCRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;
  TShiyoText LapLength;
  TShiyoText HookLength;
  TShiyoText FootExtension;   // 柱脚補強伸び
  TShiyoText HeadExtension;   // 柱頭補強伸び
  TShiyoText ExtraMain;       // 余長 主筋
  TShiyoText ExtraSub;        // 余長 補強筋
  std::uint8_t Reserved82[110];
  std::uint8_t HookMain;
  std::uint8_t HookSub;
  std::uint8_t NoJointPerFloor;       // 各階１箇所の継ぎ手を計上しない
  std::uint8_t StudColumn;            // 柱高を上下の梁間とする（間柱）
  TShiyoText AnchorMainTop;           // 主筋上定着 (with StudColumn)
  TShiyoText AnchorMainBottom;        // 主筋下定着
  std::uint8_t Reserved218[6];
  std::uint8_t TopFloorStopAtGirder;  // 最上階の柱主筋は梁底でとめる
  std::uint8_t LowestGirderBottom;    // 1 一番低い梁底位置まで, 0 一番高い梁底位置まで
  std::uint8_t Reserved226[6];
};
static_assert(sizeof(TShiyoCRec) == 232);
static_assert(offsetof(TShiyoCRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoCRec, LapLength) == 16);
static_assert(offsetof(TShiyoCRec, HookLength) == 27);
static_assert(offsetof(TShiyoCRec, FootExtension) == 38);
static_assert(offsetof(TShiyoCRec, HeadExtension) == 49);
static_assert(offsetof(TShiyoCRec, ExtraMain) == 60);
static_assert(offsetof(TShiyoCRec, ExtraSub) == 71);
static_assert(offsetof(TShiyoCRec, Reserved82) == 82);
static_assert(offsetof(TShiyoCRec, HookMain) == 192);
static_assert(offsetof(TShiyoCRec, HookSub) == 193);
static_assert(offsetof(TShiyoCRec, NoJointPerFloor) == 194);
static_assert(offsetof(TShiyoCRec, StudColumn) == 195);
static_assert(offsetof(TShiyoCRec, AnchorMainTop) == 196);
static_assert(offsetof(TShiyoCRec, AnchorMainBottom) == 207);
static_assert(offsetof(TShiyoCRec, TopFloorStopAtGirder) == 224);
static_assert(offsetof(TShiyoCRec, LowestGirderBottom) == 225);

// 壁.
struct TShiyoWRec {
  TShiyoText GradeName;
  std::uint8_t Reserved11;
  std::int32_t WeldFrom;
  TShiyoText LapOrdinaryVert;   // 一般継手(縦筋)
  TShiyoText LapOrdinaryHorz;   // 一般継手(横筋)
  TShiyoText LapPressureVert;   // 耐圧壁継手(縦筋)
  TShiyoText LapPressureHorz;   // 耐圧壁継手(横筋)
  float BlindingDepth;          // m (grade column 0 only)
  float SubBaseDepth;           // m (grade column 0 only)
  // Vertical bars into girders at the top (outer, inner), into slabs at the
  // top, into girders at the bottom, into slabs at the bottom; horizontal bars
  // into columns, into walls (outer, inner each); 横筋端部; 開口補強縦, 横, 斜.
  TShiyoText Anchor[16];
  TShiyoText ExtraTaperVert;    // テーパー部縦筋
  TShiyoText UBarVertDia;       // 開口周りコ型補強, vertical sides: bar size
  TShiyoText UBarVertPitch;
  TShiyoText UBarVertLength;
  TShiyoText UBarHorzDia;       // horizontal sides
  TShiyoText UBarHorzPitch;
  TShiyoText UBarHorzLength;
  TShiyoText OpenModes;         // five "0"/"1"; empty reads as "00000"
  std::uint8_t Reserved332[33];
  std::uint8_t NoJointPerFloor;     // 各階１箇所の継ぎ手を計上しない
  std::uint8_t NoVertPitchPlusOne;  // 縦筋のピッチ計算でプラス１しない
  std::uint8_t OpenVertAsWallVert;  // 開口補強縦筋の長さを壁縦筋と同じ計算を行う
  std::uint8_t Reserved368[4];
  std::int32_t UBarMode;            // 0 全壁, 1 ダブル配筋の壁, 2 とらない
  std::uint8_t Reserved376[8];
};
static_assert(sizeof(TShiyoWRec) == 384);
static_assert(offsetof(TShiyoWRec, WeldFrom) == 12);
static_assert(offsetof(TShiyoWRec, LapOrdinaryVert) == 16);
static_assert(offsetof(TShiyoWRec, LapOrdinaryHorz) == 27);
static_assert(offsetof(TShiyoWRec, LapPressureVert) == 38);
static_assert(offsetof(TShiyoWRec, LapPressureHorz) == 49);
static_assert(offsetof(TShiyoWRec, BlindingDepth) == 60);
static_assert(offsetof(TShiyoWRec, SubBaseDepth) == 64);
static_assert(offsetof(TShiyoWRec, Anchor) == 68);
static_assert(offsetof(TShiyoWRec, ExtraTaperVert) == 244);
static_assert(offsetof(TShiyoWRec, UBarVertDia) == 255);
static_assert(offsetof(TShiyoWRec, UBarVertPitch) == 266);
static_assert(offsetof(TShiyoWRec, UBarVertLength) == 277);
static_assert(offsetof(TShiyoWRec, UBarHorzDia) == 288);
static_assert(offsetof(TShiyoWRec, UBarHorzPitch) == 299);
static_assert(offsetof(TShiyoWRec, UBarHorzLength) == 310);
static_assert(offsetof(TShiyoWRec, OpenModes) == 321);
static_assert(offsetof(TShiyoWRec, Reserved332) == 332);
static_assert(offsetof(TShiyoWRec, NoJointPerFloor) == 365);
static_assert(offsetof(TShiyoWRec, NoVertPitchPlusOne) == 366);
static_assert(offsetof(TShiyoWRec, OpenVertAsWallVert) == 367);
static_assert(offsetof(TShiyoWRec, Reserved368) == 368);
static_assert(offsetof(TShiyoWRec, UBarMode) == 372);

// Pages in their fixed order (ShiyoPage).
inline constexpr int kShiyoPageF = 1;   // 基礎
inline constexpr int kShiyoPageFC = 2;  // 基礎柱
inline constexpr int kShiyoPageR = 3;   // 耐圧版
inline constexpr int kShiyoPageFG = 4;  // 地中梁
inline constexpr int kShiyoPageC = 5;   // 柱
inline constexpr int kShiyoPageG = 6;   // 梁
inline constexpr int kShiyoPageS = 7;   // 床
inline constexpr int kShiyoPageD = 8;   // 土間(ＤＳスラブ)
inline constexpr int kShiyoPageW = 9;   // 壁
inline constexpr int kShiyoPageCount = 9;

// The nine page records of one [grade column][specification][sub-page], in
// page order: one cell of the specification file.
struct TShiyoCell {
  TShiyoFRec F;
  TShiyoFCRec FC;
  TShiyoSlabRec R;
  TShiyoFGRec FG;
  TShiyoCRec C;
  TShiyoGRec G;
  TShiyoSlabRec S;
  TShiyoSlabRec D;
  TShiyoWRec W;
};
static_assert(sizeof(TShiyoCell) == 3512);
static_assert(offsetof(TShiyoCell, F) == 0);
static_assert(offsetof(TShiyoCell, FC) == 244);
static_assert(offsetof(TShiyoCell, R) == 452);
static_assert(offsetof(TShiyoCell, FG) == 752);
static_assert(offsetof(TShiyoCell, C) == 1528);
static_assert(offsetof(TShiyoCell, G) == 1760);
static_assert(offsetof(TShiyoCell, S) == 2528);
static_assert(offsetof(TShiyoCell, D) == 2828);
static_assert(offsetof(TShiyoCell, W) == 3128);

}  // namespace vorn
