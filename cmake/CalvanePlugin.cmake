# calvane_plugin(NAME <Plugin> SOURCES <files...> [RESOURCES <dir>] [OUTPUT_DIR <dir>]
#                [DEFINITIONS <defs...>] [IDS <headers...>] [NO_FRENCH])
# Builds <Plugin>.so (no "lib" prefix) from its sources, the framework and the
# platform layer, with its resources from resources/<Plugin>/, and the French
# resource library <Plugin>FRA.so from resources/<Plugin>/fra/ when present.
# IDS names the ids headers (relative to the application file's folder) that
# the resource tables include: they then see those and the resource tables'
# types, nothing else of the plug-in or the platform layer.
function(calvane_plugin)
  cmake_parse_arguments(P "NO_FRENCH" "NAME;RESOURCES;OUTPUT_DIR" "SOURCES;DEFINITIONS;IDS" ${ARGN})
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
  # With IDS, the resources' include folder holds links to those headers
  # alone, laid out as in the source tree so that their own relative
  # includes resolve.
  set(res_ids_dir ${P_IDS_DIR})
  if(P_IDS)
    set(ids_root ${CMAKE_BINARY_DIR}/plugin_ids/${P_NAME})
    file(REMOVE_RECURSE ${ids_root})
    foreach(header ${P_IDS})
      get_filename_component(header_path "${header}" ABSOLUTE BASE_DIR ${P_IDS_DIR})
      if(NOT EXISTS ${header_path})
        message(FATAL_ERROR "${P_NAME}: no ids header ${header_path}")
      endif()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header_path})
      get_filename_component(link_dir ${ids_root}/${rel} DIRECTORY)
      file(MAKE_DIRECTORY ${link_dir})
      file(CREATE_LINK ${header_path} ${ids_root}/${rel} SYMBOLIC)
    endforeach()
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${P_IDS_DIR})
    set(res_ids_dir ${ids_root}/${rel})
  endif()
  # The resource tables: an object library of their own (<Plugin>_resources),
  # which the plug-in takes and a test may link.
  file(GLOB res_sources CONFIGURE_DEPENDS ${P_RESOURCES}/*.cpp)
  add_library(${P_NAME}_resources OBJECT ${res_sources})
  target_include_directories(${P_NAME}_resources PRIVATE ${P_RESOURCES} ${CMAKE_SOURCE_DIR}/resources ${res_ids_dir})
  target_compile_definitions(${P_NAME}_resources PRIVATE ${P_DEFINITIONS})
  target_link_libraries(${P_NAME}_resources PUBLIC calvane_resource_headers)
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
    target_include_directories(${P_NAME}FRA PRIVATE ${P_RESOURCES} ${CMAKE_SOURCE_DIR}/resources ${res_ids_dir})
    target_link_libraries(${P_NAME}FRA PRIVATE calvane_resource_headers)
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
#                       [SHARED <object libraries...>] [IDS <headers...>])
# A plug-in folder's own build: its logic (every source but the application
# file) as the object library <plugin>_logic that its tests link, and the
# plug-in library from the application file and that logic. AREA is the code
# that ends the plug-in's export names (target property CALVANE_AREA).
# SHARED names object libraries the logic builds on and the library takes
# (the engine configurations' common part). IDS names the headers that the
# resource tables see (default: the folder's one <p>_ids.h).
function(calvane_plugin_folder)
  cmake_parse_arguments(F "" "NAME;AREA;APP" "LOGIC;SHARED;IDS" ${ARGN})
  if(NOT F_NAME OR NOT F_AREA OR NOT F_APP OR NOT F_LOGIC)
    message(FATAL_ERROR "calvane_plugin_folder needs NAME, AREA, APP and LOGIC")
  endif()
  if(NOT F_IDS)
    file(GLOB F_IDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*_ids.h)
    list(LENGTH F_IDS ids_count)
    if(NOT ids_count EQUAL 1)
      message(FATAL_ERROR "${F_NAME}: the folder needs one <p>_ids.h (found: ${F_IDS})")
    endif()
  endif()
  string(TOLOWER ${F_NAME} lower)
  calvane_plugin_logic(${lower}_logic SOURCES ${F_LOGIC})
  set(shared_objects)
  foreach(lib ${F_SHARED})
    target_link_libraries(${lower}_logic PUBLIC ${lib})
    list(APPEND shared_objects $<TARGET_OBJECTS:${lib}>)
  endforeach()
  calvane_plugin(NAME ${F_NAME} SOURCES ${F_APP} ${shared_objects} $<TARGET_OBJECTS:${lower}_logic> IDS ${F_IDS})
  set_target_properties(${F_NAME} PROPERTIES CALVANE_AREA ${F_AREA})
endfunction()
