#pragma once
// The kind order of the pattern-2 pages (ReportKindIndex): 0 F, 1 BC, 2 R,
// 3 FG, 4 FB, 5 C, 6 G, 7 B, 8 S, 9 W, 10 STR, 11..13 Z1..Z3, 14 Do, with
// their row names, and the report kinds a member kind (TSectionKind) prints as.

#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

inline constexpr int kReportKindCount = 15;

// The row name of report kind 0..14: the misc-part names for 11..13; with
// IsGBSeperate 0, 3 "地中梁", 4 "＊＊＊", 6 "梁", 7 "＊＊＊".
std::string ReportKindName(std::int32_t kind);

// The report kinds of a member kind 1..11, in page order (girders 3, 4, 6, 7;
// slabs 8, 14); none outside 1..11.
std::vector<std::int32_t> ReportKindsOfSection(std::int32_t section);

}  // namespace vorn
