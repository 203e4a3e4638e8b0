# A small GET and a 200 KB JSON POST over loopback: through the client runtime's URL-session
# transport against the same requests made with bare libcurl. Needs the loopback test server.
if(TARGET test_support AND TARGET runtime)
  add_executable(url_session_benchmark ${CMAKE_CURRENT_LIST_DIR}/URLSessionBenchmark.cpp)
  target_link_libraries(url_session_benchmark PRIVATE runtime test_support benchmark::benchmark)
endif()
