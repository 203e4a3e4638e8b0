# Real operations over loopback (a small GET, a POST of a record with a 200 KB text field)
# against an asynchronous bare-libcurl floor. Needs the loopback HTTP server.
if(TARGET Quorvane::Loopback AND TARGET Quorvane::Runtime)
  add_executable(url_session_benchmark ${CMAKE_CURRENT_LIST_DIR}/URLSessionBenchmark.cpp)
  target_link_libraries(url_session_benchmark PRIVATE Quorvane::Runtime Quorvane::Loopback benchmark::benchmark)
endif()
