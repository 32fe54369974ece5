# One program of the library, in the directory that calls this: its stages
# as NAME_core, the executable NAME from main.cpp, the tests NAME_tests from
# tests/*_test.cpp (scenario files in tests/scenarios), and, with Google
# Benchmark, NAME_bench from tests/pattern_bench.cpp; tests and benchmark
# only with BUILD_TESTING.
function(add_antenna_program name)
  string(TOUPPER ${name} upper)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})

  # The model (model/): the program's computation, which knows no screen;
  # it links the numeric layer alone, so a dialogue header in it does not
  # build, and antenna_check_model makes sure nothing of the dialogue is
  # linked to it later.
  file(GLOB model_sources CONFIGURE_DEPENDS ${dir}/model/*.cpp)
  if(model_sources)
    add_library(${name}_model STATIC ${model_sources})
    target_include_directories(${name}_model PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_model PUBLIC numeric)
    set_property(GLOBAL APPEND PROPERTY ANTENNA_MODELS ${name}_model)
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM sources ${dir}/main.cpp)
  add_library(${name}_core STATIC ${sources})
  target_include_directories(${name}_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC numeric dialogue_console chart)
  if(model_sources)
    target_link_libraries(${name}_core PUBLIC ${name}_model)
  endif()

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core dialogue_launch)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*_test.cpp)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name}_core dialogue_launch test_support GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      ${upper}_SCENARIO_DIR="${dir}/tests/scenarios"
      ${upper}_BINARY="$<TARGET_FILE:${name}>")
    add_dependencies(${name}_tests ${name})
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 300)
  endif()

  if(benchmark_FOUND AND EXISTS ${dir}/tests/pattern_bench.cpp)
    add_executable(${name}_bench tests/pattern_bench.cpp)
    target_link_libraries(${name}_bench PRIVATE ${name}_core benchmark::benchmark
                          benchmark::benchmark_main)
  endif()
endfunction()

# Every file named in a program's list of stage files must exist, or its
# stage would turn into 0000 in fatal-stop addresses: NAME_stage_files
# reads the list from SOURCE (the quoted "*.cpp" names inside stageFiles)
# and checks each against the program's folder.
function(add_stage_file_check name source)
  add_test(NAME ${name}_stage_files
           COMMAND ${CMAKE_COMMAND} -DLIST_FILE=${source} -DDIR=${CMAKE_CURRENT_SOURCE_DIR}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckStageFiles.cmake)
endfunction()

# The models link nothing of the dialogue library: every target a model
# links, directly or through another, is looked at once the tree is read.
function(antenna_check_models)
  get_property(models GLOBAL PROPERTY ANTENNA_MODELS)
  foreach(model ${models})
    set(pending ${model})
    set(seen "")
    while(pending)
      list(POP_FRONT pending target)
      if(target IN_LIST seen OR NOT TARGET ${target})
        continue()
      endif()
      list(APPEND seen ${target})
      if(target MATCHES "^dialogue" OR target STREQUAL "chart")
        message(FATAL_ERROR "${model} links ${target}: a model knows no screen")
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(link ${links} ${interface})
        if(link AND NOT link MATCHES "NOTFOUND$")
          list(APPEND pending ${link})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()
