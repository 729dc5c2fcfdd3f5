# cmake -DIN=file -DOUT=file.gz -P gzip_file.cmake
# Compresses as Debian wants it: best compression, no name or time in the header,
# so the same input always gives the same bytes.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c INPUT_FILE ${IN} OUTPUT_FILE ${OUT}.part
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    file(REMOVE ${OUT}.part)
    message(FATAL_ERROR "gzip ${IN} failed")
endif()
file(RENAME ${OUT}.part ${OUT})
