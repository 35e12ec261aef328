# Under Wine, one test at a time: Wine keeps the regional format of the programs it starts in the prefix's
# registry, so a Polish and an English test that ran together could swap formats. Each folder that adds
# tests calls run_tests_one_at_a_time_under_wine() once; at the end of the folder, every test it added is
# RUN_SERIAL when the build's tests run under an emulator. gtest_discover_tests takes
# ${tests_under_wine_properties} among its PROPERTIES, for the tests it finds when CTest runs.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  set(tests_under_wine_properties RUN_SERIAL TRUE)
else()
  set(tests_under_wine_properties)
endif()

function(run_tests_one_at_a_time_under_wine)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    cmake_language(DEFER CALL mark_folder_tests_serial)
  endif()
endfunction()

function(mark_folder_tests_serial)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
