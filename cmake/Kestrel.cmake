# Game sources are compiled once per program, each time with that program's definitions.
# Folders register their sources here; editions/ builds one object library per program from them.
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
# that program's game code.
set_property(GLOBAL PROPERTY KESTREL_SPINE_SOURCES "")

function(kestrel_add_spine_sources)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs "${src}" ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY KESTREL_SPINE_SOURCES "${abs}")
  endforeach()
endfunction()

# kestrel_game_library(NAME DEFINITIONS defs... SOURCES extra...)
function(kestrel_game_library name)
  cmake_parse_arguments(ARG "" "" "DEFINITIONS;SOURCES" ${ARGN})
  get_property(game_sources GLOBAL PROPERTY KESTREL_GAME_SOURCES)
  add_library(${name} OBJECT ${game_sources} ${ARG_SOURCES})
  target_compile_definitions(${name} PUBLIC ${ARG_DEFINITIONS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC kengine)
endfunction()

# kestrel_spine_library(NAME GAME game-library): the spine over one program's game library, with the
# same definitions (they come with the game library).
function(kestrel_spine_library name)
  cmake_parse_arguments(ARG "" "GAME" "" ${ARGN})
  get_property(spine_sources GLOBAL PROPERTY KESTREL_SPINE_SOURCES)
  add_library(${name} OBJECT ${spine_sources})
  target_link_libraries(${name} PUBLIC ${ARG_GAME})
endfunction()
