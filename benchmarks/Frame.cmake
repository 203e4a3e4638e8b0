# One frame from the capture of a phone-sized screen to its hub message text, against TurboJPEG
# of the same merged pixels plus zlib level 9 of the same event bytes; at scale 3 and 1, with one
# and four windows.
if(TARGET Quorvane::SDK)
  add_executable(frame_benchmark ${CMAKE_CURRENT_LIST_DIR}/FrameBenchmark.cpp)
  target_link_libraries(frame_benchmark PRIVATE Quorvane::SDK PkgConfig::TURBOJPEG ZLIB::ZLIB benchmark::benchmark)
endif()
