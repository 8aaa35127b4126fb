# picturecraft's launcher copied alone, without the command-line module beside it (nor an
# installed one): --version is told as ever, any other command line fails with exit code 1 and
# one line naming the missing module.
#   cmake -DPICTURECRAFT=<path> -DWORK=<folder> -DVERSION=<version> -P launcheralone.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${PICTURECRAFT} DESTINATION ${WORK})
get_filename_component(name ${PICTURECRAFT} NAME)
set(alone ${WORK}/${name})

execute_process(COMMAND ${alone} --version
  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 0 OR NOT output STREQUAL "picturecraft ${VERSION}\n" OR errors)
  message(FATAL_ERROR "--version without the module: exit ${code}, '${output}' '${errors}'")
endif()

foreach(args "--help" "twinlens;-o;${WORK}/out.bmp;left.bmp;right.bmp" "")
  execute_process(COMMAND ${alone} ${args}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT code EQUAL 1 OR output
     OR NOT errors MATCHES "^picturecraft: libpicturecraft-cli.so is in neither [^\n]+\n$")
    message(FATAL_ERROR "'${args}' without the module: exit ${code}, '${output}' '${errors}'")
  endif()
endforeach()
