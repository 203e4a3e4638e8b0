# The invitation dialog laid out for agent names of 100 B, 10 kB and 1 MB, and its line breaking
# over the whole of such a text, each against a plain scan of the same bytes.
if(TARGET Quorvane::SDK)
  add_executable(dialog_layout_benchmark ${CMAKE_CURRENT_LIST_DIR}/DialogLayoutBenchmark.cpp)
  target_link_libraries(dialog_layout_benchmark PRIVATE Quorvane::SDK benchmark::benchmark)
endif()
