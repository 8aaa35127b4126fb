# picturecraft loads the alignment module (and with it OpenCV) only for --align auto, never a
# windowing plugin, and says so plainly when the module is missing:
#   cmake -DPICTURECRAFT=<path> -DPHOTOGRAPH=<picture> -DWORK=<folder> -P alignondemand.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/alone)

# The files the dynamic loader opened for one run (glibc's LD_DEBUG=files log).
function(loaded_files result)
  file(GLOB old ${WORK}/loader.*)
  if(old)
    file(REMOVE ${old})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files LD_DEBUG_OUTPUT=${WORK}/loader
      ${PICTURECRAFT} twinlens ${ARGN} -o ${WORK}/out.bmp ${PHOTOGRAPH} ${PHOTOGRAPH}
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "picturecraft twinlens ${ARGN}: exit ${code}: ${errors}")
  endif()
  file(GLOB logs ${WORK}/loader.*)
  set(text)
  foreach(log ${logs})
    file(READ ${log} part)
    string(APPEND text "${part}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

loaded_files(plain)
if(plain MATCHES "opencv|picturecraft-align|/platforms/|Qt6Widgets")
  message(FATAL_ERROR "a plain twinlens run loaded ${CMAKE_MATCH_0}")
endif()
loaded_files(aligned --align auto)
if(NOT aligned MATCHES "picturecraft-align")
  message(FATAL_ERROR "--align auto did not load the alignment module")
endif()

# A copy of the executable without the alignment module beside it (nor an installed one) fails
# cleanly.
file(COPY ${PICTURECRAFT} DESTINATION ${WORK}/alone)
get_filename_component(name ${PICTURECRAFT} NAME)
execute_process(COMMAND ${WORK}/alone/${name} twinlens --align auto -o ${WORK}/alone/out.bmp
    ${PHOTOGRAPH} ${PHOTOGRAPH}
  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT code EQUAL 1 OR NOT errors MATCHES "^picturecraft twinlens: --align auto cannot run: libpicturecraft-align.so is in neither ")
  message(FATAL_ERROR "without the module: exit ${code}, '${output}' '${errors}'")
endif()
if(EXISTS ${WORK}/alone/out.bmp)
  message(FATAL_ERROR "without the module an output was left")
endif()
