#pragma once
// LoadFramingPlans: the framing plans of floors 1..FloorCount into the
// workspace's plan cache ("Fsz" n, "FszIron" n, "FszRa" n, "FszSRDetail" n).

namespace vorn {

// Per floor: without "Fsz" n the floor has no nodes, members, regions,
// points or lines and its counts are 0; its companion files are not looked
// at. Without a companion file: one zero wall-end record per node, 9999.0 as
// rubble height per node, zero outer-end details per segment. A damaged file
// (a count beyond the plan's capacities, a length that does not match) throws
// platform::fs::RecordFileError naming it; floors read before it stay loaded.
void LoadFramingPlans();

}  // namespace vorn
