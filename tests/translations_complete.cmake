# cmake -DLUPDATE=lupdate -DLRELEASE=lrelease -DSOURCES=src -DCATALOGUES="a.ts;b.ts"
#       -DSCRATCH=folder -P translations_complete.cmake
# Every catalogue holds exactly the texts of the sources (a copy brought up to
# date with lupdate is the same file), and every text is translated (lrelease
# reports none unfinished).
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(failures 0)
foreach(ts IN LISTS CATALOGUES)
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${SCRATCH})
    execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete ${SOURCES} -ts ${SCRATCH}/${name}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    file(READ ${ts} before)
    file(READ ${SCRATCH}/${name} after)
    if(NOT rc EQUAL 0 OR NOT before STREQUAL after)
        message(SEND_ERROR "${name} is not up to date with the sources "
                           "(cmake --build build --target fivelet_lupdate):\n${out}${err}")
        math(EXPR failures "${failures} + 1")
    endif()
    execute_process(COMMAND ${LRELEASE} ${SCRATCH}/${name} -qm ${SCRATCH}/${name}.qm
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)")
        message(SEND_ERROR "${name} has unfinished translations:\n${out}${err}")
        math(EXPR failures "${failures} + 1")
    else()
        message(STATUS "${name}: ${CMAKE_MATCH_1} finished, 0 unfinished")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} catalogue check(s) failed")
endif()
