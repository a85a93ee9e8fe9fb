include(CMakePackageConfigHelpers)

install(TARGETS velmor EXPORT velmorTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT velmorTargets NAMESPACE velmor::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/velmor)

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/velmorConfig.cmake.in
  ${CMAKE_BINARY_DIR}/velmorConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/velmor)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/velmorConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/velmorConfig.cmake ${CMAKE_BINARY_DIR}/velmorConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/velmor)

if(BUILD_SHARED_LIBS)
  set(VELMOR_PC_PRIVATE_LIBS "")
else()
  set(VELMOR_PC_PRIVATE_LIBS "-lstdc++ -lm -lpthread")
endif()
# The prefix is found from where the .pc file lies, so that an install with
# `cmake --install --prefix DIR` gives the right paths wherever DIR is.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(VELMOR_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH VELMOR_PC_UP "/root/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/root")
  string(REGEX REPLACE "/$" "" VELMOR_PC_UP "${VELMOR_PC_UP}")
  set(VELMOR_PC_PREFIX "\${pcfiledir}/${VELMOR_PC_UP}")
endif()
# Fortran programs find velmor.mod through the same flags.
set(VELMOR_PC_FORTRAN_CFLAGS "")
if(TARGET velmor_fortran)
  set(VELMOR_PC_FORTRAN_CFLAGS " -I\${prefix}/${VELMOR_FORTRAN_MODULE_INSTALL_DIR}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/velmor.pc.in ${CMAKE_BINARY_DIR}/velmor.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/velmor.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# What a user reads and starts from, where Debian keeps a package's documents.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
  ${CMAKE_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
  PATTERN CMakeLists.txt EXCLUDE)
