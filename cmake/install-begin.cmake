# Run by `cmake --install` before the first file is put in place. It wraps file() so that
# installing notes each folder it makes (the uninstall target removes those again, when they
# are empty, and never a folder that was there before) and so that the list of installed files
# can be left unwritten when the build folder may not be written (see data/CMakeLists.txt).
set_property(GLOBAL PROPERTY lumora_made_folders "")
set_property(GLOBAL PROPERTY lumora_skip_manifest OFF)

# Notes the folders that making `path` creates: it and each missing folder above it.
function(lumora_note_made _lumora_path)
  get_filename_component(_lumora_path "${_lumora_path}" ABSOLUTE)
  while(NOT EXISTS "${_lumora_path}" AND NOT IS_SYMLINK "${_lumora_path}")
    set_property(GLOBAL APPEND PROPERTY lumora_made_folders "${_lumora_path}")
    get_filename_component(_lumora_parent "${_lumora_path}" DIRECTORY)
    if(_lumora_parent STREQUAL _lumora_path)
      break()
    endif()
    set(_lumora_path "${_lumora_parent}")
  endwhile()
endfunction()

function(file _lumora_verb)
  if(_lumora_verb STREQUAL "INSTALL")
    # The generated rules name DESTINATION without DESTDIR, which file(INSTALL) adds itself.
    list(FIND ARGV DESTINATION _lumora_at)
    math(EXPR _lumora_at "${_lumora_at} + 1")
    list(GET ARGV ${_lumora_at} _lumora_destination)
    lumora_note_made("$ENV{DESTDIR}${_lumora_destination}")
  elseif(_lumora_verb STREQUAL "MAKE_DIRECTORY")
    foreach(_lumora_path IN LISTS ARGN)
      lumora_note_made("${_lumora_path}")
    endforeach()
  elseif(_lumora_verb STREQUAL "WRITE" AND ARGV1 MATCHES "/install_manifest[^/]*\\.txt$")
    get_property(_lumora_skip GLOBAL PROPERTY lumora_skip_manifest)
    if(_lumora_skip)
      return()
    endif()
  endif()
  # Passed on argument by argument: the generated rules give empty ones (RPATH ""), which
  # ${ARGV} would drop.
  set(_lumora_call "_file(")
  math(EXPR _lumora_last "${ARGC} - 1")
  foreach(_lumora_i RANGE 0 ${_lumora_last})
    string(APPEND _lumora_call " [==[${ARGV${_lumora_i}}]==]")
  endforeach()
  cmake_language(EVAL CODE "${_lumora_call})")
  # file(INSTALL) adds to the list of installed files in the scope it is called from.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
  # A verb with a result (RELATIVE_PATH, READ, STRINGS, GLOB ...) set it here: hand every
  # variable an argument names back to the caller, as the built-in would have set it there.
  foreach(_lumora_i RANGE 1 ${_lumora_last})
    set(_lumora_name "${ARGV${_lumora_i}}")
    if(_lumora_name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" AND DEFINED ${_lumora_name})
      set(${_lumora_name} "${${_lumora_name}}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()
