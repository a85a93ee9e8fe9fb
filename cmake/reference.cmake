# The reference made from the entries kept beside the code: the one-page
# reference and the section-3 manual pages in the build tree, the manual
# pages installed. docs/reference.md in the sources is the same page,
# committed so that it reads without a build; a test fails when it is out of
# date, and the target update_reference writes it anew.
file(GLOB VELMOR_REFERENCE_ENTRIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lib/*/reference.md)
set(VELMOR_REFERENCE_STAMP ${CMAKE_BINARY_DIR}/man/reference.stamp)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/docs/reference.md ${VELMOR_REFERENCE_STAMP}
  COMMAND velmor_reference ${CMAKE_SOURCE_DIR} --page ${CMAKE_BINARY_DIR}/docs/reference.md
    --man ${CMAKE_BINARY_DIR}/man/man3 --version ${PROJECT_VERSION}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMOR_REFERENCE_STAMP}
  DEPENDS velmor_reference ${VELMOR_REFERENCE_ENTRIES} ${CMAKE_SOURCE_DIR}/include/velmor.h
    ${CMAKE_SOURCE_DIR}/tools/reference/overview.md
  COMMENT "Making the reference and the manual pages"
  VERBATIM)
add_custom_target(velmor_reference_docs ALL DEPENDS ${VELMOR_REFERENCE_STAMP})
add_custom_target(update_reference
  COMMAND velmor_reference ${CMAKE_SOURCE_DIR} --page ${CMAKE_SOURCE_DIR}/docs/reference.md
  COMMENT "Writing docs/reference.md anew from lib/*/reference.md"
  VERBATIM)
install(DIRECTORY ${CMAKE_BINARY_DIR}/man/man3 DESTINATION ${CMAKE_INSTALL_MANDIR}
  OPTIONAL FILES_MATCHING PATTERN "*.3")
