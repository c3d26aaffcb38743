# The Windows download: Tarvok-<version>-win64.zip with Tarvok.exe and a short README, made by
# every build of the Windows preset.
set(_tarvok_zip "${CMAKE_BINARY_DIR}/Tarvok-${PROJECT_VERSION}-win64.zip")
set(_tarvok_stage "${CMAKE_BINARY_DIR}/package")
add_custom_command(OUTPUT "${_tarvok_zip}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${_tarvok_stage}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_tarvok_stage}"
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:Tarvok> "${_tarvok_stage}/Tarvok.exe"
  COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/app/windows/README.txt"
          "${_tarvok_stage}/README.txt"
  COMMAND ${CMAKE_COMMAND} -E chdir "${_tarvok_stage}"
          ${CMAKE_COMMAND} -E tar cf "${_tarvok_zip}" --format=zip Tarvok.exe README.txt
  DEPENDS Tarvok "${PROJECT_SOURCE_DIR}/app/windows/README.txt"
  COMMENT "Packing ${_tarvok_zip}")
add_custom_target(tarvok_windows_zip ALL DEPENDS "${_tarvok_zip}")
unset(_tarvok_zip)
unset(_tarvok_stage)
