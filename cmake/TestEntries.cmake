# How a GoogleTest program becomes ctest entries. Natively, one entry per test case. Cross-built
# programs run under an emulator (Wine), whose every start costs seconds: there, one entry per
# program, which runs all of its cases. Further arguments go to gtest_discover_tests.

function(tarvok_gtest_entries target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    # The build tree's Wine prefix (scripts/test-windows.sh makes it), not the user's own.
    set_tests_properties(${target} PROPERTIES TIMEOUT 300
      ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix;WINEDEBUG=-all")
  else()
    gtest_discover_tests(${target} ${ARGN})
  endif()
endfunction()
