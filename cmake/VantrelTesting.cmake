# GoogleTest: Debian's packaged library on the host; compiled from Debian's sources by the
# cross toolchain for Windows.
if(WIN32)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # The Windows tests' entry, compiled once for every test program.
    add_library(vantrel_test_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/TestMain_win.cpp)
    target_link_libraries(vantrel_test_main PRIVATE GTest::gtest)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)
enable_testing()

# vantrel_add_test(<name> LABEL <subsystem> SOURCES ... [LIBS ...] [LOCK <resource>])
# Each test case becomes one ctest test carrying the subsystem's label. Cases that share the
# desktop (mouse, foreground window) name a LOCK so that ctest never runs two of them at once.
function(vantrel_add_test name)
    cmake_parse_arguments(T "" "LABEL;LOCK" "SOURCES;LIBS" ${ARGN})
    if(NOT T_LABEL)
        message(FATAL_ERROR "vantrel_add_test(${name}): a LABEL is required")
    endif()
    add_executable(${name} ${T_SOURCES})
    if(WIN32)
        target_link_libraries(${name} PRIVATE ${T_LIBS} vantrel_test_main GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
    endif()
    set(props LABELS ${T_LABEL})
    if(T_LOCK)
        list(APPEND props RESOURCE_LOCK ${T_LOCK})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         TEST_PREFIX "${T_LABEL}." NO_PRETTY_VALUES NO_PRETTY_TYPES PROPERTIES ${props})
endfunction()
