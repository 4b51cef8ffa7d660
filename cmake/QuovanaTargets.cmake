# One static library per area and one test executable per area; sources are gathered by folder
# so adding a class never means editing a build file.

add_library(qv_options INTERFACE)
target_compile_options(qv_options INTERFACE -Wall -Wextra)
# Debug information names sources relative to the tree, so objects do not depend on the clone.
target_compile_options(qv_options INTERFACE -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(QV_WERROR)
    target_compile_options(qv_options INTERFACE -Werror)
endif()
if(QV_SANITIZE)
    list(JOIN QV_SANITIZE "," _qv_sanitizers)
    target_compile_options(qv_options INTERFACE -fsanitize=${_qv_sanitizers} -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
    target_link_options(qv_options INTERFACE -fsanitize=${_qv_sanitizers})
endif()

# qv_sources_in(<out-var> <dir>...): every .cpp below the given folders of the source tree.
function(qv_sources_in out)
    set(sources "")
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# qv_area_library(<name> DIRS <dir>... DEPS <target>...)
function(qv_area_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    qv_sources_in(sources ${ARG_DIRS})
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
endfunction()

# qv_area_tests(<name> DIRS <dir>... DEPS <target>...)
function(qv_area_tests name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    qv_sources_in(sources ${ARG_DIRS})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE qv_test_support ${ARG_DEPS} GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
