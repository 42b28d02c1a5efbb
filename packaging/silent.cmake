# Runs COMMAND ARGUMENTS and fails on a non-zero status or on any output: a validator's hints
# count.
execute_process(COMMAND ${COMMAND} ${ARGUMENTS} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${COMMAND} said:\n${out}")
endif()
