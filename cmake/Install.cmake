# The portable folder. The program keeps its settings in ns/settings.cfg
# beside its executable and never creates ns itself, so it ships as one
# folder: the program, the console programs velmora-check and velmora-import,
# an empty ns, the README and the licence side by side;
# on Linux also a desktop entry, the icon and a script that links them into
# the user's menu. `cmake --install` lays the folder out, CPack packs it.

# The folder's files sit at the root of the prefix, so the usual default
# (/usr/local) would scatter them there: a build installs into a folder of
# its own unless a prefix is given. A build folder configured before this
# rule still holds /usr/local as its default.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
  set(CMAKE_INSTALL_PREFIX ${PROJECT_BINARY_DIR}/portable CACHE PATH "Install folder of the portable program" FORCE)
endif()

install(TARGETS velmora velmora-check velmora-import RUNTIME DESTINATION .)
# Empty: the program writes settings.cfg into it on "Einstellungen abspeichern".
install(DIRECTORY DESTINATION ns)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

if(UNIX AND NOT APPLE)
  # Linux uses the system's Qt 6 (Debian 12: libqt6widgets6 and what it
  # pulls in), so the folder carries no libraries.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/velmora.desktop ${PROJECT_SOURCE_DIR}/packaging/linux/velmora-hof.xml
          DESTINATION .)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/linux/install-menu.sh DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/app_icon_256.png DESTINATION . RENAME velmora.png)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/app_icon_48.png DESTINATION . RENAME velmora-48.png)
endif()
# On Windows the icon and the version travel inside velmora.exe, which is
# linked statically against Qt and the MinGW runtime: no DLL beside it.
# velmora-check.exe and velmora-import.exe are linked statically as well.

# The archive: velmora-<version>-<system>-<processor>, one top folder of the
# same name holding the files above.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" VELMORA_PACKAGE_SYSTEM)
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" VELMORA_PACKAGE_PROCESSOR)
if(VELMORA_PACKAGE_PROCESSOR MATCHES "^(amd64|x64)$")
  set(VELMORA_PACKAGE_PROCESSOR x86_64)
endif()
set(VELMORA_PACKAGE_FILE_NAME velmora-${PROJECT_VERSION}-${VELMORA_PACKAGE_SYSTEM}-${VELMORA_PACKAGE_PROCESSOR})

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the destination file (.hof) of a city-bus add-on for OMSI")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${VELMORA_PACKAGE_FILE_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The release build carries debug information; the archive does without it.
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
include(CPack)
