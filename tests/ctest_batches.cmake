# Registers one test program's tests with ctest, in batches: read by ctest
# before it runs anything (tests/CMakeLists.txt adds one include file per
# program that sets the variables below and includes this).
#
# A test process costs 0.05-0.1 s of processor time before its first test in
# the normal build and about 0.2 s under the sanitizers (the loader, the
# sanitizers' start, the leak check at exit), more than most tests take: run
# one a process, 1,400 tests spent more time starting than testing. So the
# tests of a program run together in the order it lists them, across its
# suites, until a batch holds about kBatchSeconds of work under the
# sanitizers: tests/long_tests.txt gives the seconds of the longer tests,
# every other test counts as kUnlistedSeconds. A test of kBatchSeconds or
# more runs alone, under its own name, and so does every test of a suite
# whose name ends in "Alone": one that skips itself where the system lets it
# do nothing (mounts of its own, say), which inside a batch would read as
# passed. Every entry gets its seconds as its
# COST: ctest starts the highest COST first, also on a fresh tree that has no
# times of an earlier run, so that the long entries spread over the cores and
# the short ones fill the end.
#
#   batch_binary    the test program
#   batch_workdir   where its tests run
#   batch_label     the folder's name
#   batch_labels    the labels of its tests: the folder's, and golden for a
#                   program that writes golden files
#   batch_long      tests/long_tests.txt
#   batch_out       the ctest file written here (kept until the program changes)
#   batch_seconds   optional: a smaller batch for this program, in hundredths
cmake_policy(VERSION 3.16)
# Seconds are counted in hundredths: CMake's arithmetic is on integers.
set(kBatchSeconds 600)
if(DEFINED batch_seconds)
  set(kBatchSeconds ${batch_seconds})
endif()
set(kUnlistedSeconds 7)
# A bound on a batch's filter, should many tests be unlisted and longer.
set(kBatchTests 48)

if(NOT EXISTS "${batch_binary}")
  add_test("${batch_label}_NOT_BUILT" "${batch_label}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${batch_out}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${batch_binary}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${batch_long}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${CMAKE_PARENT_LIST_FILE}")
  execute_process(COMMAND "${batch_binary}" --gtest_list_tests
                  WORKING_DIRECTORY "${batch_workdir}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${batch_binary} --gtest_list_tests failed (${result}):\n${listing}")
  endif()

  # The listed tests with their seconds: "Suite.Test seconds" a line.
  file(STRINGS "${batch_long}" long_lines REGEX "^[^#]")
  foreach(line IN LISTS long_lines)
    if(line MATCHES "^([^ ]+) +([0-9]+)(\\.([0-9]))?[0-9]*$")
      set(tenths 0)
      if(NOT "${CMAKE_MATCH_4}" STREQUAL "")
        set(tenths "${CMAKE_MATCH_4}")
      endif()
      math(EXPR "cost_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2} * 100 + ${tenths} * 10")
    endif()
  endforeach()

  set(props "WORKING_DIRECTORY [==[${batch_workdir}]==] ENVIRONMENT VORRENDAL_HEADLESS=1 LABELS [==[${batch_labels}]==]")
  set(out "")
  set(batch "")
  set(count 0)
  set(batch_cost 0)
  # One ctest test running the gtest tests of `filter`, with its hundredths
  # of a second as its COST; a lone test may report itself skipped (a batch
  # never does: a skip would hide its other tests).
  macro(add_batch_test name filter lone cost)
    math(EXPR whole "${cost} / 100")
    math(EXPR part "${cost} % 100")
    if(part LESS 10)
      set(part "0${part}")
    endif()
    string(APPEND out "add_test([==[${name}]==] [==[${batch_binary}]==] [==[--gtest_filter=${filter}]==])\n"
                      "set_tests_properties([==[${name}]==] PROPERTIES ${props} COST ${whole}.${part}")
    if(${lone})
      string(APPEND out " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
    endif()
    string(APPEND out ")\n")
  endmacro()
  # The batch gathered so far as one ctest test: "Suite.First..Last", or
  # "Suite.First..Other.Last" when it reaches into later suites.
  macro(flush_batch)
    if(count EQUAL 1)
      add_batch_test("${batch}" "${batch}" TRUE ${batch_cost})
    elseif(count GREATER 1)
      list(GET batch 0 first)
      list(GET batch -1 last)
      string(REGEX REPLACE "\\..*" "" first_suite "${first}")
      string(REGEX REPLACE "\\..*" "" last_suite "${last}")
      if(first_suite STREQUAL last_suite)
        string(REPLACE "${first_suite}." "" last "${last}")
      endif()
      string(JOIN ":" filter ${batch})
      add_batch_test("${first}..${last}" "${filter}" FALSE ${batch_cost})
    endif()
    set(batch "")
    set(count 0)
    set(batch_cost 0)
  endmacro()

  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)")
      set(test "${suite}.${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_1 MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
        continue()
      endif()
      set(cost ${kUnlistedSeconds})
      if(DEFINED "cost_${test}")
        set(cost "${cost_${test}}")
      endif()
      if(cost GREATER_EQUAL kBatchSeconds OR suite MATCHES "Alone$")
        add_batch_test("${test}" "${test}" TRUE ${cost})
        continue()
      endif()
      math(EXPR sum "${batch_cost} + ${cost}")
      if(sum GREATER kBatchSeconds)
        flush_batch()
      endif()
      list(APPEND batch "${test}")
      math(EXPR count "${count} + 1")
      math(EXPR batch_cost "${batch_cost} + ${cost}")
      if(count EQUAL kBatchTests)
        flush_batch()
      endif()
    endif()
  endforeach()
  flush_batch()
  file(WRITE "${batch_out}" "${out}")
endif()
include("${batch_out}")
