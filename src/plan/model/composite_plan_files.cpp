/*
 * Ties the composite record types to the counted-file functions of platform::fs. The template
 * bodies are visible only here, so other sources link against the instantiations below, and a new
 * record type needs its lines both here and among the header's extern declarations.
 */
#include "plan/model/composite_plan_files.h"

#include "platform/fs/record_stream.h"

namespace vorn {

namespace pfs = platform::fs;

// The capacity goes straight through to the counted reader, which makes the check.
template <class T>
std::vector<T> ReadComplexFile(const std::string& path, std::int32_t capacity) {
  return pfs::ReadCountedFile<T>(path, capacity);
}

template <class T>
void WriteComplexFile(const std::string& path, const std::vector<T>& records) {
  pfs::WriteCountedFile(path, records);
}

// No template argument is written out: the compiler deduces T from the vector in each signature.
template std::vector<TComplexRec> ReadComplexFile(const std::string&, std::int32_t);
template std::vector<TComplexPtRec> ReadComplexFile(const std::string&, std::int32_t);
template std::vector<TComplexGXRec> ReadComplexFile(const std::string&, std::int32_t);
template std::vector<TComplexGLRec> ReadComplexFile(const std::string&, std::int32_t);
template std::vector<TComplexBGRec> ReadComplexFile(const std::string&, std::int32_t);
template std::vector<TComplexPLocRec> ReadComplexFile(const std::string&, std::int32_t);
template void WriteComplexFile(const std::string&, const std::vector<TComplexRec>&);
template void WriteComplexFile(const std::string&, const std::vector<TComplexPtRec>&);
template void WriteComplexFile(const std::string&, const std::vector<TComplexGXRec>&);
template void WriteComplexFile(const std::string&, const std::vector<TComplexGLRec>&);
template void WriteComplexFile(const std::string&, const std::vector<TComplexBGRec>&);
template void WriteComplexFile(const std::string&, const std::vector<TComplexPLocRec>&);

}  // namespace vorn
