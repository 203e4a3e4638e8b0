# Merge and JPEG encoding of a phone-sized frame (two recorded windows, a few areas) as the SDK
# runs it, against TurboJPEG of the same merged pixels.
if(TARGET Quorvane::SDK)
  add_executable(screenshot_processor_benchmark ${CMAKE_CURRENT_LIST_DIR}/ScreenshotProcessorBenchmark.cpp)
  target_link_libraries(screenshot_processor_benchmark PRIVATE Quorvane::SDK PkgConfig::CAIRO PkgConfig::TURBOJPEG ZLIB::ZLIB benchmark::benchmark)
endif()
