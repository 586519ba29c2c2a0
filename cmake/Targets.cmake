# Sets <out> to every source file below a folder.
function(tollgard_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(TOLLGARD_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector>)

# One precompiled header of the standard library, shared by every layer and tool.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(tollgard_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(tollgard_precompiled PRIVATE ${TOLLGARD_COMMON_HEADERS})

# tollgard_layer(<name> [BELOW <target>...]): the static library tollgard_<name>, made of src/<name>/.
function(tollgard_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" BELOW)
    tollgard_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(tollgard_${name} STATIC ${PROJECT_BINARY_DIR}/Precompiled.cpp ${sources})
    target_include_directories(tollgard_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tollgard_${name} PUBLIC ${layer_BELOW})
    target_precompile_headers(tollgard_${name} REUSE_FROM tollgard_precompiled)
endfunction()

# tollgard_tool(<program> <library>...): a program made of the sources of the current folder.
function(tollgard_tool name)
    tollgard_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM tollgard_precompiled)
endfunction()
