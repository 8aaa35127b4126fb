# The module of this build (libpicturecraft-align.so) is opened at run time, never linked. An
# executable looks for it in its own folder (the build tree: the module is copied beside the
# executables that open it) and then in the installed module folder, PICTURECRAFT_MODULE_DIR
# under the prefix. The lookup is moduleload/runtimelibrary.h.

set(PICTURECRAFT_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/picturecraft CACHE INTERNAL
  "the installed folder of the modules, relative to the prefix")
# Named relative to the installed bin/, so that any prefix (and the package's /usr) finds it.
file(RELATIVE_PATH picturecraft_module_dir_from_bin /prefix/${CMAKE_INSTALL_BINDIR}
  /prefix/${PICTURECRAFT_MODULE_DIR})

# picturecraft_install_module(MODULE): MODULE installed into the module folder.
function(picturecraft_install_module module)
  if(NOT PICTURECRAFT_FUZZ)
    install(TARGETS ${module} LIBRARY DESTINATION ${PICTURECRAFT_MODULE_DIR})
  endif()
endfunction()

# picturecraft_module_beside(TARGET MODULE): a copy of MODULE (a target with an OUTPUT_NAME) in
# TARGET's build folder, where the lookup finds it when TARGET runs from the build tree. One
# copy per folder; none in the module's own folder.
function(picturecraft_module_beside target module)
  get_target_property(folder ${target} BINARY_DIR)
  get_target_property(module_folder ${module} BINARY_DIR)
  if(folder STREQUAL module_folder)
    add_dependencies(${target} ${module})
    return()
  endif()
  file(RELATIVE_PATH relative ${PROJECT_BINARY_DIR} ${folder})
  string(MAKE_C_IDENTIFIER "${module}_in_${relative}" copy_target)
  if(NOT TARGET ${copy_target})
    get_target_property(name ${module} OUTPUT_NAME)
    set(copy ${folder}/${CMAKE_SHARED_MODULE_PREFIX}${name}${CMAKE_SHARED_MODULE_SUFFIX})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${module}> ${copy}
      DEPENDS ${module}
      COMMENT "The module ${module} beside the programs in ${relative}")
    add_custom_target(${copy_target} DEPENDS ${copy})
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()
