# Runs picturecraft and checks its exit code exactly:
#   cmake -DPICTURECRAFT=<path> -DEXPECTED=<code> -DARGS=<a;b;...> -P exitcode.cmake
execute_process(COMMAND ${PICTURECRAFT} ${ARGS} RESULT_VARIABLE code
                OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT code EQUAL EXPECTED)
  message(FATAL_ERROR "picturecraft ${ARGS}: exit ${code}, expected ${EXPECTED}: ${errors}")
endif()
