# quorvane_library(<target> <export name>)
#
# Makes <target> one of the SDK's installable libraries: includes rooted at the repository (and
# the generated headers) as its usage requirement, C++23 for whoever includes its headers, the
# alias Quorvane::<export name> that the build tree and an installed package both offer.

include_guard(GLOBAL)

function(quorvane_library target exportName)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${QUORVANE_GENERATED_DIR}>
    $<INSTALL_INTERFACE:${QUORVANE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_23)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${exportName})
  add_library(Quorvane::${exportName} ALIAS ${target})
  set_property(GLOBAL APPEND PROPERTY QUORVANE_LIBRARIES ${target})
endfunction()
