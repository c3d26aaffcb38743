# Warnings for the project's own targets; third-party code is left alone.
function(tarvok_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${TARVOK_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
      -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
      $<$<BOOL:${TARVOK_WERROR}>:-Werror>)
    # GCC 12 at -O2/-O3 reports -Wrestrict falsely inside std::string when a literal is added to
    # a string ("." + name): GCC bug 105329, fixed in GCC 13. Kept as a warning, never an error.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()
