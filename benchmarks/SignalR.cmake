# Fire-and-forget invocations over loopback: our hub client against the official JavaScript
# client on the same test hub. Needs the test hub, so only with the tests built.
if(TARGET test_support)
  add_executable(signalr_benchmark ${CMAKE_CURRENT_LIST_DIR}/SignalRBenchmark.cpp)
  target_link_libraries(signalr_benchmark PRIVATE Quorvane::SignalR test_support benchmark::benchmark)
  target_compile_definitions(signalr_benchmark PRIVATE
    QUORVANE_INTEROP_DIR="${PROJECT_SOURCE_DIR}/tests/interop")
endif()
