# Install layout, desktop integration and the Debian package.
#
#   <prefix>/lib/torvane/torvane        the program
#   <prefix>/lib/torvane/Data/...        its pictures, beside it
#   <prefix>/bin/torvane                 a relative symbolic link to the program
#   <prefix>/share/applications, share/metainfo, share/icons/hicolor
#   <prefix>/share/man/man1/torvane.1.gz the manual page
#   <prefix>/share/doc/torvane           copyright and changelog
#
# The program finds its folder through /proc/self/exe, so starting it through
# the link still finds the Data folder.

set(TORVANE_APP_ID org.torvane.Torvane)
# Date of the release named by the project version.
set(TORVANE_RELEASE_DATE 2026-12-13)
set(TORVANE_HOMEPAGE "https://torvane.example.org"
    CACHE STRING "Home page named in the package and the AppStream metainfo")
set(TORVANE_SCREENSHOT_URL "${TORVANE_HOMEPAGE}/docs/mainwindow.png"
    CACHE STRING "Address of the main window's screenshot named in the AppStream metainfo")

set(torvane_program_dir lib/torvane)
set(torvane_packaging_dir ${CMAKE_BINARY_DIR}/packaging)

# Hardened as Debian builds its packages: checked buffer functions, and the
# relocations resolved at start and then made read-only.
if(NOT TORVANE_SANITIZE)
  target_compile_definitions(torvane PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  target_link_options(torvane PRIVATE LINKER:-z,relro,-z,now)
endif()
target_compile_definitions(torvane PRIVATE TORVANE_VERSION="${PROJECT_VERSION}" TORVANE_APP_ID="${TORVANE_APP_ID}")

# The program and its Data folder.
install(TARGETS torvane RUNTIME DESTINATION ${torvane_program_dir})
# A stripped program also drops the compilers' notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${torvane_program_dir}/torvane\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(DIRECTORY ${TORVANE_BIN_DIR}/Data DESTINATION ${torvane_program_dir})
# The interface catalogues, beside the program too.
install(DIRECTORY ${TORVANE_BIN_DIR}/translations DESTINATION ${torvane_program_dir})
# The exact arithmetic helper, started from the program's folder on first use.
install(TARGETS torvane_exact RUNTIME DESTINATION ${torvane_program_dir})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${torvane_program_dir}/torvane-exact\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The command on the search path.
file(MAKE_DIRECTORY ${torvane_packaging_dir}/bin)
file(CREATE_LINK ../${torvane_program_dir}/torvane ${torvane_packaging_dir}/bin/torvane SYMBOLIC)
install(FILES ${torvane_packaging_dir}/bin/torvane DESTINATION bin)

# The icon, drawn by the project's own program.
add_executable(torvane_icongen ${CMAKE_SOURCE_DIR}/packaging/icon/main.cpp
                               ${CMAKE_SOURCE_DIR}/packaging/icon/appicon.cpp
                               ${CMAKE_SOURCE_DIR}/packaging/icon/appicon.h)
target_link_libraries(torvane_icongen PRIVATE Qt6::Gui)
set_target_properties(torvane_icongen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${torvane_packaging_dir})
torvane_warnings(torvane_icongen)
set(torvane_icon_stamp ${torvane_packaging_dir}/icons.stamp)
add_custom_command(
  OUTPUT ${torvane_icon_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${torvane_packaging_dir}/hicolor
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:torvane_icongen> ${torvane_packaging_dir}/hicolor ${TORVANE_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${torvane_icon_stamp}
  DEPENDS torvane_icongen
  COMMENT "Drawing the application icon")
add_custom_target(torvane_icons ALL DEPENDS ${torvane_icon_stamp})
install(DIRECTORY ${torvane_packaging_dir}/hicolor DESTINATION share/icons)

# Desktop entry and AppStream metainfo.
configure_file(${CMAKE_SOURCE_DIR}/packaging/torvane.desktop.in
               ${torvane_packaging_dir}/${TORVANE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/torvane.metainfo.xml.in
               ${torvane_packaging_dir}/${TORVANE_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/torvane-editor.desktop.in
               ${torvane_packaging_dir}/${TORVANE_APP_ID}.Editor.desktop @ONLY)
install(FILES ${torvane_packaging_dir}/${TORVANE_APP_ID}.desktop
              ${torvane_packaging_dir}/${TORVANE_APP_ID}.Editor.desktop DESTINATION share/applications)
install(FILES ${torvane_packaging_dir}/${TORVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page and the changelog, compressed as Debian wants them
# (gzip -9n: best compression, no name or time stamp in the header).
find_program(TORVANE_GZIP gzip REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/packaging/torvane.1.in ${torvane_packaging_dir}/torvane.1 @ONLY)
set(torvane_compressed ${torvane_packaging_dir}/torvane.1.gz ${torvane_packaging_dir}/changelog.gz)
add_custom_command(
  OUTPUT ${torvane_compressed}
  COMMAND ${TORVANE_GZIP} -9n -c ${torvane_packaging_dir}/torvane.1 > ${torvane_packaging_dir}/torvane.1.gz
  COMMAND ${TORVANE_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${torvane_packaging_dir}/changelog.gz
  DEPENDS ${torvane_packaging_dir}/torvane.1 ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(torvane_docs ALL DEPENDS ${torvane_compressed})
install(FILES ${torvane_packaging_dir}/torvane.1.gz DESTINATION share/man/man1)
install(FILES ${torvane_packaging_dir}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION share/doc/torvane)

# The Debian package: cpack -G DEB (scripts/package.sh builds and packs).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Torvane")
set(CPACK_PACKAGE_CONTACT "Torvane maintainers <maintainers@torvane.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geometry calculator and mathematics tools for school")
# Lines of the long description as Debian shows them (under 80 columns).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Torvane is a desktop suite of small mathematics tools for school geometry"
  "and algebra. Its geometry calculator computes the measures of plane and"
  "solid figures from the sides, angles, radii or heights you type and tells"
  "whether the values describe such a figure at all. It also holds a regular"
  "polygon calculator, a formula viewer, a function grapher with an analysis"
  "report, a pocket calculator, a text editor and a drawing board.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TORVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the program falls back to when its own fonts are absent, so
# captions show whole (Latin, condensed Latin and Chinese).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-wqy-microhei, fonts-liberation2")
# GiNaC for the calculator's exact answers comes through shlibdeps: the
# helper program torvane-exact links it.
# The editor loads the charset detector when it first opens a file.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libuchardet0")
# Qt's own dialogs and buttons in the chosen interface language.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
