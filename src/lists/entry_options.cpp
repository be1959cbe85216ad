/*
 * Carries the choices made in the option controls into the working record of the current page. The
 * simple setters pick the record by ListKind and do nothing on a page without that field. The
 * pedestal's top and main-bar rise share one set of routines, driven by a small description of
 * each level: the edit is read and checked first, and the record is changed only when the number
 * is accepted. Apart from the floor-wide routine, which writes straight into the floor's pedestal
 * list, the changes stay in the working buffers.
 */
#include "lists/entry_options.h"

#include "app/input_checks.h"
#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/sentinels.h"
#include "platform/text/cp932.h"

namespace vorn {

namespace {

// One of the pedestal's two levels with its controls and questions.
struct TPedestalLevel {
  // The member pointer lets the same routines work on either level of whichever pedestal record
  // they are given.
  float TBColumnLstRec::*field;
  const char* group;
  const char* edit;
  bool rise;  // the rise may not be negative
  const char* askSet;    // + text + askSetEnd
  const char* askSetEnd;
  const char* askNotSet;
};

const TPedestalLevel kTop{&TBColumnLstRec::TopLevel, "RadioGroup1", "Edit2", false,
                          "この階のすべての基礎柱の天端は、ＳＬから", "mの位置としてよろしいですか？",
                          "この階のすべての基礎柱の天端は、基礎梁の天端までとしてよろしいですか？"};
const TPedestalLevel kRise{&TBColumnLstRec::MainBarRise, "rgMainBarH", "edMainBarH", true,
                           "この階のすべての基礎柱の主筋の立ち上げは、基礎柱の天端から",
                           "mの位置としてよろしいですか？",
                           "この階のすべての基礎柱の主筋の立ち上げは、基礎柱の天端までとしてよろしいですか？"};

// The edit's number ("0" put into an empty edit); false after the message.
bool ReadLevel(TListView& view, const TPedestalLevel& level, float& value) {
  // The caller's value is written only on success, so a refused text leaves the stored level as it
  // was.
  std::string text = view.ControlText(level.edit);
  if (text.empty()) {
    text = "0";
    view.SetText(level.edit, text);
  }
  long double v = 0;
  if (!TryTextToFloat(text, v)) {
    view.ShowMessage(FloatConversionMessage(text));
    return false;
  }
  // Only the rise is held to zero or more; a top of -0.5 is accepted. After the message the edit
  // is reset to "0", but that 0 is not stored.
  if (level.rise && v < 0) {
    view.ShowMessage("マイナス値は入力できません！");
    view.SetText(level.edit, "0");
    return false;
  }
  value = static_cast<float>(v);
  return true;
}

// Item 0 stores kNotSet without reading the edit, so a bad text there cannot block the choice.
// Outside the pedestal page the result is false, whereas Leave and StoreTyped return true there.
bool Chosen(TMemberLists& m, TListView& view, const TPedestalLevel& level, std::int32_t item) {
  if (m.ListKind != kListPedestal) return false;
  float& stored = m.PedestalBuf.*level.field;
  if (item == 0) {
    stored = kNotSet;
    return true;
  }
  float v = 0;
  if (!ReadLevel(view, level, v)) return false;
  stored = v;
  return true;
}

bool Leave(TMemberLists& m, TListView& view, const TPedestalLevel& level) {
  // A level that is not set has no number to check, so leaving succeeds without reading the edit.
  if (m.ListKind != kListPedestal || m.PedestalBuf.*level.field >= kNotSet) return true;
  return Chosen(m, view, level, 1);
}

// The edit's number as Enter takes it, whatever the group shows.
bool StoreTyped(TMemberLists& m, TListView& view, const TPedestalLevel& level) {
  // Unlike Leave, this also reads the edit while the level is not set, so a typed number turns it
  // into a set one.
  if (m.ListKind != kListPedestal) return true;
  float v = 0;
  if (!ReadLevel(view, level, v)) return false;
  m.PedestalBuf.*level.field = v;
  view.SetText(level.edit, Num_Str3(v));
  return true;
}

void Enter(TMemberLists& m, TListView& view, const TPedestalLevel& level) {
  // StoreTyped returns true on other pages too, so the page is tested here as well to keep the
  // focus from moving there.
  if (m.ListKind != kListPedestal || !StoreTyped(m, view, level)) return;
  view.Focus("btNext");
}

void ApplyToFloor(TMemberLists& m, TListView& view, const TPedestalLevel& level) {
  if (m.ListKind != kListPedestal) return;
  float& stored = m.PedestalBuf.*level.field;
  std::string question = level.askNotSet;
  // The question quotes the edit's text, so the number is read and stored first; a text that fails
  // ends the routine before anything is asked.
  if (stored != kNotSet) {
    float v = 0;
    if (!ReadLevel(view, level, v)) return;
    stored = v;
    question = level.askSet + view.ControlText(level.edit) + level.askSetEnd;
  }
  if (!view.AskOkCancel(question)) return;
  // The floor number indexes PedestalLists directly, so it must be within 1 to kMaxListFloors.
  if (m.CurFloor < 1 || m.CurFloor > kMaxListFloors) return;
  // Only this one level is overwritten; the other fields of the floor's pedestals keep their
  // values.
  for (TBColumnLstRec& p : m.PedestalLists[m.CurFloor]) p.*level.field = stored;
}

// The two slab pages use the same record type, so the flag setters need no page switch of their
// own. Null means the page has no such flags.
TSlabLstRec* SlabRecord(TMemberLists& m) {
  if (m.ListKind == kListRPlate) return &m.RPlateBuf;
  if (m.ListKind == kListSlab) return &m.SlabBuf;
  return nullptr;
}

}  // namespace

void StoreShape(TMemberLists& m, std::int32_t shape) {
  switch (m.ListKind) {
    case kListFooting: m.FootingBuf.Shape = shape; break;
    case kListColumn: m.ColumnBuf.Shape = shape; break;
    case kListPedestal: m.PedestalBuf.Shape = shape; break;
    default: break;
  }
}

void StoreStrShape(TMemberLists& m, std::int32_t item) {
  if (m.ListKind == kListGirder) m.GirderBuf.StrShape = item;
}

void StoreWallLayers(TMemberLists& m, std::int32_t item) {
  // Item 0 means one layer, item 1 two.
  if (m.ListKind == kListWall) m.WallBuf.Layers = item + 1;
}

void StoreBendFlag(TMemberLists& m, std::int32_t which, bool on) {
  TSlabLstRec* s = SlabRecord(m);
  if (s == nullptr) return;
  // The order of this array is the meaning of `which`; other numbers are ignored.
  std::uint8_t* flags[4] = {&s->BendShort, &s->BendLong, &s->BendShortRev, &s->BendLongRev};
  if (which >= 0 && which < 4) *flags[which] = on ? 1 : 0;
}

void StoreMochiFlag(TMemberLists& m, bool on) {
  if (TSlabLstRec* s = SlabRecord(m)) s->Mochi = on ? 1 : 0;
}

void StoreStripFooting(TMemberLists& m, const std::string& name) {
  m.NunoBuf.StripFootingName = name;  // a footing's name or "なし" from the drop-down list
}

void StoreSubBaseItem(TMemberLists& m, std::int32_t item) {
  // The field is a float holding a number counted from 1, so item 2 is stored as 3.0.
  const auto value = static_cast<float>(item + 1);
  switch (m.ListKind) {
    case kListFooting: m.FootingBuf.BelowKind = value; break;
    case kListGirder: m.GirderBuf.BelowKind = value; break;
    case kListRPlate: m.RPlateBuf.BelowKind = value; break;
    case kListSlab: m.SlabBuf.BelowKind = value; break;
    case kListWall: m.WallBuf.BelowKind = value; break;
    case kListVoid: m.VoidBuf.BelowKind = value; break;
    default: break;  // columns and pedestals have none
  }
}

std::string SubBaseHelpText() {
  static const char* const kLabels[15] = {"基礎下・・・・", "梁下・・・・・", "耐圧版下・・・", "スラブ下・・・",
                                          "壁下・・・・・", "他１・・・・",   "他２・・・・",   "他３・・・・",
                                          "他４・・・・",   "他５・・・・",   "他６・・・・",   "他７・・・・",
                                          "他８・・・・",   "他９・・・・",   "他10・・・・"};
  std::string text = "「入力初期値設定」で作成されたものから選びます\r\n\r\n";
  for (int p = 0; p < 15; ++p) {
    text += kLabels[p];
    const TRangeBelowPart& part = RangeBelow.Parts[p];
    for (int slot = 0; slot < 10; ++slot) {
      const std::int32_t item = part.Items[slot];
      // Slots hold item numbers from 1 to 10, and anything else is an empty slot. Item 3 prints
      // Names[2] with this slot's thickness. A part with no items still gets its label and line
      // break.
      if (item < 1 || item > 10) continue;
      text += RangeBelow.Names[item - 1].str() + Num_Str3(part.Thickness[slot]) + "m;";
    }
    text += "\r\n";
  }
  return text + "\r\n" + "\r\n" + "名称に関係なく他の部位のものも選択できます。";
}

bool PedestalTopChosen(TMemberLists& m, TListView& view, std::int32_t item) { return Chosen(m, view, kTop, item); }
bool PedestalRiseChosen(TMemberLists& m, TListView& view, std::int32_t item) { return Chosen(m, view, kRise, item); }
bool PedestalTopLeave(TMemberLists& m, TListView& view) { return Leave(m, view, kTop); }
bool PedestalRiseLeave(TMemberLists& m, TListView& view) { return Leave(m, view, kRise); }
bool PedestalTopTyped(TMemberLists& m, TListView& view) { return StoreTyped(m, view, kTop); }
bool PedestalRiseTyped(TMemberLists& m, TListView& view) { return StoreTyped(m, view, kRise); }
void PedestalTopEnter(TMemberLists& m, TListView& view) { Enter(m, view, kTop); }
void PedestalRiseEnter(TMemberLists& m, TListView& view) { Enter(m, view, kRise); }
void ApplyPedestalTopToFloor(TMemberLists& m, TListView& view) { ApplyToFloor(m, view, kTop); }
void ApplyPedestalRiseToFloor(TMemberLists& m, TListView& view) { ApplyToFloor(m, view, kRise); }

}  // namespace vorn
