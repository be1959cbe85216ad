/*
 * Lets one set of functions serve every page of the list window by turning the current ListKind
 * into pointers to the switch and kind fields of that page's working record. A null pointer means
 * the page lacks the field, and the functions skip it. Defaults and switch changes go into the
 * working record, and the Show functions copy the record to the controls, so the record has to be
 * filled before they run. The lists themselves are not written here; the void page only reads its
 * preceding entry.
 */
#include "lists/entry_switches.h"

#include <string>

#include "app/number_format.h"
#include "app/program_tables.h"

namespace vorn {

namespace {

// The switch and kind fields of the working record of a page; null where
// the page has none.
struct TSwitchFields {
  std::uint8_t* concrete = nullptr;
  std::uint8_t* form = nullptr;
  std::uint8_t* soil = nullptr;
  float* below = nullptr;
  float* gravel = nullptr;
  std::int32_t* formKind = nullptr;
  std::int32_t* concreteKind = nullptr;
};

// The values are matched to TSwitchFields by position, so they must keep its declaration order.
// BelowKind and GravelBed are both floats, and swapping them would still compile.
template <class R>
TSwitchFields AllOf(R& r) {
  return {&r.CalcConcrete, &r.CalcForm, &r.CalcSoil, &r.BelowKind, &r.GravelBed, &r.FormKind, &r.ConcreteKind};
}

// For records without earthwork or sub-base. The three nulls are what later makes Put and the soil
// test pass over those fields.
template <class R>
TSwitchFields ColumnOf(R& r) {
  return {&r.CalcConcrete, &r.CalcForm, nullptr, nullptr, nullptr, &r.FormKind, &r.ConcreteKind};
}

// The pointers lead into m and fit the ListKind of this moment, so they are fetched anew in each
// call and not kept. An unknown kind gives all nulls.
TSwitchFields FieldsOf(TMemberLists& m) {
  switch (m.ListKind) {
    case kListFooting: return AllOf(m.FootingBuf);
    case kListColumn: return ColumnOf(m.ColumnBuf);
    case kListGirder: return AllOf(m.GirderBuf);
    case kListRPlate: {
      // The mat slab's formwork switch lives in the first byte of its companion.
      TSwitchFields f = AllOf(m.RPlateBuf);
      f.form = &m.RPlateVoidBuf.Flag0;
      return f;
    }
    case kListSlab: return AllOf(m.SlabBuf);
    case kListWall: return AllOf(m.WallBuf);
    case kListPedestal: return ColumnOf(m.PedestalBuf);
    case kListVoid: return AllOf(m.VoidBuf);
    default: return {};
  }
}

// The empty test has to come first, as reading name[0] of an empty view is undefined.
bool BeginsWithF(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

void Put(std::uint8_t* field, std::uint8_t value) {
  if (field != nullptr) *field = value;
}

// The extras grid's number text: 3 decimals, padded to 10 on the footing,
// girder and wall pages and to 5 on the mat-slab, slab and void pages.
std::string ExtraText(std::int32_t kind, float value) {
  const bool narrow = kind == kListRPlate || kind == kListSlab || kind == kListVoid;
  return PadLeft(Num_Str3(value), narrow ? 5 : 10);
}

// The void page's group panels with the suffix of each caption.
struct TGroupPanel {
  const char* panel;
  const char* suffix;
};
// The index is that of Groups. The suffix is added only for display and never enters GroupCaption:
// with the default captions panel 0 reads "AD(端１)" while the record holds "AD".
constexpr TGroupPanel kGroupPanels[6] = {{"Panel194", "(端１)"}, {"Panel76", ""},  {"Panel220", "(端２)"},
                                         {"Panel175", "(端１)"}, {"Panel149", ""}, {"Panel95", "(端２)"}};
constexpr const char* kVoidEndEdits[8] = {"edVaU", "edVbU", "edVcU", "edVdU", "edVaD", "edVbD", "edVcD", "edVdD"};

void InitVoidLetters(TMemberLists& m, TListView& view) {
  TVoidLstRec& v = m.VoidBuf;
  // Same order as kVoidEndEdits, since the two are paired by index: ends[4], EndBottomA, is shown
  // in "edVaD".
  platform::text::ShortString<10>* ends[8] = {&v.EndTopA,    &v.EndTopB,    &v.EndTopC,    &v.EndTopD,
                                               &v.EndBottomA, &v.EndBottomB, &v.EndBottomC, &v.EndBottomD};
  // With EntryIndex 0 the cast wraps to a huge number, so the test for at least 1 guards it; the
  // size test covers an index past the list. EntryIndex 3 reads VoidList[2].
  const auto previous = static_cast<std::size_t>(m.EntryIndex - 1);
  if (m.EntryIndex >= 1 && previous < m.VoidList.size()) {
    const TVoidLstRec& p = m.VoidList[previous];
    for (int k = 0; k < 9; ++k) v.RangeLetters[k] = p.RangeLetters[k];
    for (int g = 0; g < 6; ++g) v.Groups[g].GroupCaption = p.Groups[g].GroupCaption;
  } else {
    static const char* const letters[9] = {"D", "C", "D", "A", "B", "A", "D", "C", "D"};
    static const char* const captions[6] = {"AD", "BC", "AD", "CD", "BA", "CD"};
    for (int k = 0; k < 9; ++k) v.RangeLetters[k] = letters[k];
    for (int g = 0; g < 6; ++g) v.Groups[g].GroupCaption = captions[g];
    for (auto* end : ends) *end = "S/4";
  }
  // The boxes are numbered from 1: RangeLetters[0] goes to "edRange1", RangeLetters[8] to
  // "edRange9".
  for (int k = 0; k < 9; ++k) view.SetText("edRange" + std::to_string(k + 1), v.RangeLetters[k].str());
  for (int g = 0; g < 6; ++g)
    view.SetText(kGroupPanels[g].panel, v.Groups[g].GroupCaption.str() + kGroupPanels[g].suffix);
  for (int k = 0; k < 8; ++k) view.SetText(kVoidEndEdits[k], ends[k]->str());
}

}  // namespace

// Works on the record picked by ListKind; a kind outside the footing to void range changes
// nothing. A girder's name must already be in GirderBuf, because its earthwork default is read
// from it.
void InitNewListEntry(TMemberLists& m, TListView& view) {
  const std::int32_t kind = m.ListKind;
  if (kind < kListFooting || kind > kListVoid) return;
  TSwitchFields f = FieldsOf(m);
  Put(f.concrete, 1);
  Put(f.form, 1);
  // Below-part item (1-based) and the ListExtra position of its gravel bed.
  std::int32_t below = 0;
  // For a girder below is 2 and extra is 1: BelowKind becomes 2.0, "cbBelow" shows index 1, and
  // the gravel bed comes from ListExtra[1]. Slab and void pages share one pair.
  std::int32_t extra = 0;
  switch (kind) {
    case kListFooting: below = 1, extra = 0; break;
    case kListGirder: below = 2, extra = 1; break;
    case kListRPlate: below = 3, extra = 2; break;
    case kListSlab:
    case kListVoid: below = 4, extra = 3; break;
    case kListWall: below = 5, extra = 4; break;
    default: break;  // columns and pedestals: no earthwork, no sub-base
  }
  // "FG1" gets 1 and "G1" gets 0. On column and pedestal pages f.soil is null, so the other branch
  // stores nothing.
  if (kind == kListGirder)
    Put(f.soil, BeginsWithF(m.GirderBuf.Name.view()) ? 1 : 0);
  else
    Put(f.soil, 1);
  // This test also protects the two dereferences: below is set only for kinds whose fields come
  // from AllOf. A kind added to the switch above needs both pointers in FieldsOf.
  if (below > 0) {
    *f.below = static_cast<float>(below);
    *f.gravel = RangeMax.ListExtra[extra];
    view.SetItemIndex("cbBelow", below - 1);
    view.SetCell("sgrExtra", 1, 1, ExtraText(kind, *f.below));
    view.SetCell("sgrExtra", 1, 2, ExtraText(kind, *f.gravel));
  }
  if (kind == kListFooting) {
    m.FootingBuf.Rubble = RangeMax.ListExtra[5];
    view.SetCell("sgrExtra", 1, 3, ExtraText(kind, m.FootingBuf.Rubble));
  }
  // Both pages use the same record type, so one reference serves either buffer.
  if (kind == kListRPlate || kind == kListSlab) {
    TSlabLstRec& s = kind == kListRPlate ? m.RPlateBuf : m.SlabBuf;
    s.Mochi = 0;
    s.BendShort = s.BendLong = s.BendShortRev = s.BendLongRev = 0;
  }
  if (kind == kListVoid) InitVoidLetters(m, view);
  // Comes last because it reads the switches back from the record just filled.
  ShowCalcFlags(m, view);
}

void SetCalcFlag(TMemberLists& m, TListView& view, std::int32_t which, std::uint8_t value) {
  TSwitchFields f = FieldsOf(m);
  switch (which) {
    case 1: Put(f.concrete, value); break;
    case 2: Put(f.form, value); break;
    case 3:
      // There is no field to store in, so only the box is put back.
      if (m.ListKind == kListColumn || m.ListKind == kListPedestal) {
        view.SetChecked("ckbCalDo", false);
      } else if (m.ListKind == kListGirder) {
        const std::string_view name = m.GirderBuf.Name.view();
        // A girder without a name meets neither branch, and both record and box stay as they are.
        // With a name not beginning with F the record is forced to 0 along with the box, whatever
        // value came in.
        if (BeginsWithF(name)) {
          m.GirderBuf.CalcSoil = value;
        } else if (!name.empty()) {
          view.SetChecked("ckbCalDo", false);
          m.GirderBuf.CalcSoil = 0;
        }
      } else {
        Put(f.soil, value);
      }
      break;
    default: break;
  }
}

void ShowCalcFlags(const TMemberLists& m, TListView& view) {
  // The const_cast only lets FieldsOf be shared with the writing functions; nothing is written
  // through the pointers here.
  TSwitchFields f = FieldsOf(const_cast<TMemberLists&>(m));
  // A null concrete pointer means ListKind has no page, and form is null then too. Soil needs its
  // own test below, since columns and pedestals have the first two but not that one.
  if (f.concrete == nullptr) return;
  view.SetChecked("ckbCalCon", *f.concrete == 1);
  view.SetChecked("ckbCalKata", *f.form == 1);
  view.SetChecked("ckbCalDo", f.soil != nullptr && *f.soil == 1);
}

void ShowFormKind(const TMemberLists& m, TListView& view) {
  TSwitchFields f = FieldsOf(const_cast<TMemberLists&>(m));
  if (f.formKind != nullptr) view.SetItemIndex("cbKatawaku", *f.formKind);
}

void ShowConcreteKind(const TMemberLists& m, TListView& view) {
  TSwitchFields f = FieldsOf(const_cast<TMemberLists&>(m));
  if (f.concreteKind != nullptr) view.SetItemIndex("cbConcrete", *f.concreteKind);
}

// The combo's index is stored unconverted, so ShowFormKind can hand it straight back.
void StoreFormKind(TMemberLists& m, TListView& view) {
  TSwitchFields f = FieldsOf(m);
  if (f.formKind != nullptr) *f.formKind = view.ItemIndex("cbKatawaku");
}

void StoreConcreteKind(TMemberLists& m, TListView& view) {
  TSwitchFields f = FieldsOf(m);
  if (f.concreteKind != nullptr) *f.concreteKind = view.ItemIndex("cbConcrete");
}

void ShowBendFlags(const TMemberLists& m, TListView& view) {
  if (m.ListKind != kListRPlate && m.ListKind != kListSlab) return;
  // Each page has boxes of its own, the mat slab's ending in R, so the same four fields go to
  // different controls.
  const bool mat = m.ListKind == kListRPlate;
  const TSlabLstRec& s = mat ? m.RPlateBuf : m.SlabBuf;
  view.SetChecked(mat ? "chkBendS1R" : "chkBendS1", s.BendShort == 1);
  view.SetChecked(mat ? "chkBendL1R" : "chkBendL1", s.BendLong == 1);
  view.SetChecked(mat ? "chkBendS2R" : "chkBendS2", s.BendShortRev == 1);
  view.SetChecked(mat ? "chkBendL2R" : "chkBendL2", s.BendLongRev == 1);
}

void ShowMochiFlag(const TMemberLists& m, TListView& view) {
  if (m.ListKind == kListRPlate) view.SetChecked("chkMochiR", m.RPlateBuf.Mochi == 1);
  if (m.ListKind == kListSlab) view.SetChecked("chkMochiS", m.SlabBuf.Mochi == 1);
}

}  // namespace vorn
