# calvane_plugin(NAME <Plugin> SOURCES <files...> [RESOURCES <dir>] [OUTPUT_DIR <dir>]
#                [DEFINITIONS <defs...>] [NO_FRENCH])
# Builds <Plugin>.so (no "lib" prefix) from its sources, the framework and the
# platform layer, with its resources from resources/<Plugin>/, and the French
# resource library <Plugin>FRA.so from resources/<Plugin>/fra/ when present.
function(calvane_plugin)
  cmake_parse_arguments(P "NO_FRENCH" "NAME;RESOURCES;OUTPUT_DIR" "SOURCES;DEFINITIONS" ${ARGN})
  if(NOT P_RESOURCES)
    set(P_RESOURCES ${CMAKE_SOURCE_DIR}/resources/${P_NAME})
  endif()
  if(NOT P_OUTPUT_DIR)
    set(P_OUTPUT_DIR ${CALVANE_PLUGIN_DIR})
  endif()
  # The resources include the plug-in's ids header from the folder of its
  # first source (the application file).
  list(GET P_SOURCES 0 first_source)
  get_filename_component(P_IDS_DIR ${first_source} DIRECTORY)
  get_filename_component(P_IDS_DIR "${P_IDS_DIR}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  # The resource tables: an object library of their own (<Plugin>_resources),
  # which the plug-in takes and a test may link.
  file(GLOB res_sources CONFIGURE_DEPENDS ${P_RESOURCES}/*.cpp)
  add_library(${P_NAME}_resources OBJECT ${res_sources})
  target_include_directories(${P_NAME}_resources PRIVATE ${P_RESOURCES} ${CMAKE_SOURCE_DIR}/resources ${P_IDS_DIR})
  target_compile_definitions(${P_NAME}_resources PRIVATE ${P_DEFINITIONS})
  target_link_libraries(${P_NAME}_resources PUBLIC calvane_platform_headers)
  add_library(${P_NAME} MODULE ${P_SOURCES} $<TARGET_OBJECTS:${P_NAME}_resources>)
  set_target_properties(${P_NAME} PROPERTIES PREFIX "" SUFFIX ".so"
                        LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
  target_include_directories(${P_NAME} PRIVATE ${P_RESOURCES} ${CMAKE_SOURCE_DIR}/resources ${P_IDS_DIR})
  target_compile_definitions(${P_NAME} PRIVATE ${P_DEFINITIONS})
  target_link_libraries(${P_NAME} PRIVATE calvane_framework calvane_platform)
  target_link_options(${P_NAME} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL
                      -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/plugin.map)
  set_target_properties(${P_NAME} PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/plugin.map)
  if(EXISTS ${P_RESOURCES}/fra AND NOT P_NO_FRENCH)
    file(GLOB fra_sources CONFIGURE_DEPENDS ${P_RESOURCES}/fra/*.cpp)
    add_library(${P_NAME}FRA MODULE ${fra_sources})
    set_target_properties(${P_NAME}FRA PROPERTIES PREFIX "" SUFFIX ".so"
                          LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIR})
    target_include_directories(${P_NAME}FRA PRIVATE ${P_RESOURCES} ${CMAKE_SOURCE_DIR}/resources ${P_IDS_DIR})
    target_link_libraries(${P_NAME}FRA PRIVATE calvane_platform_headers)
    add_dependencies(${P_NAME} ${P_NAME}FRA)
  endif()
endfunction()

# calvane_plugin_logic(<target> SOURCES <files...>)
# A plug-in's logic (everything but its application file with the exports)
# as an object library: the plug-in takes its objects into its library and
# its tests link it. The folder of the first source is its include folder.
function(calvane_plugin_logic target)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  add_library(${target} OBJECT ${L_SOURCES})
  list(GET L_SOURCES 0 first)
  get_filename_component(dir ${first} DIRECTORY)
  get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(${target} PUBLIC ${dir})
  target_link_libraries(${target} PUBLIC calvane_framework)
endfunction()

# calvane_plugin_folder(NAME <Plugin> AREA <code> APP <file> LOGIC <files...>
#                       [SHARED <object libraries...>])
# A plug-in folder's own build: its logic (every source but the application
# file) as the object library <plugin>_logic that its tests link, and the
# plug-in library from the application file and that logic. AREA is the code
# that ends the plug-in's export names (target property CALVANE_AREA).
# SHARED names object libraries the logic builds on and the library takes
# (the engine configurations' common part).
function(calvane_plugin_folder)
  cmake_parse_arguments(F "" "NAME;AREA;APP" "LOGIC;SHARED" ${ARGN})
  if(NOT F_NAME OR NOT F_AREA OR NOT F_APP OR NOT F_LOGIC)
    message(FATAL_ERROR "calvane_plugin_folder needs NAME, AREA, APP and LOGIC")
  endif()
  string(TOLOWER ${F_NAME} lower)
  calvane_plugin_logic(${lower}_logic SOURCES ${F_LOGIC})
  set(shared_objects)
  foreach(lib ${F_SHARED})
    target_link_libraries(${lower}_logic PUBLIC ${lib})
    list(APPEND shared_objects $<TARGET_OBJECTS:${lib}>)
  endforeach()
  calvane_plugin(NAME ${F_NAME} SOURCES ${F_APP} ${shared_objects} $<TARGET_OBJECTS:${lower}_logic>)
  set_target_properties(${F_NAME} PROPERTIES CALVANE_AREA ${F_AREA})
endfunction()
