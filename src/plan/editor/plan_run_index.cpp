#include "plan/editor/plan_run_index.h"

#include <algorithm>

namespace vorn {

bool TPlanRunIndex::Enabled = true;

std::uint64_t TPlanRunIndex::CountsKey(const TFszModel& m) {
  // FNV-1a over the row count, the node count and each row's segment count.
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::int32_t v) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 1099511628211ull;
  };
  mix(m.GBWGroupnumber);
  mix(m.ColumnCount);
  const std::int32_t rows = std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity);
  for (std::int32_t r = 0; r < rows; ++r) mix(m.GBWMemberNum[r]);
  return h;
}

bool TPlanRunIndex::Fits(const TFszModel& m, std::int32_t runKind) const {
  return built_ && model_ == &m && runKind_ == runKind && counts_ == CountsKey(m);
}

void TPlanRunIndex::Keep(const TFszModel& m, std::int32_t runKind, std::vector<TPlanBox> boxes,
                         std::vector<std::int32_t> ids) {
  model_ = &m;
  runKind_ = runKind;
  counts_ = CountsKey(m);
  ids_ = std::move(ids);
  grid_ = TNeighbourGrid(std::move(boxes));
  built_ = true;
}

void TPlanRunIndex::Candidates(const TPlanBox& query, float margin, std::vector<std::int32_t>& ids) {
  grid_.Candidates(query, margin, found_);
  ids.clear();
  for (std::size_t j : found_) ids.push_back(ids_[j]);
}

}  // namespace vorn
