# toml++ (Debian's libtomlplusplus-dev), used header-only by document/.
# A native build finds it among the system headers. A cross build must not see the host's
# /usr/include (its C and C++ headers are not the target's), so configuring copies toml++'s
# headers alone into the build tree and only that folder is added.
set(TARVOK_TOMLPP_HEADERS /usr/include/toml++ CACHE PATH
    "The host's toml++ headers (the folder that holds toml.h), copied for cross builds")

if(CMAKE_CROSSCOMPILING)
  if(NOT EXISTS ${TARVOK_TOMLPP_HEADERS}/toml.h)
    message(FATAL_ERROR "No toml++ headers in ${TARVOK_TOMLPP_HEADERS}; "
      "install libtomlplusplus-dev or set TARVOK_TOMLPP_HEADERS")
  endif()
  set(TARVOK_TOMLPP_INCLUDE_DIR ${CMAKE_BINARY_DIR}/third-party/tomlplusplus)
  file(REMOVE_RECURSE ${TARVOK_TOMLPP_INCLUDE_DIR}/toml++)
  file(COPY ${TARVOK_TOMLPP_HEADERS}/ DESTINATION ${TARVOK_TOMLPP_INCLUDE_DIR}/toml++)
else()
  find_path(TARVOK_TOMLPP_INCLUDE_DIR toml++/toml.h REQUIRED
    DOC "The folder that holds toml++/toml.h")
endif()

# A target that includes toml++. SYSTEM: its headers are not ours to warn about.
function(tarvok_use_tomlplusplus target)
  target_include_directories(${target} SYSTEM PRIVATE ${TARVOK_TOMLPP_INCLUDE_DIR})
endfunction()
