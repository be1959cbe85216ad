#pragma once
// A project's print settings ("Print.ini": nine lines, each the item index of
// one option group of the estimating-rules window, line 6 the rebar output
// unit: 0 kg, 1 m) and the check that two projects to be combined share that
// unit. The combined table print checks its projects with them.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace vorn {

inline constexpr int kPrintIniValues = 9;

struct TPrintIniRec {
  // The project's name for the message of Data_Check; Read_Data leaves it
  // empty and the caller fills it.
  std::string Name;
  // Lines 1 to 9 at 0 to 8.
  std::int32_t Values[kPrintIniValues] = {};
  std::int32_t RebarUnit() const { return Values[5]; }
};

// A "Print.ini" that cannot be taken: what() names the file and the line (CP932).
class TPrintIniError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Read_Data: folder (ending with "/") + "Print.ini" into `rec`. A missing file
// gives the cleared record (empty name, nine zeros). A file that cannot be
// read, has fewer than nine lines or a line that is not a whole decimal
// number throws TPrintIniError and leaves `rec` cleared.
void Read_Data(const std::string& folder, TPrintIniRec& rec);

// The message for two records whose rebar output units differ; empty when
// they agree. No other value is compared.
std::string RebarUnitDifference(const TPrintIniRec& a, const TPrintIniRec& b);

// Data_Check: true when the units agree; otherwise shows the message through
// `showError` (an error box with OK) and returns false.
bool Data_Check(const TPrintIniRec& a, const TPrintIniRec& b,
                const std::function<void(const std::string&)>& showError);

}  // namespace vorn
