# lettrova_layer(<folder> [ON <lower folder>...])
#
# Makes src/<folder> a static library of that name, and every src/<folder>/main/<name>.cpp a
# program build/bin/<name> linked with it. The folder's includes are checked on every build.

add_custom_target(programs)
define_property(TARGET PROPERTY LETTROVA_VISIBLE_FOLDERS)

function(lettrova_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ON")
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})

    set(visible ${folder})
    foreach(lower IN LISTS layer_ON)
        get_target_property(inherited ${lower} LETTROVA_VISIBLE_FOLDERS)
        list(APPEND visible ${inherited})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
    set(checked ${PROJECT_BINARY_DIR}/layers/${folder}.checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${root} "-DVISIBLE=${visible}" -DSTAMP=${checked}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMENT "Checking the includes of ${folder}"
        VERBATIM)

    list(FILTER files EXCLUDE REGEX "^${root}/main/")
    add_library(${folder} STATIC ${files} ${checked})
    set_target_properties(${folder} PROPERTIES
        LINKER_LANGUAGE CXX
        LETTROVA_VISIBLE_FOLDERS "${visible}"
        ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    target_include_directories(${folder} PUBLIC
        ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${folder} PUBLIC ${layer_ON})
    set_property(GLOBAL APPEND PROPERTY LETTROVA_LAYERS ${folder})

    file(GLOB mains CONFIGURE_DEPENDS ${root}/main/*.cpp)
    foreach(main IN LISTS mains)
        cmake_path(GET main STEM program)
        add_executable(${program} ${main})
        target_link_libraries(${program} PRIVATE ${folder})
        set_target_properties(${program} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
        # Only the launcher is a command. It finds the suite's programs at libexec/lettrova beside
        # its own bin, so both places are fixed here, whatever GNUInstallDirs would choose.
        if(program STREQUAL "lettrova")
            install(TARGETS ${program} DESTINATION bin)
        else()
            install(TARGETS ${program} DESTINATION libexec/lettrova)
        endif()
        add_dependencies(programs ${program})
    endforeach()
endfunction()
