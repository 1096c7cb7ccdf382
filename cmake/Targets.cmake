include(GoogleTest)

if(VEXHOLD_PREBUILT_RESOURCES)
    set(VEXHOLD_RESOURCE_DIR ${VEXHOLD_PREBUILT_RESOURCES})
    # Programs look for their resources beside their own folder.
    file(CREATE_LINK ${VEXHOLD_RESOURCE_DIR} ${CMAKE_BINARY_DIR}/resources SYMBOLIC)
else()
    set(VEXHOLD_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
endif()

# vexhold_test(<name> SOURCES <files> [LIBRARIES <targets>])
# A GoogleTest program. CTest runs each of its tests in a process of its own.
function(vexhold_test name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
    # Tests spend their time in the code they call; optimising them only slows the build.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# bench/run builds this target and runs whatever is in bench-bin/.
add_custom_target(benchmarks)

# vexhold_benchmark(<name> SOURCES <files> [LIBRARIES <targets>])
function(vexhold_benchmark name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
    add_dependencies(benchmarks ${name})
endfunction()
