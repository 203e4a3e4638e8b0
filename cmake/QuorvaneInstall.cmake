# Installs the six libraries, their headers, the generated settings and version headers and the
# package files: QuorvaneSDKConfig.cmake (targets Quorvane::SDK, Quorvane::APIAcceptor, ...)
# with its version file, and QuorvaneSDK.pc. Resources are compiled into the libraries; each
# static library carries the link option that keeps them in its consumers.

include(CMakePackageConfigHelpers)

set(QUORVANE_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/QuorvaneSDK")
get_property(quorvaneLibraries GLOBAL PROPERTY QUORVANE_LIBRARIES)

install(TARGETS ${quorvaneLibraries}
  EXPORT QuorvaneSDKTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every header of a library is installed: the public ones include the others.
foreach(folder platform signalr runtime QuorvaneAPIAccess QuorvaneAPIAcceptor QuorvaneSDK)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/
    DESTINATION ${QUORVANE_INSTALL_INCLUDEDIR}/${folder}
    FILES_MATCHING PATTERN "*.h")
endforeach()
install(DIRECTORY ${QUORVANE_GENERATED_DIR}/ DESTINATION ${QUORVANE_INSTALL_INCLUDEDIR})

install(EXPORT QuorvaneSDKTargets
  NAMESPACE Quorvane::
  DESTINATION ${QUORVANE_INSTALL_CMAKEDIR})

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/QuorvaneSDKConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuorvaneSDKConfig.cmake
  INSTALL_DESTINATION ${QUORVANE_INSTALL_CMAKEDIR})
# Before 1.0 a minor version may change the interface.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(compatibility SameMinorVersion)
else()
  set(compatibility SameMajorVersion)
endif()
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/QuorvaneSDKConfigVersion.cmake
  COMPATIBILITY ${compatibility})
install(FILES
  ${PROJECT_BINARY_DIR}/QuorvaneSDKConfig.cmake
  ${PROJECT_BINARY_DIR}/QuorvaneSDKConfigVersion.cmake
  DESTINATION ${QUORVANE_INSTALL_CMAKEDIR})

# pkg-config: the libraries in link order, and the options that keep embedded resources.
set(QUORVANE_PC_LIBS "")
set(QUORVANE_PC_LINK_OPTIONS "")
foreach(target QuorvaneSDK QuorvaneAPIAcceptor QuorvaneAPIAccess QuorvaneRuntime QuorvaneSignalR QuorvanePlatform)
  string(APPEND QUORVANE_PC_LIBS " -l${target}")
  get_target_property(options ${target} INTERFACE_LINK_OPTIONS)
  foreach(option IN LISTS options)
    if(option MATCHES "^LINKER:(.*)$")
      string(APPEND QUORVANE_PC_LINK_OPTIONS " -Wl,${CMAKE_MATCH_1}")
    elseif(option)
      string(APPEND QUORVANE_PC_LINK_OPTIONS " ${option}")
    endif()
  endforeach()
endforeach()
# Found from the file's own place, so that the prefix may move.
file(RELATIVE_PATH QUORVANE_PC_PREFIX_FROM_PCFILEDIR
  "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" QUORVANE_PC_PREFIX_FROM_PCFILEDIR "${QUORVANE_PC_PREFIX_FROM_PCFILEDIR}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/QuorvaneSDK.pc.in ${PROJECT_BINARY_DIR}/QuorvaneSDK.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/QuorvaneSDK.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
