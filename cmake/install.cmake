# The installed program and its packages.
#
# The program reads its pictures from assets/ beside itself, so the installed
# layout keeps them there:
#   Windows:  <prefix>/vellumark.exe (the window), <prefix>/vellumark.com (the same
#             program for the command prompt), icon.ico, assets/..., the Qt DLLs (windeployqt)
#   Linux:    <prefix>/lib/vellumark/vellumark, icon.ico and assets/... beside it,
#             <prefix>/bin/vellumark (a link to it), and the fontconfig rule that
#             sets Urdu in a Naskh face in <prefix>/share/fontconfig/conf.avail.
# Run from there, the self-test reports "frozen": true (no CMakeCache.txt near it).
include(GNUInstallDirs)

if(WIN32)
  set(VELLUMARK_INSTALL_DIR .)
else()
  set(VELLUMARK_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vellumark)
endif()

install(TARGETS vellumark RUNTIME DESTINATION ${VELLUMARK_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/app/icon.ico DESTINATION ${VELLUMARK_INSTALL_DIR})
if(TARGET vellumark_console)
  install(TARGETS vellumark_console RUNTIME DESTINATION ${VELLUMARK_INSTALL_DIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${VELLUMARK_INSTALL_DIR}/assets)

if(WIN32)
  # The Qt libraries and plugins the program needs, copied beside it after the
  # build (for running from the build folder) and at install.
  find_program(WINDEPLOYQT windeployqt HINTS "${Qt6_DIR}/../../../tools/Qt6/bin" "${Qt6_DIR}/../../../bin")
  if(WINDEPLOYQT)
    add_custom_command(TARGET vellumark POST_BUILD
      COMMAND "${WINDEPLOYQT}" --no-translations --no-compiler-runtime "$<TARGET_FILE:vellumark>"
      COMMENT "Copying the Qt libraries beside vellumark.exe" VERBATIM)
    install(CODE "execute_process(COMMAND \"${WINDEPLOYQT}\" --no-translations
                    \"\${CMAKE_INSTALL_PREFIX}/vellumark.exe\")")
  else()
    message(WARNING "windeployqt not found: the Qt DLLs must be copied beside vellumark.exe by hand")
  endif()
  include(InstallRequiredSystemLibraries)  # the Visual C++ runtime
else()
  install(FILES ${CMAKE_SOURCE_DIR}/scripts/fontconfig/99-vellumark-urdu.conf
          DESTINATION ${CMAKE_INSTALL_DATADIR}/fontconfig/conf.avail)
  # bin/vellumark -> ../lib/vellumark/vellumark (relative, so the tree can move).
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK \"../${VELLUMARK_INSTALL_DIR}/vellumark\" \"\${bin}/vellumark\" SYMBOLIC)")
endif()

# ---- packages: `cpack -G DEB` here; NSIS on Windows (not built here)
set(CPACK_PACKAGE_NAME vellumark)
set(CPACK_PACKAGE_VENDOR "Vellumark")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Legal agreements on stamp paper: forms, live print preview, Word and PDF")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Vellumark")
set(CPACK_PACKAGE_EXECUTABLES vellumark "Vellumark")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vellumark developers")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# LibreOffice converts to PDF; the fonts give Telugu, Devanagari, Urdu and metric twins of Arial/Times.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer-nogui, fonts-liberation2, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${CMAKE_SOURCE_DIR}/scripts/debian/postinst;${CMAKE_SOURCE_DIR}/scripts/debian/prerm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# NSIS: a Start-menu entry "Vellumark" opening the window, and the program's icon.
set(CPACK_NSIS_DISPLAY_NAME "Vellumark")
set(CPACK_NSIS_PACKAGE_NAME "Vellumark")
set(CPACK_NSIS_INSTALLED_ICON_NAME "vellumark.exe")
set(CPACK_NSIS_MENU_LINKS "vellumark.exe" "Vellumark")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_ICON ${CMAKE_SOURCE_DIR}/app/icon.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_SOURCE_DIR}/app/icon.ico)
if(WIN32)
  set(CPACK_GENERATOR NSIS)
else()
  set(CPACK_GENERATOR DEB)
endif()
include(CPack)
