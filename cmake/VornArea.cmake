# Helpers that give every area of the source tree the same shape:
# one static library per area, one GoogleTest executable per area.

# Flags every target of ours gets: sources are UTF-8, text in the program is CP932.
function(vorn_target_flags target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra
    -finput-charset=UTF-8 -fexec-charset=CP932)
endfunction()

# Headers most sources include, precompiled once per target when VORN_PCH is
# on: standard headers that change no overload a source sees, Qt's in the
# areas that use Qt, GoogleTest's in the tests.
set(VORN_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <vector>)
set(VORN_PCH_QT <QApplication> <QImage> <QKeyEvent> <QLineEdit> <QMouseEvent> <QPainter> <QPushButton>
  <QString> <QWidget>)
set(VORN_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

function(vorn_precompile target)
  if(VORN_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Every .cpp of the calling folder, and of its subfolders with RECURSE.
macro(vorn_collect_sources out recurse)
  if(${recurse})
    file(GLOB_RECURSE ${out} CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  else()
    file(GLOB ${out} CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
endmacro()

# vorn_area(<name> [RECURSE] [DEPS <targets>...] [PUBLIC_DEPS <targets>...])
# Builds every .cpp of the calling folder (RECURSE: and its subfolders) into
# the static library vorn_<name>.
function(vorn_area name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;PUBLIC_DEPS" ${ARGN})
  vorn_collect_sources(sources ARG_RECURSE)
  set(target vorn_${name})
  if(NOT sources)
    # A new area that holds only headers so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  vorn_target_flags(${target})
  if("Qt6::Widgets" IN_LIST ARG_DEPS)
    vorn_precompile(${target} ${VORN_PCH_STD} ${VORN_PCH_QT})
  else()
    vorn_precompile(${target} ${VORN_PCH_STD})
  endif()
endfunction()

# vorn_test(<name> [RECURSE] DEPS <targets>...)
# Builds every .cpp of the calling folder (RECURSE: and its subfolders) into
# test_<name> and registers its cases with CTest. Tests run offscreen with
# their own data folder.
function(vorn_test name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  vorn_collect_sources(sources ARG_RECURSE)
  set(target test_${name})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} vorn_test_support GTest::gmock GTest::gtest)
  vorn_target_flags(${target})
  vorn_precompile(${target} ${VORN_PCH_STD} ${VORN_PCH_GTEST})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vorn_bench(<name> DEPS <targets>...)
# Builds every .cpp of the calling folder into bench_<name> (Google Benchmark).
function(vorn_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target bench_${name})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  vorn_target_flags(${target})
endfunction()
