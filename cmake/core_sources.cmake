# Sources of pitank_core that come in with their own pieces of work.
foreach(src app/screen_font.cpp report/result_row.cpp report/table_writer.cpp)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${src})
    target_sources(pitank_core PRIVATE ${src})
  endif()
endforeach()
