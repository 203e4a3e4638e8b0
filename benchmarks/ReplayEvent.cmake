# The hub "event" message of a 60 KB JPEG frame as the SDK writes it (template fill, base64, zlib,
# the message's text) against zlib level 9 of the same event's bytes.
if(TARGET Quorvane::SDK)
  add_executable(replay_event_benchmark ${CMAKE_CURRENT_LIST_DIR}/ReplayEventBenchmark.cpp)
  target_link_libraries(replay_event_benchmark PRIVATE Quorvane::SDK ZLIB::ZLIB benchmark::benchmark)
endif()
