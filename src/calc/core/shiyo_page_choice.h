#pragma once
// Which specification page entry (sub-page) a member takes by its name: the
// designated names (指定名称) of the page in ShiyoSmallTables are prefixes of
// member names.

#include <cstdint>
#include <string_view>

namespace vorn {

// The sub-page 0..lastPage whose trimmed designated name on specification
// page `page` (1..9) of specification `spec` is the longest beginning of the
// trimmed name; the lower sub-page on equal lengths; 0 when none is (an
// empty designated name never is; a name that ends inside a double-byte
// character of the member name is no beginning of it).
std::int32_t LongestDesignatedPage(int page, std::int32_t spec, std::string_view name, int lastPage = 10);

// The first sub-page 0..lastPage whose trimmed designated name begins the
// trimmed name; 0 when none does.
std::int32_t FirstDesignatedPage(int page, std::int32_t spec, std::string_view name, int lastPage);

}  // namespace vorn
