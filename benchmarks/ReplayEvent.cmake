# One session-replay event for a 60 KB JPEG frame (template fill, base64, zlib, Latin-1 text and
# the hub message's JSON) against zlib alone on the same JPEG bytes.
if(TARGET Quorvane::SDK)
  add_executable(replay_event_benchmark ${CMAKE_CURRENT_LIST_DIR}/ReplayEventBenchmark.cpp)
  target_link_libraries(replay_event_benchmark PRIVATE Quorvane::SDK ZLIB::ZLIB benchmark::benchmark)
endif()
