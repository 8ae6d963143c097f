# Every target shares one precompiled header of the libraries that nearly every file includes.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <string_view> <vector> <fmt/core.h> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp>)

function(kobbits_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# kobbits_library(<folder> <libraries it may use>...): all sources under the folder, but for a main.cpp.
function(kobbits_library folder)
    add_library(${folder} STATIC)
    kobbits_add_sources(${folder} ${folder})
    target_include_directories(${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${folder} PUBLIC ${ARGN})
endfunction()

# kobbits_program(<file name> <folder> <libraries>...): the folder's main.cpp.
function(kobbits_program name folder)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
        add_executable(${name}-program ${folder}/main.cpp)
        set_target_properties(${name}-program PROPERTIES OUTPUT_NAME ${name})
        target_link_libraries(${name}-program PRIVATE ${ARGN})
    endif()
endfunction()
