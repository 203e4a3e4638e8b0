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

# quorvane_included_headers(<out> <header>...)
#
# Sets <out> to the given headers and every header they reach through `#include "..."` lines,
# each name looked up as the compiler does: beside the including file, then from the repository's
# root, then among the generated headers. A name found in none of them is not followed.
function(quorvane_included_headers out)
  set(pending ${ARGN})
  set(reached "")
  while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${header})
    file(STRINGS ${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    cmake_path(GET header PARENT_PATH folder)
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(name ${CMAKE_MATCH_1})
      foreach(root ${folder} ${PROJECT_SOURCE_DIR} ${QUORVANE_GENERATED_DIR})
        cmake_path(APPEND root ${name} OUTPUT_VARIABLE candidate)
        cmake_path(NORMAL_PATH candidate)
        if(EXISTS ${candidate} AND NOT IS_DIRECTORY ${candidate})
          list(APPEND pending ${candidate})
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# The headers a host includes, and those they include in turn, keep their place under the
# repository's root; the internal ones are not installed. Computed again whenever one of them
# changes.
set(quorvaneUmbrellaHeaders
  platform/QuorvanePlatform.h
  signalr/QuorvaneSignalR.h
  runtime/QuorvaneRuntime.h
  QuorvaneAPIAccess/QuorvaneAPIAccess.h
  QuorvaneAPIAcceptor/QuorvaneAPIAcceptor.h
  QuorvaneSDK/QuorvaneSDK.h)
list(TRANSFORM quorvaneUmbrellaHeaders PREPEND ${PROJECT_SOURCE_DIR}/)
quorvane_included_headers(quorvaneInstalledHeaders ${quorvaneUmbrellaHeaders})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quorvaneInstalledHeaders})
foreach(header IN LISTS quorvaneInstalledHeaders)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${header} NORMALIZE inSource)
  cmake_path(IS_PREFIX QUORVANE_GENERATED_DIR ${header} NORMALIZE generated)
  # The generated headers are installed whole below (the build folder may lie in the source tree).
  if(inSource AND NOT generated)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    install(FILES ${header} DESTINATION ${QUORVANE_INSTALL_INCLUDEDIR}/${folder})
  endif()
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
