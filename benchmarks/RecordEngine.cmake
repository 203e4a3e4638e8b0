# Decoding and encoding a large nested record through the record engine, against nlohmann's
# plain parse and dump of the same text.
if(TARGET Quorvane::Runtime)
  add_executable(record_engine_benchmark ${CMAKE_CURRENT_LIST_DIR}/RecordEngineBenchmark.cpp)
  target_link_libraries(record_engine_benchmark PRIVATE Quorvane::Runtime benchmark::benchmark)
endif()
