# Game sources are compiled once per program, each time with that program's definitions, unless they
# name no edition (see kestrel_common_library). Folders register their sources here; editions/ builds
# the libraries from them.
set_property(GLOBAL PROPERTY KESTREL_GAME_SOURCES "")

function(kestrel_add_game_sources)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs "${src}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY KESTREL_GAME_SOURCES "${abs}")
  endforeach()
endfunction()

# Sources that only the tools edition carries (its rare-weapon dialog); editions/ adds them to that
# edition's game library alone.
set_property(GLOBAL PROPERTY KESTREL_TOOLS_EDITION_SOURCES "")

function(kestrel_add_tools_edition_sources)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs "${src}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY KESTREL_TOOLS_EDITION_SOURCES "${abs}")
  endforeach()
endfunction()

# The program's spine registers its sources the same way; it is compiled once per program above
# that program's game code (what names no edition goes into the common library).
set_property(GLOBAL PROPERTY KESTREL_SPINE_SOURCES "")

function(kestrel_add_spine_sources)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs "${src}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY KESTREL_SPINE_SOURCES "${abs}")
  endforeach()
endfunction()

# Names an edition: see kestrel_names_edition. What names none compiles alike for every program.
include(${CMAKE_CURRENT_LIST_DIR}/NamesEdition.cmake)
set(kestrel_scan_root ${PROJECT_SOURCE_DIR})

# kestrel_split_by_edition(COMMON EDITION sources...): the sources that name no edition, and the rest.
function(kestrel_split_by_edition common_out edition_out)
  set(common "")
  set(edition "")
  foreach(src IN LISTS ARGN)
    kestrel_names_edition("${src}" names)
    if(names)
      list(APPEND edition "${src}")
    else()
      list(APPEND common "${src}")
    endif()
  endforeach()
  set(${common_out} ${common} PARENT_SCOPE)
  set(${edition_out} ${edition} PARENT_SCOPE)
endfunction()

# kestrel_common_library(NAME): the game and spine sources that name no edition, compiled once into
# an object library that every program's game library hands on to what links it. A source that comes
# to ask for an edition after the split was made fails to build: re-running cmake moves it. Before
# the library compiles, the scan runs again over its sources (whenever one of the files it read has
# changed) and names such a source; behind that, the sources are compiled with both edition macros
# standing for names that are defined nowhere.
function(kestrel_common_library name)
  get_property(game_sources GLOBAL PROPERTY KESTREL_GAME_SOURCES)
  get_property(spine_sources GLOBAL PROPERTY KESTREL_SPINE_SOURCES)
  kestrel_split_by_edition(common_game edition_game ${game_sources})
  kestrel_split_by_edition(common_spine edition_spine ${spine_sources})
  set_property(GLOBAL PROPERTY KESTREL_GAME_EDITION_SOURCES ${edition_game})
  set_property(GLOBAL PROPERTY KESTREL_SPINE_EDITION_SOURCES ${edition_spine})
  set_property(GLOBAL PROPERTY KESTREL_COMMON_LIBRARY ${name})
  add_library(${name} OBJECT ${common_game} ${common_spine})
  set(list_file ${CMAKE_BINARY_DIR}/${name}_sources.txt)
  string(REPLACE ";" "\n" listed "${common_game};${common_spine}")
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listed}\n" @ONLY)
  set(stamp ${CMAKE_BINARY_DIR}/${name}_sources.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSOURCES_FILE=${list_file}
                             -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckCommonSources.cmake
                     DEPENDS ${list_file} ${PROJECT_SOURCE_DIR}/cmake/CheckCommonSources.cmake
                             ${PROJECT_SOURCE_DIR}/cmake/NamesEdition.cmake
                     DEPFILE ${stamp}.d
                     COMMENT "Checking that the sources compiled once still name no edition" VERBATIM)
  add_custom_target(${name}_check DEPENDS ${stamp})
  add_dependencies(${name} ${name}_check)
  target_compile_definitions(${name} PRIVATE KESTREL_GAME=KESTREL_GAME_asked_in_edition_free_code_rerun_cmake
                                             TOOLS_EDITION=TOOLS_EDITION_asked_in_edition_free_code_rerun_cmake)
  target_compile_options(${name} PRIVATE -Werror=undef)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC kengine)
endfunction()

# kestrel_game_library(NAME DEFINITIONS defs... SOURCES extra...): the game sources that name an
# edition, compiled with that program's definitions, and the common objects with them.
function(kestrel_game_library name)
  cmake_parse_arguments(ARG "" "" "DEFINITIONS;SOURCES" ${ARGN})
  get_property(game_sources GLOBAL PROPERTY KESTREL_GAME_EDITION_SOURCES)
  get_property(common GLOBAL PROPERTY KESTREL_COMMON_LIBRARY)
  add_library(${name} OBJECT ${game_sources} ${ARG_SOURCES})
  target_compile_definitions(${name} PUBLIC ${ARG_DEFINITIONS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC kengine INTERFACE $<TARGET_OBJECTS:${common}>)
endfunction()

# kestrel_spine_library(NAME GAME game-library): the spine sources that name an edition, over one
# program's game library, with the same definitions (they come with the game library).
function(kestrel_spine_library name)
  cmake_parse_arguments(ARG "" "GAME" "" ${ARGN})
  get_property(spine_sources GLOBAL PROPERTY KESTREL_SPINE_EDITION_SOURCES)
  add_library(${name} OBJECT ${spine_sources})
  target_link_libraries(${name} PUBLIC ${ARG_GAME})
endfunction()
