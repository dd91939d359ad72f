# Optimised builds are hardened as a distribution hardens its packages:
# fortified string and memory functions, stack protection (against stack
# clashes too), control-flow protection, position-independent executables
# and relocations made read-only at start-up. Where
# dpkg-buildflags exists its flags are taken, so a Debian build gets what
# Debian asks for; elsewhere the same essentials are named here. The
# sanitizer and fuzz builds bring their own instrumentation and are left as
# they are; a Debug build, at -O0, cannot fortify.
if(DRILLRUN_SANITIZE OR DRILLRUN_FUZZ)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  # The build type chooses the optimisation and debug information, so
  # dpkg-buildflags' own -g -O2 are left out.
  set(hardening_compile)
  foreach(hardening_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
              ${DPKG_BUILDFLAGS} --get ${hardening_kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE hardening_flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(hardening_flags UNIX_COMMAND "${hardening_flags}")
    if(hardening_kind STREQUAL LDFLAGS)
      set(hardening_link ${hardening_flags})
    else()
      list(APPEND hardening_compile ${hardening_flags})
    endif()
  endforeach()
else()
  set(hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  set(hardening_link -Wl,-z,relro,-z,now)
endif()
# Added where the compiler has them, unless dpkg-buildflags asked for them
# already: not every release does, and -fcf-protection is for x86 alone.
include(CheckCXXCompilerFlag)
foreach(hardening_flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "HAVE${hardening_flag}" hardening_have)
  check_cxx_compiler_flag(${hardening_flag} ${hardening_have})
  if(${hardening_have} AND NOT hardening_flag IN_LIST hardening_compile)
    list(APPEND hardening_compile ${hardening_flag})
  endif()
endforeach()

set(hardening_configs $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options("$<${hardening_configs}:${hardening_compile}>")
add_link_options("$<${hardening_configs}:${hardening_link}>")
