#pragma once
// TCalcWorkspace: the data of the estimating-rules window TCalcMenu as a plain
// object. Every calculation routine and the result windows work on the one
// instance that is open; they reach it through CalcWork(). The window holds
// the object and keeps its controls apart.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/formula.h"
#include "calc/core/calc_member_record.h"
#include "calc/core/calc_records.h"
#include "calc/core/level_records.h"
#include "calc/core/packed_record_list.h"
#include "calc/core/record_list.h"
#include "calc/core/result_out4_record.h"
#include "calc/core/strip_base_record.h"
#include "calc/core/wall_slit_records.h"
#include "platform/text/short_string.h"
#include "spec/shiyo_type_record.h"

namespace vorn {

// Floors 1..100, as the project header allows; index 0 of per-floor tables is unused.
inline constexpr int kCalcMaxFloors = 100;
inline constexpr int kPlanRowSlots = 501;  // plan rows / lines 0..500 per floor
inline constexpr int kListCountSlots = 206;

// Caches of records that other areas define. Each holder is created by the
// loader of its input when that area's record types exist; until then the
// slot stays empty.
struct TListCache;        // FootingLst, ColumnLst/HoopLst/ColumnAddLst, BColumn*, GirderLst/NunoLst,
                          // RPlateLst, SlabLst, VoidLst, *VoidLst, WallLst, CurFootingLst,
                          // current column and pedestal entries, CurAddPart
struct TOpeningCache;     // OpeningLst, FixSizeLst, TategLst, OptRecList
struct TPlanRecordCache;  // PlanPoints, PlanLines, PlanNodes, PlanRPlates, PlanSlabs, PlanIron,
                          // PlanSRDetailSlab/RPlate, FixAllLst, CurPlanLine/Node/Point
struct TCompositeCache;   // MashiconLst, RegSlitLst
struct TSpecRecordCache;  // ShiyoTables (the nine page tables), ShiyoRow (the chosen entry's rows)
struct TDriverWorkCache;  // wall work lists, RPlateEdgeWork, SlabEdgeWork

// Placement of a node: eccentricity rules and values, moves and vertical length.
struct TNodePlace {
  std::int32_t EccRuleX = 0;
  float EccX = 0;
  std::int32_t EccRuleY = 0;
  float EccY = 0;
  float MoveX = 0;
  float MoveY = 0;
  float VerticalLength = 0;
};

class TCalcWorkspace {
 public:
  // FormCreate: every list exists and is empty, every field is zero. Without
  // the data-check mode the workspace also has NBaseDataLst. Refuses a
  // project with more floors than the workspace holds (TCalcCapacityError).
  explicit TCalcWorkspace(bool dataCheckMode = false);
  // FormDestroy: every list is freed with its records.
  ~TCalcWorkspace();
  TCalcWorkspace(const TCalcWorkspace&) = delete;
  TCalcWorkspace& operator=(const TCalcWorkspace&) = delete;

  // The evaluator of every quantity formula of the run.
  TFormula Formula1;

  // The work folder the result files go to (TSecondMenu.WorkDir), set by the
  // owner before a run.
  std::string WorkDir;
  // While a run lasts: the bytes it last wrote to each of the run-wide files
  // that every floor's level files write again (BukkenMain.vrn and the
  // conditions), so the same bytes are not written again. Null outside a run:
  // every write goes out.
  std::map<std::string, std::string>* RunWideWrites = nullptr;
  // The program folder (TSecondMenu.ProgDir) of the shared specification,
  // the shared composite rules and the user's option defaults; empty means
  // the program's data folder.
  std::string ProgDir;

  // 1. Member-record lists.
  ShortString<20> NTokenText{};
  TRecordList<TLevel1Rec> Lvl1List;
  TRecordList<TLevel2Rec> Lvl2List1, Lvl2List2, Lvl2List3, Lvl2List4;
  TPackedRecordList<TCalcLineRec> CalcLineList;
  TRecordList<TBuzaiRec> BuzaiList;
  TRecordList<TSubRec> SubList;
  TPackedRecordList<TCalcLineRec> CalcLineListZ1, CalcLineListZ2, CalcLineListZ3;
  TRecordList<TBuzaiRec> BuzaiListZ1, BuzaiListZ2, BuzaiListZ3;
  TRecordList<TSubRec> SubListZ1, SubListZ2, SubListZ3;

  // 2. The summary buffer (BukkenMain.vrn).
  TBukkenMainRec BukkenMainBuf{};

  // 3. Run settings and options.
  std::int32_t CalcCustomize = 0;   // 0 内法, 1 通芯
  std::int32_t ShiyoSource = 0;     // 1 shared specification, 2 the project's own
  std::int32_t PanelMinusMode = 0;  // 1 全控除, 2 １㎡より大きいとき控除
  std::uint8_t IsKgOutput = 0;
  std::uint8_t IsTonOutput = 0;
  std::uint8_t IsKisoConApart = 0;
  std::uint8_t IsSuteKata = 0;
  // The blinding-formwork exceptions: "耐圧版は計上しない", "スラブは計上しない".
  std::uint8_t SuteKataNoRPlate = 0, SuteKataNoSlab = 0;
  std::uint8_t IsOpenInside = 0;
  std::uint8_t IsUpKata = 0;
  std::int32_t CalcRange = 0;       // 1 全部, 2 階別, 3 部位別, 4 場所別
  std::int32_t CalcSection = 0;     // TSectionKind of the running driver
  std::int32_t CalcFloor = 0;       // floor of the running driver
  std::uint8_t IsLossRate = 0;
  float LossRates[kBarRowCount + 1]{};  // bar row r at r; index 0 unused
  std::uint8_t IsOpenLackMinus = 0;
  std::int32_t EarthMode = 0;       // 0 all earthwork, 1 surplus soil only, 2 none

  // 4. Member-list cache.
  std::shared_ptr<TListCache> ListCache;
  std::shared_ptr<TOpeningCache> OpeningCache;
  TRecordList<THonsuNumberRec> HonsuList;
  std::int32_t CalcListCounts[kListCountSlots]{};  // entry 204: number of openings

  // 5. Plan cache (per floor 1..100).
  std::shared_ptr<TPlanRecordCache> PlanRecords;
  std::shared_ptr<TCompositeCache> CompositeCache;
  TRecordList<TCalcMemberRec> PlanMembers[kCalcMaxFloors + 1];
  std::vector<float> PlanRa[kCalcMaxFloors + 1];  // rubble height per node, 9999.0 unset
  // Strip-footing bases of the floor; absent in the data-check mode.
  std::unique_ptr<TRecordList<TNBaseDataRec>> NBaseDataLst;
  TCalcMemberRec CurPlanMember{};
  ShortString<6> PlanLineNames[kCalcMaxFloors + 1][kPlanRowSlots]{};
  std::int32_t PlanLineSegs[kCalcMaxFloors + 1][kPlanRowSlots]{};
  std::int32_t PlanRowSegs[kCalcMaxFloors + 1][kPlanRowSlots]{};
  std::int32_t PlanPointCount[kCalcMaxFloors + 1]{};
  std::int32_t PlanLineCount[kCalcMaxFloors + 1]{};
  std::int32_t PlanNodeCount[kCalcMaxFloors + 1]{};
  std::int32_t PlanRowCount[kCalcMaxFloors + 1]{};
  std::int32_t PlanSlabCount[kCalcMaxFloors + 1]{};
  std::int32_t PlanRPlateCount[kCalcMaxFloors + 1]{};

  // 6. Specification cache.
  TShiyoTypeRec CalcShiyoType{};
  std::shared_ptr<TSpecRecordCache> SpecRecords;
  ShortString<11> ShiyoSmallTables[9][5][11]{};  // designated names per table, specification, page
  std::int32_t CurShiyoEntry = 0;
  ShortString<20> ShiyoCommonTexts[10]{};
  ShortString<5> ShiyoSymbols[5][10]{};
  ShortString<10> ShiyoGradeValues[5][10][30]{};
  ShortString<10> ShiyoGradeNames[5][30]{};
  std::int32_t CurShiyoRow = 0;
  ShortString<12> ShiyoBigCFormula[2][5]{};

  // 7. Weld table, entries 1..57 (index 0 unused).
  ShortString<10> GasNames[kWeldCount + 1]{};
  std::int32_t GasUsed[kWeldCount + 1]{};

  // 8. Formula-option entries: counts of member kinds 1..11 at 0..10.
  std::int32_t OptRecCounts[11]{};

  // 9. Working values of the member being calculated.
  std::int32_t CurListIndex = 0;
  ShortString<6> CurMemberName{};
  std::int32_t PlaceCount = 0;
  std::int32_t CalcLineNo = 0;  // next free bar line 0..150 of CurCalcLine
  std::uint8_t ConcreteOn = 0, KataOn = 0, FootingEarthOn = 0;
  std::int32_t CurKataKind = 0, CurConcKind = 0;
  ShortString<6> CurGirderName{};
  std::int32_t CurGirderClass = 0;  // 1 foundation girder (F, f), else 2
  float JointGirderWidth = 0, JointGirderDepth = 0, JointGirderTop = 0;
  ShortString<6> JointGirderNote{};  // strip footing of the girder found
  float GirderJointKata[kKindCount]{};
  float WallJointKata[3][kKindCount]{};  // columns, pedestals, footings
  // The floor the wall pass and the girder pass last ran for (set by the run
  // after each): their junction deductions count only on that floor; a pass
  // of another floor reads them as empty.
  std::int32_t WallPassFloor = 0, GirderPassFloor = 0;
  std::int32_t CurShiyoPage = 0, CurShiyoNo = 0;
  // Grade names of grade rows 0..9 of the running member's page (entry 0 is
  // never compared), and of specification page 4 for the girder driver.
  ShortString<10> GradeNames[10]{};
  ShortString<10> BeamGradeNames[10]{};
  // The pedestal's 主筋の継手箇所: 0 ３ｍ以上で継手１箇所, 1 継手は計上しない, 2 継手は必ず１箇所.
  std::int32_t PedestalJointMode = 0;
  std::int32_t AddWeldFrom[10]{};
  // The lap term of each grade row, whole as the specification keeps it.
  ShortString<10> AddLapTerm[10]{};
  // Node and neighbours.
  std::int32_t CurNodeIndex = 0;
  float CurNodeX = 0, CurNodeY = 0;
  std::int32_t HeightFromStory = 0;
  ShortString<6> UpperName{}, LowerName{};
  float UpperSizeB = 0, UpperSizeD = 0;
  // Footing, column and pedestal values.
  std::int32_t FootShape = 0;
  float FootCut[4][2]{};
  float LowerSize[7]{};  // 1..6 used
  float SuteThick = 0, JigyoThick = 0, RappleThick = 0;
  float SectionB = 0, SectionD = 0, SectionC = 0;
  float HoopSizeX = 0, HoopSizeY = 0;
  std::int32_t HoopKindCode = 0;
  float ColumnHeight = 0, KataDeduct = 0;
  float PedestalBelowGL = 0, PedestalGL = 0;
  TNodePlace CurNodePlace{}, UpperNodePlace{}, LowerNodePlace{};
  float UpperHeight = 0, LowerHeight = 0;
  float TopGirderDepth = 0, LowerGirderDepth = 0;
  // Formula variables and plan runs.
  float MemberLength = 0, StirrupWidth = 0, StirrupHeight = 0, MemberThickness = 0;
  float WallHeight = 0, SlabLongSide = 0, SlabShortSide = 0, WallEndG1 = 0, WallEndG2 = 0;
  std::int32_t BarEndNo = 0;
  float EndVarH = 0, EndVarA = 0, EndVarW = 0, EndVarC = 0, SlabEndG = 0;
  std::int32_t GirderRunElem = 0, GirderNode1 = 0, GirderNode2 = 0;
  std::int32_t WallRunElem = 0, WallNode1 = 0, WallNode2 = 0, CurRunIndex = 0;
  std::int32_t GirderSeq = 0, WallSeq = 0;
  // Slab and mat-slab outline: per edge the flat index of the member segment
  // under it (EdgeMember 5555 when that member does not carry the slab; 9999
  // ends the outline), and the segments at the four slab ends (5555 unset).
  std::int32_t EdgeMember[20]{}, EdgeSegment[20]{};
  std::int32_t SlabEndSeg[4]{};
  // Slit lengths of the floor's wall run: the wall driver empties them at
  // its start, the wall option items add to them, the wall driver writes them.
  TRecordList<TWallSlitLengthRec> WallSlitLengths;
  TRecordList<TWallSlitLengthTmpRec> WallSlitDetails;
  // Working records of the girder, wall, slab and mat-slab drivers.
  std::shared_ptr<TDriverWorkCache> DriverWork;
  // Girder formwork that slab and mat-slab edges take away, in m² by girder
  // class (0 基礎大梁, 1 基礎小梁, 2 大梁, 3 小梁) and formwork kind, filled by
  // the slab or mat-slab pass of a floor for the girder pass of the same
  // floor. Floor says which floor the sums belong to (0: none yet); a girder
  // pass of another floor counts the table as empty.
  struct TBeamDeductTable {
    std::int32_t Floor = 0;
    float Sums[4][kKindCount]{};
  };
  TBeamDeductTable SlabBeamDeduct, RPlateBeamDeduct;
  // The same for the girder formwork that walls take away (filled by the
  // wall pass of a floor).
  TBeamDeductTable WallGirderMinus;

  // 10. Options of the girder and column calculations.
  std::int32_t GrangeMode = 0, ColumnHookMode = 0;
  float OpeningAreaLimit = 0;
  std::uint8_t IsOpeningSideJoin = 0, IsHunchToTop = 0, IsTopEndBarOnly = 0;
  std::uint8_t IsRminusF = 0, IsNotMinusC = 0;
  std::int32_t GAncRule[2]{};       // upper, lower bars
  // N of rules 0, 1, 2 (upper, lower bars); these until the option file is read.
  float GAncValues[3][2]{{1, 1}, {6, 6}, {6, 6}};
  std::int32_t FixSizeBase = 0;

  // 11. The image of ResultOut4.vrn.
  std::unique_ptr<TResultOut4Rec> ResultOut4Buf;

  // Checked capacities.
  // The index of the next free bar line of CurCalcLine, counted on; past line
  // 150 throws naming CurMemberName.
  std::int32_t TakeBarLine();
  // Throws unless floor is 1..100 (the per-floor tables).
  static void CheckFloor(std::int32_t floor);
};

// The workspace of the open estimating-rules window. Throws TCalcError when none is open.
TCalcWorkspace& CalcWork();
bool CalcWorkOpen();

}  // namespace vorn
