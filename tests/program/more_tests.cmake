target_sources(pitank_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/program/report_test.cpp)
