# One static library per area and one test executable per area; sources are gathered by folder
# so adding a class never means editing a build file.

option(QV_UNITY "Compile the sources of an area in batches (off: one per file)" ON)
set(QV_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per batch")

add_library(qv_options INTERFACE)
target_compile_options(qv_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                                            -Wsuggest-override -Wcast-qual -Wformat=2 -Wshadow
                                            -Wold-style-cast)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(qv_options INTERFACE -Wduplicated-cond -Wlogical-op)
endif()
# Debug information names sources relative to the tree, so objects do not depend on the clone.
target_compile_options(qv_options INTERFACE -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
# lld links the test programs, each a few hundred megabytes of debug information, in about a third
# of the CPU time of the default linker; from version 15 it also packs relative relocations
# (App/CMakeLists.txt). The compilers look for it as "ld.lld" in a folder of the build.
find_program(QV_LLD NAMES ld.lld-16 ld.lld)
if(QV_LLD)
    execute_process(COMMAND ${QV_LLD} --version OUTPUT_VARIABLE lld_version)
    string(REGEX MATCH "LLD ([0-9]+)" lld_version "${lld_version}")
    set(QV_LLD_VERSION "${CMAKE_MATCH_1}")
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
    file(CREATE_LINK ${QV_LLD} ${CMAKE_BINARY_DIR}/linker/ld.lld SYMBOLIC)
    target_link_options(qv_options INTERFACE -fuse-ld=lld -B${CMAKE_BINARY_DIR}/linker/)
endif()
# In optimised builds every function has a section of its own, so that a program's link can place
# the functions its launch runs side by side (App/CMakeLists.txt).
set(QV_OPTIMISED "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
target_compile_options(qv_options INTERFACE $<${QV_OPTIMISED}:-ffunction-sections>)
if(QV_WERROR)
    target_compile_options(qv_options INTERFACE -Werror)
endif()
if(QV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The warning tells types of a file's anonymous namespace from those of the headers it
    # includes; in a batch every source is an included file.
    target_compile_options(qv_options INTERFACE -Wno-subobject-linkage)
endif()
if(QV_SANITIZE)
    list(JOIN QV_SANITIZE "," _qv_sanitizers)
    target_compile_options(qv_options INTERFACE -fsanitize=${_qv_sanitizers} -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
    target_link_options(qv_options INTERFACE -fsanitize=${_qv_sanitizers})
endif()

# Clang instantiates, in every unit, the templates that header code names, used or not; nlohmann's
# header alone costs a few CPU-seconds per unit that way. A precompiled header does that once: one
# serves the libraries and one the test programs, whose flags are alike. Off unless asked: the
# header holds absolute paths, so ccache then hits only in checkouts at the same path, and g++ was
# measured slower with it. Worth it for a one-off clean clang build: about a third less CPU.
option(QV_PCH "Precompile the standard and JSON headers most sources include (clang)" OFF)
set(QV_PCH_HEADERS <algorithm> <any> <array> <atomic> <chrono> <cstdint> <deque> <filesystem>
                   <functional> <limits> <map> <memory> <mutex> <optional> <set> <stdexcept>
                   <string> <string_view> <thread> <tuple> <unordered_map> <utility> <variant>
                   <vector> "${CMAKE_SOURCE_DIR}/Platform/Foundation/JSON.h")
if(QV_PCH)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/Empty.cpp CONTENT "")
    add_library(qv_pch_library OBJECT ${CMAKE_BINARY_DIR}/pch/Empty.cpp)
    target_include_directories(qv_pch_library PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(qv_pch_library PRIVATE qv_options nlohmann_json::nlohmann_json)
    target_precompile_headers(qv_pch_library PRIVATE ${QV_PCH_HEADERS})
    # Without the headers' times in it, a precompiled header that ccache restores stays valid.
    target_compile_options(qv_pch_library PRIVATE -Xclang -fno-pch-timestamp)
endif()

# qv_precompiled(<target> <donor>): the target's sources start from the donor's precompiled header.
function(qv_precompiled target donor)
    if(QV_PCH)
        target_precompile_headers(${target} REUSE_FROM ${donor})
    endif()
endfunction()

# qv_sources_in(<out-var> <path>...): every .cpp below the given folders of the source tree, and
# the given files.
function(qv_sources_in out)
    set(sources "")
    foreach(path IN LISTS ARGN)
        if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${path}")
            file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${path}/*.cpp")
            list(APPEND sources ${found})
        else()
            list(APPEND sources "${CMAKE_SOURCE_DIR}/${path}")
        endif()
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# qv_unity_sources(<out-var> <target> <source>...): the sources in batches of QV_UNITY_BATCH_SIZE.
# A batch is a generated file that includes its sources by their path in the tree, so a batch hashes
# alike in every clone and ccache shares it; a source with compile definitions of its own stays
# alone. Headers and instantiations shared by a batch are compiled once for it.
function(qv_unity_sources out target)
    if(NOT QV_UNITY)
        set(${out} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(result "")
    set(content "")
    set(count 0)
    set(batch 0)
    foreach(source IN LISTS ARGN)
        get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
        if(definitions)
            list(APPEND result ${source})
            continue()
        endif()
        file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${source})
        string(APPEND content "#include \"${path}\"\n")
        math(EXPR count "${count} + 1")
        if(count EQUAL QV_UNITY_BATCH_SIZE)
            set(file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${batch}.cpp)
            file(CONFIGURE OUTPUT ${file} CONTENT "${content}")
            list(APPEND result ${file})
            set(content "")
            set(count 0)
            math(EXPR batch "${batch} + 1")
        endif()
    endforeach()
    if(count GREATER 0)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${batch}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "${content}")
        list(APPEND result ${file})
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# qv_area_sources(<out-var> <target> DIRS <path>... [SINGLE <path>...] [EXCLUDE <path>...]): the
# sources below DIRS but not below EXCLUDE, those below SINGLE compiled one by one and the others
# in batches.
function(qv_area_sources out target)
    cmake_parse_arguments(ARG "" "" "DIRS;SINGLE;EXCLUDE" ${ARGN})
    qv_sources_in(sources ${ARG_DIRS})
    qv_sources_in(single ${ARG_SINGLE})
    qv_sources_in(excluded ${ARG_EXCLUDE})
    if(single)
        list(REMOVE_ITEM sources ${single})
    endif()
    if(excluded)
        list(REMOVE_ITEM sources ${excluded})
    endif()
    qv_unity_sources(batches ${target} ${sources})
    set(${out} ${batches} ${single} PARENT_SCOPE)
endfunction()

# qv_area_library(<name> DIRS <path>... [SINGLE <path>...] [EXCLUDE <path>...] DEPS <target>...)
function(qv_area_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;SINGLE;EXCLUDE;DEPS" ${ARGN})
    qv_area_sources(sources ${name} DIRS ${ARG_DIRS} SINGLE ${ARG_SINGLE} EXCLUDE ${ARG_EXCLUDE})
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        # An area whose classes are all header-only so far.
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} ${scope} qv_options ${ARG_DEPS})
    if(sources)
        qv_precompiled(${name} qv_pch_library)
    endif()
endfunction()

# qv_area_tests(<name> DIRS <path>... [SINGLE <path>...] [EXCLUDE <path>...] DEPS <target>...
#               [CASES_PER_SHARD <n>] [PROPERTIES <property> <value>...])
function(qv_area_tests name)
    cmake_parse_arguments(ARG "" "CASES_PER_SHARD" "DIRS;SINGLE;EXCLUDE;DEPS;PROPERTIES" ${ARGN})
    qv_area_sources(sources ${name} DIRS ${ARG_DIRS} SINGLE ${ARG_SINGLE} EXCLUDE ${ARG_EXCLUDE})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE qv_test_support ${ARG_DEPS} GTest::gmock)
    qv_precompiled(${name} qv_pch_tests)
    # Labelled by area ("platform_ui", "business_models") for ctest -L.
    string(REGEX REPLACE "^test_" "" area ${name})
    if(ARG_CASES_PER_SHARD)
        qv_test_shards(${name} CASES_PER_SHARD ${ARG_CASES_PER_SHARD}
                       PROPERTIES LABELS ${area} ${ARG_PROPERTIES})
    else()
        qv_test_shards(${name} PROPERTIES LABELS ${area} ${ARG_PROPERTIES})
    endif()
endfunction()

# The cases a shard runs, unless a program sets its own: some forty entries in all, so that a run
# on eight cores keeps them busy to the end and a shard takes seconds, not minutes.
set(QV_TEST_CASES_PER_SHARD 40 CACHE STRING "GoogleTest cases per CTest entry")

# qv_test_shards(<target> [CASES_PER_SHARD <n>] [ENVIRONMENT <VAR=value>...]
#                [PROPERTIES <property> <value>...]): registers a GoogleTest program with CTest
# in shards, from the cases it lists when CTest first runs after a build (QuovanaTestShards.cmake).
function(qv_test_shards target)
    cmake_parse_arguments(ARG "" "CASES_PER_SHARD" "ENVIRONMENT;PROPERTIES" ${ARGN})
    if(NOT ARG_CASES_PER_SHARD)
        set(ARG_CASES_PER_SHARD ${QV_TEST_CASES_PER_SHARD})
    endif()
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_shards_include.cmake)
    set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_shards.cmake)
    set(script ${CMAKE_SOURCE_DIR}/cmake/QuovanaTestShards.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT "\
set(program [==[$<TARGET_FILE:${target}>]==])
set(tests_file [==[${tests_file}]==])
if(NOT EXISTS \"\${tests_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${tests_file}\"
   OR \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${tests_file}\"
   OR [==[${script}]==] IS_NEWER_THAN \"\${tests_file}\")
    include([==[${script}]==])
    qv_write_test_shards(NAME [==[${target}]==] PROGRAM \"\${program}\" OUTPUT \"\${tests_file}\"
                         WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]
                         CASES_PER_SHARD ${ARG_CASES_PER_SHARD}
                         ENVIRONMENT [==[${ARG_ENVIRONMENT}]==]
                         PROPERTIES [==[${ARG_PROPERTIES}]==])
endif()
include(\"\${tests_file}\")
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
