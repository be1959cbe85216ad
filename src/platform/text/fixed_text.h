#pragma once
// The rule of every store of a text into a fixed record field: it never cuts
// without being asked to. A text longer than the field is a program error
// where the store was not named a cut (the caller should have refused it, or
// limited the field it was typed into). The program itself still stores what
// fits, as before; a test build installs a handler that fails the running
// test, so that every test and sweep that reaches such a store finds it.
//
// Stores that must cut (a text the program makes for a field of its own
// width, a record read from an old file, outside data) say so by name:
// ShortString::AssignCut, CutBytes.

#include <cstddef>
#include <string_view>

namespace vorn::platform::text {

// Called with the text and the field's capacity in bytes before the store
// cuts it.
using OverlongStoreHandler = void (*)(std::string_view text, std::size_t capacity);

// Installs the handler (none: the store only cuts); returns the one before.
OverlongStoreHandler SetOverlongStoreHandler(OverlongStoreHandler handler);

// Tells the handler of a store of `text` into a field of `capacity` bytes
// that was not asked to cut, when the text does not fit.
void CheckFixedStore(std::string_view text, std::size_t capacity);

}  // namespace vorn::platform::text
