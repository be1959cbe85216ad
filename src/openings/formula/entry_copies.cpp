// Copying entries: all entries of another part into the shown part (added
// or in place of its own), and one entry of the part into the entry shown.
#include "app/program_tables.h"
#include "app/sentinels.h"
#include "openings/formula/opt_cal_model.h"

namespace vorn {

namespace {

template <class T>
std::vector<std::unique_ptr<T>> CopiesOf(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<std::unique_ptr<T>> out;
  for (const auto& rec : list)
    if (rec) out.push_back(std::make_unique<T>(*rec));
  return out;
}

template <class T>
void Append(std::vector<std::unique_ptr<T>>& to, std::vector<std::unique_ptr<T>>&& from) {
  for (auto& rec : from) to.push_back(std::move(rec));
}

bool IsMiscPart(std::int32_t part) { return part >= 9 && part <= 11; }

}  // namespace

void TOptCalModel::CopyFromPart(std::int32_t source, bool overwrite, const std::string& workDir) {
  if (source < 1 || source > kOptParts) return;
  // The files hold the shown part as it stands.
  if (CurEntry < PartEntryCount()) {
    RegisterAndAdvance();
    GoToNewEntry();
  }
  SaveOptionData(workDir);

  std::vector<std::unique_ptr<TOptRec>> entries;
  std::vector<std::unique_ptr<TParaKindRec>> parapets;
  std::vector<std::unique_ptr<TBalconyKindRec>> balconies;
  if (!overwrite) {
    LoadOptionData(workDir);
    entries = CopiesOf(OptList);
    if (IsMiscPart(CurPart)) {
      parapets = CopiesOf(ParaKindList);
      balconies = CopiesOf(BalconyKindList);
    }
  }

  const std::int32_t target = CurPart;
  CurPart = source;
  ClearWorkEntry();
  LoadOptionData(workDir);
  const auto parapetShift = static_cast<std::int32_t>(parapets.size());
  const auto balconyShift = static_cast<std::int32_t>(balconies.size());
  for (const auto& rec : OptList) {
    if (!rec) continue;
    auto copy = std::make_unique<TOptRec>(*rec);
    // Stair links point into the one stair list of the project and stay.
    if (copy->LinkKind == kOptParapetLink && copy->LinkIndex < kOptLinkNoneFrom) copy->LinkIndex += parapetShift;
    if (copy->LinkKind == kOptBalconyLink && copy->LinkIndex < kOptLinkNoneFrom) copy->LinkIndex += balconyShift;
    entries.push_back(std::move(copy));
  }
  if (IsMiscPart(source)) {
    Append(parapets, CopiesOf(ParaKindList));
    Append(balconies, CopiesOf(BalconyKindList));
  }

  OptList = std::move(entries);
  ParaKindList = std::move(parapets);
  BalconyKindList = std::move(balconies);
  CurPart = target;
  SaveOptionData(workDir);

  LoadOptionData(workDir);
  ShowCurrentPart();
  ShowPartCounts();
  GoToNewEntry();
}

std::vector<std::string> TOptCalModel::CopyItems() const {
  std::vector<std::string> items;
  auto floorName = [](std::int32_t floor) {
    return floor >= 1 && floor <= 100 ? FloorNames[floor].str() : std::string();
  };
  for (const auto& rec : OptList) {
    if (!rec) continue;
    items.push_back(rec->Name.str() + "(" + floorName(rec->FloorFrom) + "～" + floorName(rec->FloorTo) + ")" +
                    rec->Memo.str());
  }
  return items;
}

void TOptCalModel::CopyEntryWithinPart(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= OptList.size() || !OptList[index]) return;
  const TOptRec& source = *OptList[index];
  const ShortString<6> name = CurOpt.Name;
  CurOpt = source;
  CurOpt.Name = name;

  // The entry gets a section of its own, a copy of the source's, added to
  // the list when the entry is stored; without one in the source it has none.
  auto ownCopy = [&](auto& list, auto& work, std::int32_t& current) {
    const std::int32_t i = source.LinkIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= list.size() || !list[i]) return false;
    work = *list[i];
    work.Name = name.str();
    current = static_cast<std::int32_t>(list.size());
    CurOpt.LinkIndex = current;
    return true;
  };
  bool linked = false;
  if (source.LinkKind == kOptStairLink) linked = ownCopy(StepKindList, StepKindWork, CurStepKind);
  if (source.LinkKind == kOptParapetLink) linked = ownCopy(ParaKindList, ParaKindWork, CurParaKind);
  if (source.LinkKind == kOptBalconyLink) linked = ownCopy(BalconyKindList, BalconyKindWork, CurBalconyKind);
  if (!linked) {
    CurOpt.LinkKind = kOptNoLink;
    CurOpt.LinkIndex = kNoIndex;
  }
  ShowEntryHead();
  ShowEntryGrids();
}

}  // namespace vorn
