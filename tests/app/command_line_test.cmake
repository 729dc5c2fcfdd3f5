# cmake -DPROGRAM=path/to/fivelet -DVERSION=x.y -DSCRATCH=folder -P command_line_test.cmake
# Runs the program with each command line of the table below, with no display
# and no platform in the environment, and checks its exit status and output.
# A case whose program starts the game instead runs into the time limit.

cmake_policy(SET CMP0007 NEW)  # empty fields of the tables below are kept

# name | arguments (,-separated) | exit status | stdout regex | stderr regex
set(cases
    "version|--version|0|^Fivelet ${VERSION}\n$|^$"
    "short version|-v|0|^Fivelet ${VERSION}\n$|^$"
    "help|--help|0|^Usage: [^\n]*fivelet \\[options\\]\n.*-h, --help.*-v, --version|^$"
    "unknown option|--bogus|2|^$|^fivelet: Unknown option 'bogus'\\.\n\nUsage: "
    "unknown option after a good one|--version,--bogus|2|^$|Unknown option 'bogus'"
    "argument|hand.txt|2|^$|^fivelet: Unknown argument 'hand.txt'\\.\n\nUsage: "
    "toolkit option kept|-platform,offscreen,--version|0|^Fivelet ${VERSION}\n$|^$"
    "toolkit option, then a refused one|-platform,offscreen,--deal|2|^$|Unknown option 'deal'"
    "toolkit option alone, no display|-reverse|1|^$|^fivelet: No display to show the game on\\.\n$")

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/home ${SCRATCH}/runtime)
file(CHMOD ${SCRATCH}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{HOME} ${SCRATCH}/home)
set(ENV{XDG_CONFIG_HOME} ${SCRATCH}/home/config)
set(ENV{XDG_DATA_HOME} ${SCRATCH}/home/data)
set(ENV{XDG_RUNTIME_DIR} ${SCRATCH}/runtime)
unset(ENV{DISPLAY})
# The texts below are the English ones.
foreach(variable LANGUAGE LC_ALL LC_MESSAGES LANG)
    unset(ENV{${variable}})
endforeach()
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 arguments)
    list(GET fields 2 status)
    list(GET fields 3 out_regex)
    list(GET fields 4 err_regex)
    string(REPLACE "," ";" arguments "${arguments}")
    execute_process(COMMAND ${PROGRAM} ${arguments}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    if(NOT rc STREQUAL status OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
        message(SEND_ERROR "${name}: exit status ${rc} (want ${status})\n"
                           "stdout:\n${out}\nstderr:\n${err}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# The usage in the desktop's language, chosen as Qt reads the environment:
# LANGUAGE's list first, then LC_ALL, LC_MESSAGES and LANG; English when the
# game knows none of them, or when English comes first.
# name | LANGUAGE | LC_ALL | LC_MESSAGES | LANG | first line of the usage
set(language_cases
    "German|de||||^Aufruf: "
    "French before German|fr:de||||^Utilisation : "
    "English before German|en:de||||^Usage: "
    "one it lacks, then Spanish|nl:es||||^Uso: "
    "LC_ALL over LANG||es_ES.UTF-8||de_DE.UTF-8|^Uso: "
    "LC_MESSAGES over LANG|||fr_FR.UTF-8|de_DE.UTF-8|^Utilisation : "
    "a region of German||||de_AT.UTF-8|^Aufruf: "
    "none it knows||||nl_NL.UTF-8|^Usage: ")
foreach(case IN LISTS language_cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 5 usage)
    set(variable_index 1)
    foreach(variable LANGUAGE LC_ALL LC_MESSAGES LANG)
        list(GET fields ${variable_index} value)
        if(value STREQUAL "")
            unset(ENV{${variable}})
        else()
            set(ENV{${variable}} ${value})
        endif()
        math(EXPR variable_index "${variable_index} + 1")
    endforeach()
    execute_process(COMMAND ${PROGRAM} --help
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "${usage}")
        message(SEND_ERROR "${name}: exit status ${rc}, want a usage matching ${usage}\n${out}${err}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
foreach(variable LANGUAGE LC_ALL LC_MESSAGES LANG)
    unset(ENV{${variable}})
endforeach()

# No arguments: the game starts and keeps running.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out TIMEOUT 3)
if(NOT rc MATCHES "timeout" OR NOT out STREQUAL "")
    message(SEND_ERROR "no arguments: the game did not keep running (${rc})\n${out}")
endif()
