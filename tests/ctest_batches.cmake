# Registers one test program's tests with ctest, in batches: read by ctest
# before it runs anything (tests/CMakeLists.txt adds one include file per
# program that sets the variables below and includes this).
#
# A test process costs about 0.1 s of processor time before its first test
# (the dynamic loader maps some sixty libraries SDL pulls in, ctest forks and
# logs), more than most tests take: run one a process, 1,400 tests spent more
# time starting than testing. So the tests of one suite run together, up to
# kBatch of them a process, in the order the program lists them; each test
# named in tests/long_tests.txt runs alone, under its own name, so that the
# long ones spread over the cores and start first (their COST).
#
#   batch_binary    the test program
#   batch_workdir   where its tests run
#   batch_label     the folder's label
#   batch_long      tests/long_tests.txt
#   batch_out       the ctest file written here (kept until the program changes)
cmake_policy(VERSION 3.16)
set(kBatch 16)

if(NOT EXISTS "${batch_binary}")
  add_test("${batch_label}_NOT_BUILT" "${batch_label}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${batch_out}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${batch_binary}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${batch_long}" OR
   NOT "${batch_out}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  execute_process(COMMAND "${batch_binary}" --gtest_list_tests
                  WORKING_DIRECTORY "${batch_workdir}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${batch_binary} --gtest_list_tests failed (${result}):\n${listing}")
  endif()

  # The long tests with their seconds: "Suite.Test seconds" a line.
  set(long_names "")
  file(STRINGS "${batch_long}" long_lines REGEX "^[^#]")
  foreach(line IN LISTS long_lines)
    if(line MATCHES "^([^ ]+) +([0-9.]+)$")
      list(APPEND long_names "${CMAKE_MATCH_1}")
      set("cost_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()

  set(props "WORKING_DIRECTORY [==[${batch_workdir}]==] ENVIRONMENT VORRENDAL_HEADLESS=1 LABELS ${batch_label}")
  set(out "")
  set(suite "")
  set(batch "")
  set(count 0)
  # One ctest test running the gtest tests of `filter`; a lone test may report
  # itself skipped (a batch never does: a skip would hide its other tests).
  macro(add_batch_test name filter lone)
    string(APPEND out "add_test([==[${name}]==] [==[${batch_binary}]==] [==[--gtest_filter=${filter}]==])\n"
                      "set_tests_properties([==[${name}]==] PROPERTIES ${props}")
    if(${lone})
      string(APPEND out " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
    endif()
    string(APPEND out ")\n")
  endmacro()
  # The batch gathered so far as one ctest test: "Suite.First..Last".
  macro(flush_batch)
    if(count EQUAL 1)
      add_batch_test("${batch}" "${batch}" TRUE)
    elseif(count GREATER 1)
      list(GET batch 0 first)
      list(GET batch -1 last)
      string(REPLACE "${suite}." "" last "${last}")
      string(JOIN ":" filter ${batch})
      add_batch_test("${first}..${last}" "${filter}" FALSE)
    endif()
    set(batch "")
    set(count 0)
  endmacro()

  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      flush_batch()
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  ([^ ]+)")
      set(test "${suite}.${CMAKE_MATCH_1}")
      if(CMAKE_MATCH_1 MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
        continue()
      endif()
      if(test IN_LIST long_names)
        add_batch_test("${test}" "${test}" TRUE)
        string(APPEND out "set_tests_properties([==[${test}]==] PROPERTIES COST ${cost_${test}})\n")
        continue()
      endif()
      list(APPEND batch "${test}")
      math(EXPR count "${count} + 1")
      if(count EQUAL kBatch)
        flush_batch()
      endif()
    endif()
  endforeach()
  flush_batch()
  file(WRITE "${batch_out}" "${out}")
endif()
include("${batch_out}")
