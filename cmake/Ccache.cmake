# ccache keyed on paths relative to the deepest folder that holds both the sources and the
# build, so that another clone or another build folder of the same layout hits the cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  file(REAL_PATH "${CMAKE_SOURCE_DIR}" source_real)
  file(REAL_PATH "${CMAKE_BINARY_DIR}" binary_real)
  set(ccache_base "${source_real}")
  while(NOT ccache_base STREQUAL "/")
    cmake_path(IS_PREFIX ccache_base "${binary_real}" NORMALIZE base_holds_build)
    if(base_holds_build)
      break()
    endif()
    cmake_path(GET ccache_base PARENT_PATH ccache_base)
  endwhile()
  set(ccache_launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${ccache_base}
      CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
endif()
