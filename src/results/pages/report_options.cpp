/*
 * Holds the settings shared by the report pages, starting at defaults.
 */
#include "results/pages/report_options.h"

namespace vorn {

TReportOptions ReportOptions;
std::uint8_t Lvl4KaiMode = 0;

}  // namespace vorn
