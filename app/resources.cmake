# Packaging resources for the Tarvok executable: the Qt window icon, the Windows icon, version
# block and manifest, the freedesktop desktop entry, design file type, AppStream record and
# icons, and their install rules. It does not create the target: include it after
# add_executable(Tarvok ...), with Qt6 already found and GNUInstallDirs already included.
#
# The PNGs and the .ico are rendered from icons/tarvok.svg and committed; after editing the
# SVG, render them again from app/icons with
#   for n in 16 32 48 64 128 256; do
#     rsvg-convert -w $n -h $n tarvok.svg -o hicolor/${n}x${n}/apps/io.github.tarvok.Tarvok.png
#   done
#   convert hicolor/{16x16,32x32,48x48,256x256}/apps/io.github.tarvok.Tarvok.png tarvok.ico

if(NOT TARGET Tarvok)
  message(FATAL_ERROR "resources.cmake: include it after add_executable(Tarvok ...)")
endif()

set(TARVOK_APP_ID io.github.tarvok.Tarvok)
set(TARVOK_ICON_SIZES 16 32 48 64 128 256)

# The window icon, as :/MAINICON.png and :/MAINICON-32.png.
# The Win32 backend takes it from the MAINICON resource instead.
if(NOT TARVOK_BUILD_WIN32)
  qt_add_resources(_tarvok_qrc_sources "${CMAKE_CURRENT_LIST_DIR}/tarvok.qrc")
  target_sources(Tarvok PRIVATE ${_tarvok_qrc_sources})
endif()

# The AppStream record carries the version from project(), so it is configured, not copied.
configure_file("${CMAKE_CURRENT_LIST_DIR}/${TARVOK_APP_ID}.metainfo.xml.in"
               "${CMAKE_CURRENT_BINARY_DIR}/${TARVOK_APP_ID}.metainfo.xml" @ONLY)

# Windows resources. The .rc is configured on every platform so that it can be checked with a
# cross windres (scripts/check-windows-resources.sh); it is compiled only for Windows.
# A function keeps the defaulted version parts out of the including directory's scope.
function(tarvok_configure_windows_rc source_dir output)
  # VERSIONINFO needs all four numbers; project(VERSION 1.2) would leave the last ones empty.
  foreach(part MAJOR MINOR PATCH TWEAK)
    if(NOT PROJECT_VERSION_${part} MATCHES "^[0-9]+$")
      set(PROJECT_VERSION_${part} 0)
    endif()
  endforeach()
  set(TARVOK_RC_VERSION
      "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")
  # Absolute paths, so that the resource compiler finds the files from the build directory.
  # Forward slashes are read the same by rc.exe, llvm-rc and windres.
  set(TARVOK_RC_ICON "${source_dir}/icons/tarvok.ico")
  set(TARVOK_RC_MANIFEST "${source_dir}/Tarvok.manifest")
  configure_file("${source_dir}/Tarvok.rc.in" "${output}" @ONLY)
endfunction()

set(_tarvok_rc "${CMAKE_CURRENT_BINARY_DIR}/Tarvok.rc")
tarvok_configure_windows_rc("${CMAKE_CURRENT_LIST_DIR}" "${_tarvok_rc}")

if(WIN32)
  enable_language(RC)
  target_sources(Tarvok PRIVATE "${_tarvok_rc}")
  # The resource compiler's dependency scan does not see files named by ICON or RT_MANIFEST.
  set_source_files_properties("${_tarvok_rc}" PROPERTIES
    OBJECT_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/icons/tarvok.ico;${CMAKE_CURRENT_LIST_DIR}/Tarvok.manifest")
  if(MSVC)
    # The .rc already embeds the manifest; the linker's own one would be a duplicate resource.
    target_link_options(Tarvok PRIVATE /MANIFEST:NO)
  endif()
endif()

install(TARGETS Tarvok RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# Desktop entry, AppStream record and icon theme files only mean something to freedesktop
# desktops.
if(UNIX AND NOT APPLE)
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/${TARVOK_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  # The design file type: *.tarvok is application/x-tarvok, which the desktop entry opens.
  # Packagers run update-mime-database after installing (Debian's triggers do it themselves).
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/${TARVOK_APP_ID}.mime.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
          RENAME "${TARVOK_APP_ID}.xml")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${TARVOK_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  foreach(size IN LISTS TARVOK_ICON_SIZES)
    install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/hicolor/${size}x${size}/apps/${TARVOK_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  install(FILES "${CMAKE_CURRENT_LIST_DIR}/icons/tarvok.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${TARVOK_APP_ID}.svg")
endif()

unset(_tarvok_qrc_sources)
unset(_tarvok_rc)
