# Delay-loaded system DLLs: the program's calls into ole32, oleaut32 and
# shell32 go through import libraries that load the DLL at its first call
# (the runtime's __delayLoadHelper2), so that the start, up to the first
# window, maps none of them. cmake/delay-imports/NAME.def lists the functions
# called, with the stdcall argument sizes the 32-bit names carry; the 64-bit
# names have none. A function missing from the list fails the link, where
# the regular import library behind the delayed one does not supply it.
#
# quorbel_delay_import(NAME) defines the target delayed_NAME: the delayed
# import library first, the regular one after it for what is not listed.
function(quorbel_delay_import name)
  set(def_source ${PROJECT_SOURCE_DIR}/cmake/delay-imports/${name}.def)
  set(def ${CMAKE_BINARY_DIR}/delay-imports/${name}.def)
  set(library ${CMAKE_BINARY_DIR}/delay-imports/lib${name}-delayed.a)
  file(READ ${def_source} exports)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    string(REGEX REPLACE "@[0-9]+" "" exports "${exports}")
    set(kill_at)
  else()
    set(kill_at --kill-at)
  endif()
  # Written only when it changes, so that a new configuration rebuilds nothing.
  set(written)
  if(EXISTS ${def})
    file(READ ${def} written)
  endif()
  if(NOT written STREQUAL exports)
    file(WRITE ${def} "${exports}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_source})
  # Run where the library is made, so that the symbols dlltool names after
  # the output file do not carry the build's path.
  add_custom_command(OUTPUT ${library}
                     COMMAND ${CMAKE_DLLTOOL} --input-def ${name}.def --dllname ${name}.dll ${kill_at}
                             --output-delaylib lib${name}-delayed.a
                     WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/delay-imports
                     DEPENDS ${def}
                     COMMENT "Making the delay-loading import library of ${name}.dll")
  add_custom_target(delayed_${name}_library DEPENDS ${library})
  add_library(delayed_${name} INTERFACE)
  add_dependencies(delayed_${name} delayed_${name}_library)
  target_link_libraries(delayed_${name} INTERFACE ${library} ${name})
endfunction()
