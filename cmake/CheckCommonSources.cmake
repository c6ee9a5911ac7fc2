# Run before the common library compiles (cmake -P): the sources that the last cmake run found to
# name no edition must still name none. One that came to ask for an edition since is named, with the
# file and line that ask, and the build stops: running cmake again moves it into every program's
# game library. Without this check the compiler would stop at the undefined edition macro without
# naming the source.
#   -DROOT=folder the includes are resolved from (the source folder)
#   -DSOURCES_FILE=file listing the common sources, one a line
#   -DSTAMP=file touched when every source passes, with STAMP.d beside it naming every file read
#    (optional)
include(${CMAKE_CURRENT_LIST_DIR}/NamesEdition.cmake)

set(kestrel_scan_root "${ROOT}")
file(STRINGS "${SOURCES_FILE}" sources)
set(asking "")
foreach(src IN LISTS sources)
  kestrel_names_edition("${src}" names)
  if(names)
    string(MAKE_C_IDENTIFIER "${src}" key)
    get_property(witness GLOBAL PROPERTY KESTREL_EDITION_WITNESS_${key})
    file(RELATIVE_PATH shown "${ROOT}" "${src}")
    string(REPLACE "${ROOT}/" "" witness "${witness}")
    string(FIND "${witness}" "${shown}:" at)
    if(at EQUAL 0)
      string(APPEND asking "  ${witness}\n")
    else()
      string(APPEND asking "  ${shown}, through ${witness}\n")
    endif()
  endif()
endforeach()
if(asking)
  message(FATAL_ERROR "These sources are compiled once for every program, but ask for an edition "
                      "(KESTREL_GAME or TOOLS_EDITION) since cmake last ran:\n${asking}"
                      "Run cmake again (cmake --preset NAME) to compile them once per program.")
endif()
if(STAMP)
  get_property(scanned GLOBAL PROPERTY KESTREL_SCANNED_FILES)
  string(REPLACE " " "\\ " scanned "${scanned}")
  string(REPLACE ";" " \\\n  " scanned "${scanned}")
  file(WRITE "${STAMP}.d" "${STAMP}: \\\n  ${scanned}\n")
  file(TOUCH "${STAMP}")
endif()
