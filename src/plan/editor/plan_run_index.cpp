/*
 * Keeps two lookups over a floor's segments: a neighbour grid of their boxes, and for each node
 * the rows that end a segment there. Keep fills both in one go and records the model, the run kind
 * and a key of the counts. Fits compares those before a caller relies on the lookups, and Drop
 * only lowers the flag, so the next Keep replaces the old contents.
 */
#include "plan/editor/plan_run_index.h"

#include <algorithm>

namespace vorn {

bool TPlanRunIndex::Enabled = true;

std::uint64_t TPlanRunIndex::CountsKey(const TFszModel& m) {
  // FNV-1a over the row count, the node count and each row's segment count.
  std::uint64_t h = 1469598103934665603ull;
  // Multiplying after each xor makes the order count, so the same segment counts in other rows
  // give a different key.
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
  // The key covers counts, not coordinates: a moved node still fits, which is why a repaint has to
  // drop the index.
  return built_ && model_ == &m && runKind_ == runKind && counts_ == CountsKey(m);
}

void TPlanRunIndex::Keep(const TFszModel& m, std::int32_t runKind, std::vector<TPlanBox> boxes,
                         std::vector<std::int32_t> ids) {
  model_ = &m;
  runKind_ = runKind;
  counts_ = CountsKey(m);
  ids_ = std::move(ids);
  // The grid answers with box positions, so boxes and ids must arrive in the same order and
  // number.
  grid_ = TNeighbourGrid(std::move(boxes));
  for (int walls = 0; walls < 2; ++walls) {
    std::vector<std::vector<std::int32_t>>& rows = nodeRows_[walls];
    rows.assign(static_cast<std::size_t>(std::clamp<std::int32_t>(m.ColumnCount, 0, kFszNodeCapacity)), {});
    auto note = [&rows](std::int32_t node, std::int32_t r) {
      if (node < 0 || node >= static_cast<std::int32_t>(rows.size())) return;
      std::vector<std::int32_t>& at = rows[static_cast<std::size_t>(node)];
      // Rows are visited in ascending order, so looking at the last entry is enough to avoid
      // duplicates: a node between segments 0 and 1 of row 4 is noted once.
      if (at.empty() || at.back() != r) at.push_back(r);
    };
    const std::int32_t count = std::clamp<std::int32_t>(m.GBWGroupnumber, 0, kFszLineCapacity);
    for (std::int32_t r = 0; r < count; ++r) {
      for (std::int32_t s = 0; s < m.GBWMemberNum[r] && s < kFszSegmentCapacity; ++s) {
        const TFszGBWRec& g = m.GBW[r][s];
        note(DecodeNode(walls ? g.StColumnW : g.StColumn), r);
        note(DecodeNode(walls ? g.EdColumnW : g.EdColumn), r);
      }
    }
  }
  built_ = true;
}

const std::vector<std::int32_t>* TPlanRunIndex::RowsAtNode(std::int32_t node, bool walls) const {
  const std::vector<std::vector<std::int32_t>>& rows = nodeRows_[walls ? 1 : 0];
  // Null means not built or no such node; a node without segments gives an empty list. The pointer
  // holds until the next Keep.
  if (!built_ || node < 0 || node >= static_cast<std::int32_t>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(node)];
}

void TPlanRunIndex::Candidates(const TPlanBox& query, float margin, std::vector<std::int32_t>& ids) {
  // found_ is a member so that its memory is reused between hovers.
  grid_.Candidates(query, margin, found_);
  ids.clear();
  for (std::size_t j : found_) ids.push_back(ids_[j]);
}

}  // namespace vorn
