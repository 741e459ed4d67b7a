# Compiles through ccache when it is installed; without it the build is only slower, never broken.
# A launcher the developer chose stays, except that a plain ccache one gets the settings below too.
# The sloppiness lets ccache cache the sources that use a precompiled header: ccache cannot see
# through the header's time stamps and predefined macros unless told that they do not matter.
if(NOT DUPLORA_CCACHE)
  return()
endif()
find_program(DUPLORA_CCACHE_PROGRAM ccache)
find_program(DUPLORA_ENV_PROGRAM env)
if(NOT DUPLORA_CCACHE_PROGRAM OR NOT DUPLORA_ENV_PROGRAM)
  return()
endif()
foreach(lang C CXX)
  set(launcher "${CMAKE_${lang}_COMPILER_LAUNCHER}")
  if(launcher STREQUAL "" OR launcher MATCHES "(^|/)ccache$")
    set(CMAKE_${lang}_COMPILER_LAUNCHER
        "${DUPLORA_ENV_PROGRAM}"
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "${DUPLORA_CCACHE_PROGRAM}")
  endif()
endforeach()
