#pragma once
// The beam-thickening input read as a plain record of the window's texts:
// the thickness edits, the calculation flags and kind boxes, and the five bar
// sections of the specification panel (shoulder bars 肩筋, secondary
// stirrups 副帯, secondary side bars 副腹, additional bars 1 and 2). The
// routines here fill the panel from the thickening rules or from a stored
// thickening, check the faces and thicknesses typed, and read the panel into
// the thickening record. The window copies its controls into a TMashiPanel,
// runs a routine and copies the record back.

#include <cstdint>
#include <string>

#include "composite/complex_model.h"
#include "composite/mashicon_record.h"
#include "composite/rule_records.h"
#include "composite/window/views/complex_view_state.h"

namespace vorn {

// One edit: its text and whether it takes input.
struct TPanelEdit {
  std::string Text;
  bool Enabled = true;
};

// One bar section: size, count or pitch, formula; the additional bars also
// name and multiplier. `Checked` is the section's box: follow the general
// specification (shoulder, stirrups, side bars) or take the bars (1, 2).
struct TBarSection {
  bool Checked = false;
  TPanelEdit Kei, Honsu, Formula, Name, Multi;
};

struct TMashiPanel {
  std::string Atsu1, Atsu2;         // edAtsu1 "SL -" (mm from SL), edAtsu2 "W =" (mm)
  int ConKind = -1, KataKind = -1;  // item indexes of cbConKind, cbKataKind
  bool IsCon = true, IsKata = true, IsIron = true;
  TBarSection Kata, Hoop, Hara, Add1, Add2;
  bool HoopSameAsStirrup = false;   // CheckBox3 スターラップと同径同ピッチ
};

// Parser kinds of the five sections (composite_bar_rows.h).
inline constexpr int kKataKind = 1, kHoopKind = 2, kHaraKind = 3, kAdd1Kind = 4, kAdd2Kind = 5;
TBarSection& SectionOfKind(TMashiPanel& p, int kind);

// The girder the thickening is entered on: its section (GirderWidth,
// GirderDepth, the stirrup and side-bar rows of its list record) and its
// cross-section rectangle in absolute levels, with the floor's SL.
struct TMashiGirder {
  float Width = 0.3f, Depth = 0.6f;
  TLstBarRow StirrupRow{}, SideBarRow{};
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
  float SL = 0;
};

// The messages of a refused thickness.
inline constexpr char kBottomFaceRefused[] =
    "入力数値で打増設定できません！入力はSLからの+-値(大抵はマイナス）で入力！";
inline constexpr char kTopFaceRefused[] =
    "入力数値で打増設定できません！入力はSL基準から+-値です。SLに合わせる場合はゼロ入力！";
inline constexpr char kSideFaceRefused[] = "入力数値で打増設定できません！入力打増の実幅をプラスで入力！";
// Enter in a thickness edit while no face of its kind waits in the slot.
inline constexpr char kLevelFaceFirst[] =
    "打増しする面（上端または下端）を断面図でクリックしてから、SLからの値を入力してください。";
inline constexpr char kSideFaceFirst[] =
    "打増しする面（左または右の側面）を断面図でクリックしてから、打増しの幅を入力してください。";
inline constexpr char kTwoFacesMessage[] = "打増しの面は2面までです。入力し直す場合はUnDoをクリックしてください。";

// Enter in edAtsu1 / edAtsu2: the face in the current slot (bottom or top,
// left or right) gets its thickness and its cross-section polygon. The edit
// is rewritten in whole mm. Returns the message of a refusal or of a text
// that is no number or beyond +-99999 mm (the record then unchanged), or of
// an entry while the slot holds no face of the edit's kind; empty when
// taken.
std::string EnterLevelFace(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g);
std::string EnterSideFace(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g);

// The sections filled from the general specification (MashiBasisV2) for the
// girder and the faces of `w`; each leaves its edits enabled only while its
// box is unchecked (additional bars: while checked).
void SetKataByRule(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g);
void SetHoopByRule(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g);
void SetHaraByRule(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g);
void ResetAdd1Bars(TMashiPanel& p, TMashiconRec& w);
void ResetAdd2Bars(TMashiPanel& p, TMashiconRec& w);
// A section shown from the row stored in `r`.
void ShowSectionBars(TMashiPanel& p, TMashiconRec& r, int kind);
// CheckBox3 changed: "***" and disabled, or "D" and "@" enabled.
void SetHoopSameAsStirrup(TMashiPanel& p, bool same);

// Every section as the 仕様確認 tab fills it: by its rule while its box is
// checked, else from the row `w` holds.
void FillSpecSectionsFrom(TMashiPanel& p, TMashiconRec& w, const TMashiGirder& g);

// The panel's texts reset as the tab shows them before they are filled.
void ResetSpecTexts(TMashiPanel& p);

// Which sections ReadMashiInput / CommitMashiSpec read.
enum class TSectionRead { ByFlags, All };

// Checks every number of the panel (thicknesses, counts and pitches,
// multipliers) before anything is written: the message of the first that is
// no number, empty when all are. An empty multiplier counts as 1.
std::string CheckMashiPanel(TMashiPanel& p, TMashiconRec& w, TSectionRead which);

// The panel into `w`: thicknesses, face pattern, position rule from the range
// in `v`, kinds, flags and the sections by their flags. Empty edAtsu1 /
// edAtsu2 and multipliers are filled in ("0", "1"). Returns the message of a
// text that is no number, with `w` unchanged; empty when read.
std::string ReadMashiInput(TMashiPanel& p, TMashiconRec& w, const TComplexViewState& v);

// A stored thickening into the panel: boxes, sections and kinds.
void LoadMashiPanel(TMashiPanel& p, TMashiconRec& r);

// 変更決定: kinds, flags and every section of the panel into `stored`
// (thicknesses, faces and range kept), each row read in the count or pitch
// state `work` holds for it. Returns the message of a text that is no
// number, with `stored` unchanged.
std::string CommitMashiPanel(TMashiPanel& p, TMashiconRec& stored, const TMashiconRec& work);

}  // namespace vorn
