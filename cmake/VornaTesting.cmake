# vorna_add_test(NAME name LABEL label SOURCES ... LIBS ...)
# One GoogleTest program per folder; every test case becomes a CTest test
# carrying the folder's label. Qt runs on its offscreen platform.
include(GoogleTest)
find_package(GTest REQUIRED)

function(vorna_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TEST_PREFIX "${T_LABEL}.")
endfunction()

# vorna_add_pooler_test(NAME name PROGRAM program FILTER gtest-filter)
# Tests of a program that run once more through a transaction pooler: the
# label "pooler", which make test leaves out of its first run and runs alone in
# a second, through PgBouncer (scripts/with-postgres.sh with
# VORNA_TEST_POOLER=transaction).
function(vorna_add_pooler_test)
  cmake_parse_arguments(T "" "NAME;PROGRAM;FILTER" "" ${ARGN})
  add_test(NAME pooler.${T_NAME} COMMAND ${T_PROGRAM} --gtest_filter=${T_FILTER})
  set_tests_properties(pooler.${T_NAME} PROPERTIES LABELS pooler ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
