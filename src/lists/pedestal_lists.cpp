/*
 * Builds pedestal entries from the columns of the same name, either for all pedestal floors at
 * once or for the one being edited. SyncBColumnLists replaces the pedestal lists floor by floor in
 * the order of the column lists, keeping or refreshing each pedestal depending on PedestalLinked.
 * CopyColumnToPedestal saves the current page, reloads the columns and fills the working buffers.
 * Both rely on ApplyColumnCopy and PedestalHoopsOf.
 */
#include "lists/pedestal_lists.h"

#include <algorithm>

#include "app/sentinels.h"

namespace vorn {

void ApplyColumnCopy(const TColumnLstRec& col, TBColumnLstRec& ped) {
  ped.Name = col.Name;
  ped.Shape = col.Shape;
  ped.SizeX = col.SizeX;
  ped.SizeY = col.SizeY;
  ped.SizeZ = col.SizeZ;
  ped.HoopX = col.HoopX;
  ped.HoopY = col.HoopY;
  ped.MainBarA = col.MainBarA;
  ped.MainBarB = col.MainBarB;
  ped.FootBar = TLstBarRow{};
  ped.HeadBar = TLstBarRow{};
  ped.CHoopOuterBar = TLstBarRow{};
  ped.GHoopOuterBar = col.PedestalHoopBar;
  ped.DiamondBar = TLstBarRow{};
  const bool ties = col.BCHaba == 0;
  ped.TieBarX = ties ? col.TieBarX : TLstBarRow{};
  ped.TieBarY = ties ? col.TieBarY : TLstBarRow{};
  ped.PedestalHoopBar = TLstBarRow{};
  ped.HoopShape = col.HoopShape;
  ped.CalcConcrete = col.CalcConcrete;
  ped.CalcForm = col.CalcForm;
  ped.FormKind = col.FormKind;
  ped.ConcreteKind = col.ConcreteKind;
}

TBHoopLstRec PedestalHoopsOf(const THoopLstRec& colHoop) {
  TBHoopLstRec hoop{};
  hoop.Lines[0] = colHoop.Lines[4];
  hoop.Lines[1] = colHoop.Lines[5];
  return hoop;
}

TBColumnLstRec NewPedestal() {
  TBColumnLstRec ped{};
  ped.TopLevel = kNotSet;
  ped.MainBarRise = kNotSet;
  return ped;
}

void TMemberLists::SyncBColumnLists() {
  // The column save sets ListsCurrent because its lists are newer than the files. Any other call
  // starts from what is on disk.
  if (!ListsCurrent) {
    LoadMemberLists(kListColumn);
    LoadMemberLists(kListPedestal);
    ListKind = kListPedestal;
  }
  for (std::int32_t f = 2; f <= LastPedestalFloor(); ++f) {
    const auto& cols = ColumnLists[f];
    std::vector<TBColumnLstRec> peds(cols.size());
    std::vector<TBHoopLstRec> hoops(cols.size());
    std::vector<TColumnAddLstRec> adds(cols.size());
    for (std::size_t i = 0; i < cols.size(); ++i) {
      const TColumnLstRec& col = cols[i];
      const THoopLstRec colHoop = i < ColumnHoopLists[f].size() ? ColumnHoopLists[f][i] : THoopLstRec{};
      const TColumnAddLstRec colAdd = i < ColumnAddLists[f].size() ? ColumnAddLists[f][i] : TColumnAddLstRec{};
      const auto& old = PedestalLists[f];
      // Matching is by name within the floor, and the first match wins. A pedestal whose name no
      // column has any more is dropped, and a renamed column gets a new one. The old list stays
      // untouched until the floor is finished.
      auto it = std::find_if(old.begin(), old.end(),
                             [&](const TBColumnLstRec& p) { return p.Name.view() == col.Name.view(); });
      if (it != old.end() && !PedestalLinked) {
        const std::size_t j = static_cast<std::size_t>(it - old.begin());
        // Unlinked pedestals keep all their own data and only move to the index of their column.
        peds[i] = *it;
        hoops[i] = j < PedestalHoopLists[f].size() ? PedestalHoopLists[f][j] : TBHoopLstRec{};
        adds[i] = j < PedestalAddLists[f].size() ? PedestalAddLists[f][j] : TColumnAddLstRec{};
        continue;
      }
      // Linked, or no pedestal yet: an existing pedestal keeps what only a
      // pedestal has (its BCHaba, top, main-bar rise and formulas).
      peds[i] = it != old.end() ? *it : NewPedestal();
      ApplyColumnCopy(col, peds[i]);
      hoops[i] = PedestalHoopsOf(colHoop);
      adds[i] = colAdd;
    }
    PedestalLists[f] = std::move(peds);
    PedestalHoopLists[f] = std::move(hoops);
    PedestalAddLists[f] = std::move(adds);
  }
}

void CopyColumnToPedestal(TMemberLists& m, std::string_view name) {
  // Pending edits are saved before the load. The load works for the column page, so ListKind is
  // put back even when it throws.
  m.SaveMemberLists(m.ListKind);
  m.ListKind = kListColumn;
  try {
    m.LoadMemberLists(kListColumn);
  } catch (...) {
    m.ListKind = kListPedestal;
    throw;
  }
  m.ListKind = kListPedestal;
  const std::int32_t f = m.CurFloor;
  // CurFloor is used as an index into the column lists, hence the range check.
  if (f < 1 || f > kMaxListFloors) return;
  const auto& cols = m.ColumnLists[f];
  for (std::size_t i = 0; i < cols.size(); ++i) {
    if (cols[i].Name.view() != name) continue;
    ApplyColumnCopy(cols[i], m.PedestalBuf);
    // ApplyColumnCopy leaves these fields alone, so they are reset by hand.
    m.PedestalBuf.TopLevel = kNotSet;
    m.PedestalBuf.MainBarRise = kNotSet;
    m.PedestalBuf.AddPart = TLstAddPart{};
    m.PedestalHoopBuf = PedestalHoopsOf(i < m.ColumnHoopLists[f].size() ? m.ColumnHoopLists[f][i] : THoopLstRec{});
    m.PedestalAddBuf = i < m.ColumnAddLists[f].size() ? m.ColumnAddLists[f][i] : TColumnAddLstRec{};
    return;
  }
}

}  // namespace vorn
