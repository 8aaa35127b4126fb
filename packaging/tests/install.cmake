# Installs the build into WORK (as DESTDIR, prefix /usr) and checks the tree as a desktop
# reads it: every launcher and catalogue entry passes its validator, every icon size and the
# manual page are there, each launcher takes every kind of picture the programs read, and the
# installed picturecraft finds the alignment module ALIGN_MODULE (relative to the prefix) and
# aligns PHOTOGRAPH with itself.
#   cmake -DBUILD_DIR=... -DWORK=... -DALIGN_MODULE=... -DPHOTOGRAPH=...
#     -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P install.cmake

file(REMOVE_RECURSE ${WORK})
set(ENV{DESTDIR} ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(root ${WORK}/usr)

set(missing)
macro(expect path)
  if(NOT EXISTS ${root}/${path})
    list(APPEND missing ${path})
  endif()
endmacro()

foreach(program whirlfold cubefold twinlens picturecraft)
  expect(bin/${program})
endforeach()
foreach(program whirlfold cubefold twinlens)
  foreach(size 16 22 24 32 48 64 128 256 512)
    expect(share/icons/hicolor/${size}x${size}/apps/${program}.png)
  endforeach()
  expect(share/icons/hicolor/scalable/apps/${program}.svg)
endforeach()
expect(share/man/man1/picturecraft.1)
expect(share/mime/packages/picturecraft.xml)
expect(share/doc/picturecraft/LICENSE)
expect(${ALIGN_MODULE})
if(missing)
  list(JOIN missing "\n  " listed)
  message(FATAL_ERROR "not installed:\n  ${listed}")
endif()

# The installed command line opens the installed module, not the build's copy.
execute_process(COMMAND ${root}/bin/picturecraft twinlens --align auto -o ${WORK}/aligned.bmp
    ${PHOTOGRAPH} ${PHOTOGRAPH}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "shift=0,0\ndepth=0.0% colour=kept crop=640×480\n")
  message(FATAL_ERROR "the installed picturecraft could not align (${result}): ${output}")
endif()

# The desktop offers each program every kind of picture file the picture reader reads
# (image/heif stands for .heic and .heif, image/heic is its other name), Twinlens also its
# stereo photographs.
set(picture_types image/bmp image/jpeg image/gif image/png image/heif image/heic image/webp
  image/tiff)
foreach(program Whirlfold Cubefold Twinlens)
  set(entry ${root}/share/applications/io.github.picturecraft.${program}.desktop)
  file(READ ${entry} content)
  string(REGEX MATCH "MimeType=[^\n]*" mime_line "${content}")
  set(types ${picture_types})
  if(program STREQUAL Twinlens)
    list(APPEND types image/x-mpo image/x-jps)
  endif()
  foreach(type ${types})
    string(FIND "${mime_line};" "=${type};" at_start)
    string(FIND "${mime_line};" ";${type};" after_another)
    if(at_start EQUAL -1 AND after_another EQUAL -1)
      message(FATAL_ERROR "${entry} does not offer ${type}: ${mime_line}")
    endif()
  endforeach()
endforeach()

# A validator's hints and informations pass; its errors and warnings fail.
foreach(program Whirlfold Cubefold Twinlens)
  set(id io.github.picturecraft.${program})
  foreach(check "${DESKTOP_FILE_VALIDATE};${root}/share/applications/${id}.desktop"
                "${APPSTREAMCLI};validate;--no-net;${root}/share/metainfo/${id}.metainfo.xml")
    execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE output
      ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "(error|warning):|\nE:|\nW:|^[EW]:")
      message(FATAL_ERROR "${check}\n${output}")
    endif()
  endforeach()
endforeach()
