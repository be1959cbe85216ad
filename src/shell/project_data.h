#pragma once
// Loading the program-wide tables of a project: the input initial values, the
// sub-base items, the input-processing settings, the names of the
// miscellaneous parts, the wall-type mode, the header and the floor tables.
// A new project takes the built-in defaults and the shared copies of the
// program folder; an opened project its own files first. Missing files are
// never errors: every file is read only when it exists. Sub-base rows that
// neither folder holds are the default rows (SetRangeBelowDefaults).

#include <functional>
#include <string>

namespace vorn {

// The converters that bring older initial-value files of a folder up to the
// current layouts before they are read (work folder / program folder). Empty
// until the converter area installs them.
struct InitialValueConverters {
  std::function<void(const std::string& workDir)> ForData;
  std::function<void(const std::string& progDir)> ForProg;
};
InitialValueConverters& InitialValueConverterHooks();

// The built-in defaults of a new project: bar rows 0 ... 9, formwork kinds
// 1 ... 5, the older thickness values 0.05, no joint flags, no bar grades.
void SetInitialValueDefaults();

// TSecondMenu.Data_Init: the tables of a new project.
void Data_Init(const std::string& workDir, const std::string& progDir);

enum class HeaderState { Valid, Damaged };
// TSecondMenu.Data_Read: the tables of an opened project. A header whose
// floor counts lie outside 0 ... 9999 is reported as Damaged; the in-memory
// header is then zeroed, the floor tables are left alone and no file is
// touched (the caller refuses the project).
HeaderState Data_Read(const std::string& workDir, const std::string& progDir);

// After the data integration: the input initial values and the sub-base
// items of the work folder read again (the fixed item names restored first).
void ReloadInitialValues(const std::string& workDir);

}  // namespace vorn
