# How every target of the project is compiled, and the rule "one static library per folder".

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
# Table rows name only the fields in which they differ from the default.
add_compile_options(-Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)

set(VEXO_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=; empty for none")
if(VEXO_SANITIZERS)
    add_compile_options(-fsanitize=${VEXO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VEXO_SANITIZERS})
endif()

# moc reads only headers, so it need not wait for the libraries below.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# The sources in and below the current folder, without a program's main.cpp.
function(vexo_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# vexo_add_library(<name> <libraries>...): the current folder as a static library.
function(vexo_add_library name)
    vexo_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
