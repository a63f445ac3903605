# A static Qt (the MinGW build of scripts/build-qt-mingw.sh) has no plug-in
# folder to look into: the platform plug-ins and the style go into the
# program itself. With a shared Qt this does nothing.
include_guard(GLOBAL)

# velmora_link_static_qt_plugins(TARGET [OFFSCREEN]): the Windows platform
# plug-in and the windowsvista style (the system's look); OFFSCREEN adds the
# headless platform for tests.
function(velmora_link_static_qt_plugins target)
  # Asked here, not once at include time: the include guard would leave a
  # variable set in the first including folder only.
  get_target_property(core_type Qt6::Core TYPE)
  if(NOT core_type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OFFSCREEN" "" "")
  set(plugins)
  if(WIN32)
    list(APPEND plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
  endif()
  if(ARG_OFFSCREEN)
    list(APPEND plugins Qt6::QOffscreenIntegrationPlugin)
  endif()
  qt_import_plugins(${target} INCLUDE ${plugins})
endfunction()
