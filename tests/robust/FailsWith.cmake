# Runs PROGRAM with ARGUMENTS (one string, split as a shell would) and passes only if it exits with
# status 1 and its error output is exactly the line EXPECTED: a crash, a sanitizer's report or any other
# complaint fails the test, even when the program fails too.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE status ERROR_VARIABLE errors)
string(REGEX REPLACE "\n$" "" errors "${errors}")
if(NOT status STREQUAL "1" OR NOT errors STREQUAL EXPECTED)
    message(FATAL_ERROR "expected status 1 and only \"${EXPECTED}\", got status ${status} and:\n${errors}")
endif()
