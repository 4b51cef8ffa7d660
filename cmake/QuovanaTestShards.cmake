# Read by CTest, not by the build: writes the CTest entries of one GoogleTest program into a file
# of its own, from the cases the program lists, each time the program is newer than that file.
#
# A process start and end under the sanitizers costs about as much as a whole case, so the cases
# run in shards through GoogleTest's own sharding variables, each shard a process and an entry.
# A death test forks or starts the program again, which is safe only in a process that has not
# started other cases' threads: each case named "*DeathTest*" keeps an entry and a process of its
# own. A program that cannot list its cases gets one entry that lists them, so that its failure
# shows.

# qv_write_test_shards(NAME <name> PROGRAM <path> OUTPUT <file> WORKING_DIRECTORY <folder>
#                      CASES_PER_SHARD <n> [ENVIRONMENT <VAR=value>...]
#                      [PROPERTIES <property> <value>...])
function(qv_write_test_shards)
    cmake_parse_arguments(ARG "" "NAME;PROGRAM;OUTPUT;WORKING_DIRECTORY;CASES_PER_SHARD"
                          "ENVIRONMENT;PROPERTIES" ${ARGN})
    execute_process(COMMAND "${ARG_PROGRAM}" --gtest_list_tests
                    OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 120)
    set(script "")
    set(entries "")
    if(NOT result EQUAL 0)
        string(APPEND script "add_test([==[${ARG_NAME}/list]==] [==[${ARG_PROGRAM}]==] "
                             "--gtest_list_tests)\n")
        list(APPEND entries "${ARG_NAME}/list")
    else()
        # Type and parameter comments may hold any character; names hold none of ;[]
        string(REGEX REPLACE "  # [^\n]*" "" listing "${listing}")
        string(REGEX REPLACE "[][;]" "" listing "${listing}")
        string(REPLACE "\n" ";" lines "${listing}")
        set(suite "")
        set(cases 0)
        set(death_tests "")
        foreach(line IN LISTS lines)
            if(line MATCHES "^  ([^ ]+)")
                math(EXPR cases "${cases} + 1")
                set(case "${suite}${CMAKE_MATCH_1}")
                if(case MATCHES "DeathTest")
                    list(APPEND death_tests "${case}")
                endif()
            elseif(line MATCHES "^([^ ]+\\.)")
                set(suite "${CMAKE_MATCH_1}")
            endif()
        endforeach()
        list(LENGTH death_tests death_test_count)
        math(EXPR cases "${cases} - ${death_test_count}")
        math(EXPR shards "(${cases} + ${ARG_CASES_PER_SHARD} - 1) / ${ARG_CASES_PER_SHARD}")
        if(shards GREATER 0)
            math(EXPR last "${shards} - 1")
            foreach(index RANGE ${last})
                math(EXPR number "${index} + 1")
                set(entry "${ARG_NAME}/shard_${number}_of_${shards}")
                set(environment "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${index}"
                                ${ARG_ENVIRONMENT})
                string(APPEND script
                       "add_test([==[${entry}]==] [==[${ARG_PROGRAM}]==] "
                       "--gtest_filter=-*DeathTest*)\n"
                       "set_tests_properties([==[${entry}]==] PROPERTIES ENVIRONMENT "
                       "[==[${environment}]==])\n")
                list(APPEND entries "${entry}")
            endforeach()
        endif()
        foreach(death_test IN LISTS death_tests)
            set(entry "${ARG_NAME}/${death_test}")
            string(APPEND script "add_test([==[${entry}]==] [==[${ARG_PROGRAM}]==] "
                                 "[==[--gtest_filter=${death_test}]==])\n"
                                 "set_tests_properties([==[${entry}]==] PROPERTIES ENVIRONMENT "
                                 "[==[${ARG_ENVIRONMENT}]==])\n")
            list(APPEND entries "${entry}")
        endforeach()
    endif()
    foreach(entry IN LISTS entries)
        string(APPEND script "set_tests_properties([==[${entry}]==] PROPERTIES "
                             "WORKING_DIRECTORY [==[${ARG_WORKING_DIRECTORY}]==]")
        foreach(property IN LISTS ARG_PROPERTIES)
            string(APPEND script " [==[${property}]==]")
        endforeach()
        string(APPEND script ")\n")
    endforeach()
    file(WRITE "${ARG_OUTPUT}" "${script}")
endfunction()
