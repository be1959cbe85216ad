# Helpers that give every area of the source tree the same shape:
# one static library per area, one GoogleTest executable per area.

# Flags every target of ours gets: sources are UTF-8, text in the program is
# CP932. -pthread everywhere: the libraries of some areas (glib under
# libsecret) bring it along, and it defines _REENTRANT, which keeps GCC from
# using a precompiled header made without it (and the reverse).
# clang writes literals in UTF-8 only: a clang build shows that the code is
# standard C++ and compiles, but the program's texts are GCC's CP932 ones.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(VORN_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=CP932)
else()
  set(VORN_CHARSET_FLAGS)
endif()
function(vorn_target_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -pthread ${VORN_CHARSET_FLAGS})
endfunction()

# Headers most sources include, precompiled when VORN_PCH is on: standard
# headers that change no overload a source sees (shared, see vorn_pch_hosts),
# Qt's in the areas that name Qt6::Widgets (their own), GoogleTest's in the
# tests (shared).
set(VORN_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <vector>)
set(VORN_PCH_QT <QApplication> <QImage> <QKeyEvent> <QLineEdit> <QMouseEvent> <QPainter> <QPushButton>
  <QString> <QWidget>)
# (GoogleMock, which only a few tests include, would make the header a third
# larger for every test source.)
set(VORN_PCH_GTEST <gtest/gtest.h>)

function(vorn_precompile target)
  if(VORN_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# The standard-library and GoogleTest headers are precompiled once for the
# whole build, in four host targets, and every area and test reuses the one
# of its kind (REUSE_FROM): GCC takes a precompiled header only into a
# compilation with the same -fPIC setting and at least the same -D macros,
# which differ between targets that build on Qt and those that do not.
function(vorn_pch_hosts)
  if(NOT VORN_PCH)
    return()
  endif()
  set(source "${PROJECT_BINARY_DIR}/vorn_pch_host.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// Compiles the shared precompiled headers.\n")
  foreach(kind std std_qt test test_qt)
    set(host vorn_pch_${kind})
    add_library(${host} OBJECT "${source}")
    vorn_target_flags(${host})
    if(kind MATCHES "qt")
      target_link_libraries(${host} PRIVATE Qt6::Core)
    endif()
    if(kind MATCHES "test")
      target_link_libraries(${host} PRIVATE GTest::gmock GTest::gtest)
      target_precompile_headers(${host} PRIVATE ${VORN_PCH_STD} ${VORN_PCH_GTEST})
    else()
      target_precompile_headers(${host} PRIVATE ${VORN_PCH_STD})
    endif()
  endforeach()
endfunction()

# Sets <out> to TRUE when linking the given targets brings in Qt (and with it
# Qt's -D macros and -fPIC).
function(vorn_links_qt out)
  set(todo ${ARGN})
  set(seen)
  set(${out} FALSE PARENT_SCOPE)
  while(todo)
    list(POP_FRONT todo item)
    if(item MATCHES "^Qt6?::")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    # A static library's private dependencies are linked but give no compile flags.
    if(item IN_LIST seen OR item MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET "${item}")
      continue()
    endif()
    list(APPEND seen "${item}")
    get_target_property(next "${item}" INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND todo ${next})
    endif()
  endwhile()
endfunction()

# Gives <target> the shared precompiled header of its kind: "std" or "test",
# for a target that links <deps>.
function(vorn_reuse_pch target kind)
  if(NOT VORN_PCH)
    return()
  endif()
  vorn_links_qt(qt ${ARGN})
  if(qt)
    set(kind ${kind}_qt)
  endif()
  target_precompile_headers(${target} REUSE_FROM vorn_pch_${kind})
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
    vorn_reuse_pch(${target} std ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
  endif()
endfunction()

# vorn_test(<name> [RECURSE] DEPS <targets>...)
# Builds every .cpp of the calling folder (RECURSE: and its subfolders) into
# test_<name> and registers its cases with CTest. Tests run offscreen with
# their own data folder; the suites named UnderWindowManager* need a window
# manager and run only through vorn_test_under_window_manager.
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
  vorn_reuse_pch(${target} test ${ARG_DEPS} vorn_test_support)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-UnderWindowManager*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# vorn_test_under_window_manager(<name> <target> <gtest filter>)
# Runs the cases of test_<target> that the filter picks on the laptop's
# 1366 x 768 screen of an X display of their own with a window manager
# (Xvfb and openbox, started by the test set-up), where windows have title
# bars and borders as on a desktop, as the test
# <name>.UnderWindowManager1366x768. They run alone: the window manager
# answers moves while the toolkit waits, and among a full load of other tests
# its answers came late enough to fail a check now and then.
function(vorn_test_under_window_manager name target filter)
  add_test(NAME ${name}.UnderWindowManager1366x768 COMMAND ${target} --gtest_filter=${filter})
  set_tests_properties(${name}.UnderWindowManager1366x768 PROPERTIES
    ENVIRONMENT "VORN_TEST_WINDOW_MANAGER=1366x768" TIMEOUT 900 RUN_SERIAL TRUE)
endfunction()

# vorn_test_on_screens(<name> <target> <gtest filter>)
# Runs the cases of test_<target> that the filter picks again on the two
# smaller screens estimators use, a laptop's 1366 x 768 and a small
# desktop's 1600 x 1000 (the tests' own screen is 1920 x 1080), as the tests
# <name>.OnScreen<size>.
function(vorn_test_on_screens name target filter)
  foreach(screen 1366x768 1600x1000)
    add_test(NAME ${name}.OnScreen${screen} COMMAND ${target} --gtest_filter=${filter})
    set_tests_properties(${name}.OnScreen${screen} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORN_TEST_SCREEN=${screen}" TIMEOUT 900)
  endforeach()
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
