# dustvale_layer(<target> FOLDERS <folder>... [USES <library>...])
#
# A static library made of everything in some folders. A layer sees only its own headers and those
# of the layers it uses: its include folder holds links to its source folders and nothing else, so
# an include that crosses a boundary the wrong way does not compile.
function(dustvale_layer target)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    set(include_folder "${CMAKE_BINARY_DIR}/include/${target}")
    set(sources)
    foreach(folder IN LISTS LAYER_FOLDERS)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY "${include_folder}/${parent}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${include_folder}/${folder}" SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${target} STATIC ${sources})
    dustvale_group_by_folder(${target})
    target_include_directories(${target} PUBLIC "${include_folder}")
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
endfunction()

# The heavy headers that nearly every file includes, compiled once for each target.
function(dustvale_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
endfunction()

# In a unity build, which more than halves a clean one, each folder is compiled as one file. So the
# private names of the files in a folder must differ.
function(dustvale_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set_property(SOURCE "${source}" PROPERTY UNITY_GROUP "${group}")
    endforeach()
endfunction()
