# The Windows build, cross-built with mingw-w64 against the static toolchain that
# scripts/windows makes. Included twice from the top CMakeLists: before the targets (how
# everything links) and after them (what makes the two programs Windows programs).

if(NOT LUMORA_WINDOWS_TARGETS)
  enable_language(RC)
  # Fully static: the programs need nothing but Windows' own DLLs beside them.
  add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
  # Static libraries need their own dependencies named too (Libs.private).
  set(PKG_CONFIG_ARGN --static)
  # The benchmarks measure the Linux build.
  set(LUMORA_BENCH OFF)
  # The tests run under Wine, in a Wine prefix of the build tree made on first use.
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${PROJECT_SOURCE_DIR}/tests/windows/wine-run --prefix=${CMAKE_BINARY_DIR}/wine)
  return()
endif()

# The saver is a .scr, as Windows' Screen Saver Settings looks for; both programs are window
# programs, with no console of their own.
set_target_properties(lumora PROPERTIES SUFFIX .scr WIN32_EXECUTABLE ON)
set_target_properties(lumorasetup PROPERTIES WIN32_EXECUTABLE ON)
# All three at the top of the build, beside the installer: the decoding helper is looked for
# beside the program that starts it. It stays a console program; Qt starts it with no window.
set_target_properties(lumora lumorasetup lumora-decoder
  PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The icon, made from the one the Linux desktop uses.
find_program(LUMORA_RSVG rsvg-convert REQUIRED)
find_program(LUMORA_ICOTOOL icotool REQUIRED)
set(ico ${CMAKE_BINARY_DIR}/packaging/lumora.ico)
set(pngs)
foreach(size 16 24 32 48 64 256)
  set(png ${CMAKE_BINARY_DIR}/packaging/lumora-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${LUMORA_RSVG} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/data/lumora.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/data/lumora.svg VERBATIM)
  list(APPEND pngs ${png})
endforeach()
# The largest is kept as PNG inside the icon, as Windows reads it.
list(POP_BACK pngs png256)
add_custom_command(OUTPUT ${ico} COMMAND ${LUMORA_ICOTOOL} -c -o ${ico} ${pngs} -r ${png256}
  DEPENDS ${pngs} ${png256} VERBATIM)
# The programs lie in other folders of the build, which see this folder's files through a target.
add_custom_target(lumora_icon DEPENDS ${ico})

# Version resources: file and product version, product name, a description, the icon. For a
# saver, string 1 is the name that Screen Saver Settings lists.
string(REPLACE "." "," LUMORA_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
function(lumora_windows_resources target file description product internal)
  set(LUMORA_FILE_NAME ${file})
  set(LUMORA_PRODUCT_NAME ${product})
  set(LUMORA_INTERNAL_NAME ${internal})
  set(LUMORA_DESCRIPTION ${description})
  set(LUMORA_ICON ${ico})
  set(rc ${CMAKE_BINARY_DIR}/packaging/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} lumora_icon)
endfunction()
lumora_windows_resources(lumora lumora.scr "Lumora picture slideshow screen saver" Lumora
  lumora.scr)
# The setup program names itself, as its own deliverable.
lumora_windows_resources(lumorasetup lumorasetup.exe "Setup files for LM screensavers"
  lumorasetup lumorasetup)
lumora_windows_resources(lumora-decoder lumora-decoder.exe "Lumora picture decoder" Lumora
  lumora-decoder.exe)

# The sample pictures the installer brings, and the starter lumora.ini that lists them where
# they are installed: its first three lines are the demo's, then the paths, then a caption a
# picture (its name), lines ending in CR LF.
file(GLOB samples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/samples/*.bmp
  ${PROJECT_SOURCE_DIR}/samples/*.gif ${PROJECT_SOURCE_DIR}/samples/*.jpg
  ${PROJECT_SOURCE_DIR}/samples/*.png ${PROJECT_SOURCE_DIR}/samples/*.webp
  ${PROJECT_SOURCE_DIR}/samples/*.tif ${PROJECT_SOURCE_DIR}/samples/*.heic)
list(SORT samples)
list(LENGTH samples IMAGE_COUNT)
file(STRINGS ${PROJECT_SOURCE_DIR}/samples/lumora.ini.in header)
set(files "!macro LumoraSampleFiles\n")
set(removal "!macro LumoraSampleRemoval\n")
set(lines "!macro LumoraStarterLines handle\n")
foreach(line IN LISTS header)
  string(CONFIGURE "${line}" line @ONLY)
  string(APPEND lines "  FileWrite \${handle} '${line}$\\r$\\n'\n")
endforeach()
set(captions)
foreach(sample IN LISTS samples)
  cmake_path(GET sample FILENAME name)
  cmake_path(GET sample STEM caption)
  string(APPEND files "  File \"/oname=${name}\" \"${sample}\"\n")
  string(APPEND removal "  Delete \"$INSTDIR\\samples\\${name}\"\n")
  string(APPEND lines "  FileWrite \${handle} '\"$INSTDIR\\samples\\${name}\"$\\r$\\n'\n")
  string(APPEND captions "  FileWrite \${handle} '${caption}$\\r$\\n'\n")
endforeach()
set(samples_nsh ${CMAKE_BINARY_DIR}/packaging/samples.nsh)
file(WRITE ${samples_nsh}.new
  "${files}!macroend\n${removal}!macroend\n${lines}${captions}!macroend\n")
file(COPY_FILE ${samples_nsh}.new ${samples_nsh} ONLY_IF_DIFFERENT)

# The help texts beside the programs, as the installer lays them out (so the build is a copy
# that runs where it lies): Windows' line ends for every text viewer, and the translations,
# which are UTF-8, open with its byte-order mark: an older Notepad reads a text without one in
# the ANSI code page.
file(GLOB help_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/lumorahlp*.txt)
string(ASCII 239 187 191 utf8_mark)
set(helps)
foreach(text IN LISTS help_texts)
  cmake_path(GET text FILENAME name)
  set(help ${CMAKE_BINARY_DIR}/${name})
  # file(READ) drops carriage returns: the mark goes on first, the line ends last.
  file(READ ${text} content)
  if(NOT name STREQUAL "lumorahlp.txt")
    string(PREPEND content "${utf8_mark}")
  endif()
  set(marked ${CMAKE_BINARY_DIR}/packaging/${name})
  file(WRITE ${marked}.new "${content}")
  file(COPY_FILE ${marked}.new ${marked} ONLY_IF_DIFFERENT)
  configure_file(${marked} ${help} @ONLY NEWLINE_STYLE CRLF)
  list(APPEND helps ${help})
endforeach()

# The installer, made by `cmake --build build-windows --target installer`.
find_program(LUMORA_MAKENSIS makensis)
if(LUMORA_MAKENSIS)
  set(installer ${CMAKE_BINARY_DIR}/lumora-${PROJECT_VERSION}-setup.exe)
  add_custom_command(OUTPUT ${installer}
    COMMAND ${LUMORA_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
            -DSAVER=$<TARGET_FILE:lumora> -DSETUP=$<TARGET_FILE:lumorasetup>
            -DDECODER=$<TARGET_FILE:lumora-decoder> -DICON=${ico} -DHELP=${CMAKE_BINARY_DIR}
            -DTRANSLATIONS=${CMAKE_BINARY_DIR}/translations -DSAMPLES=${samples_nsh}
            -DOUTFILE=${installer} ${PROJECT_SOURCE_DIR}/packaging/windows/lumora.nsi
    DEPENDS lumora lumorasetup lumora-decoder lumora_translations ${LUMORA_QM_FILES} ${ico}
            ${helps} ${samples_nsh} ${samples} ${PROJECT_SOURCE_DIR}/packaging/windows/lumora.nsi
    VERBATIM)
  add_custom_target(installer ALL DEPENDS ${installer})
endif()
