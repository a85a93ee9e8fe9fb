# The gallery: short programs of examples/ that the build runs off-screen,
# each drawing one picture. A test compares each picture with its reference
# in tests/data/gallery/, and docs/gallery.md shows it beside its source.
#
#   velmor_gallery_example(NAME name SOURCE file TITLE "Title"
#     [PICTURE file.png]      the program writes this file itself; without
#                             it the picture is the window's snapshot
#     [FILES file ...]        further files the program must write
#     [TEXT_AREAS "x0 y0 x1 y1" ...]  pixel boxes where window fonts draw
#     [TWIN_OF name]          the same plot as that example, in another
#                             language: it is compared with that picture
#     [LIBRARIES lib ...])    further libraries to link (m, Threads::Threads)
#
# The language follows the source's extension (.c or .f90); Fortran examples
# are built where a Fortran compiler and the module were found, but every
# example is in the manifest, so that the page lists them all.
set(VELMOR_GALLERY_DIR ${CMAKE_BINARY_DIR}/gallery)
set(VELMOR_GALLERY_MANIFEST ${VELMOR_GALLERY_DIR}/manifest.tsv)
file(MAKE_DIRECTORY ${VELMOR_GALLERY_DIR})
set_property(GLOBAL PROPERTY VELMOR_GALLERY_LINES "")
add_custom_target(gallery ALL)

# The manifest is written once every example is registered, and only when
# it changed: the gallery test is built anew then, which lists its cases anew.
function(_velmor_gallery_write_manifest)
  set(VELMOR_GALLERY_MANIFEST ${CMAKE_BINARY_DIR}/gallery/manifest.tsv)
  get_property(lines GLOBAL PROPERTY VELMOR_GALLERY_LINES)
  file(WRITE ${VELMOR_GALLERY_MANIFEST}.new "${lines}")
  configure_file(${VELMOR_GALLERY_MANIFEST}.new ${VELMOR_GALLERY_MANIFEST} COPYONLY)
  if(TARGET velmor_gallery_tests)
    add_dependencies(velmor_gallery_tests gallery)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/gallery/gallery_manifest.cpp
      TARGET_DIRECTORY velmor_gallery_tests PROPERTIES OBJECT_DEPENDS ${VELMOR_GALLERY_MANIFEST})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _velmor_gallery_write_manifest)

function(velmor_gallery_example)
  cmake_parse_arguments(PARSE_ARGV 0 G "" "NAME;SOURCE;TITLE;PICTURE;TWIN_OF"
    "FILES;TEXT_AREAS;LIBRARIES")
  if(NOT G_NAME OR NOT G_SOURCE OR NOT G_TITLE)
    message(FATAL_ERROR "velmor_gallery_example needs NAME, SOURCE and TITLE")
  endif()
  if(NOT G_NAME MATCHES "^[a-z0-9_]+$")
    message(FATAL_ERROR "gallery example name '${G_NAME}': use a-z, 0-9 and _")
  endif()
  get_property(known GLOBAL PROPERTY VELMOR_GALLERY_NAMES)
  if(G_NAME IN_LIST known)
    message(FATAL_ERROR "gallery example '${G_NAME}' is registered twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY VELMOR_GALLERY_NAMES ${G_NAME})
  foreach(area IN LISTS G_TEXT_AREAS)
    if(NOT area MATCHES "^[0-9]+ [0-9]+ [0-9]+ [0-9]+$")
      message(FATAL_ERROR "gallery example '${G_NAME}': text area '${area}' is not 'x0 y0 x1 y1'")
    endif()
  endforeach()

  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${G_SOURCE})
  file(RELATIVE_PATH source_in_tree ${CMAKE_SOURCE_DIR} ${source})
  set(built 1)
  if(G_SOURCE MATCHES "\\.f90$")
    if(NOT TARGET velmor_fortran)
      set(built 0)
    endif()
  elseif(NOT G_SOURCE MATCHES "\\.c$")
    message(FATAL_ERROR "gallery example '${G_NAME}': the source must end in .c or .f90")
  endif()

  set(picture ${VELMOR_GALLERY_DIR}/${G_NAME}.png)
  list(JOIN G_TEXT_AREAS ";" areas)
  set_property(GLOBAL APPEND_STRING PROPERTY VELMOR_GALLERY_LINES
    "${G_NAME}\t${G_TITLE}\t${source_in_tree}\t${G_TWIN_OF}\t${built}\t${picture}\t${areas}\n")
  if(NOT built)
    return()
  endif()

  # The file list goes to the script as one argument.
  string(REPLACE ";" "|" files "${G_FILES}")
  set(target gallery_${G_NAME})
  add_executable(${target} ${source})
  if(G_SOURCE MATCHES "\\.f90$")
    target_link_libraries(${target} PRIVATE velmor_fortran)
  else()
    target_link_libraries(${target} PRIVATE velmor)
  endif()
  target_link_libraries(${target} PRIVATE ${G_LIBRARIES})

  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}>
      -DWORK_DIR=${VELMOR_GALLERY_DIR}/${G_NAME} -DPICTURE=${G_PICTURE}
      -DFILES=${files} -DOUTPUT=${picture}
      -P ${CMAKE_SOURCE_DIR}/cmake/render_gallery_example.cmake
    DEPENDS ${target} ${CMAKE_SOURCE_DIR}/cmake/render_gallery_example.cmake
    COMMENT "Rendering the gallery example ${G_NAME}"
    VERBATIM)
  add_custom_target(${target}_picture DEPENDS ${picture})
  add_dependencies(gallery ${target}_picture)
endfunction()
