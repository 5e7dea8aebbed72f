# Fails when a file under FOLDER includes a folder that is not in VISIBLE, or, outside the platform
# layer, a header of the operating system. Touches STAMP when all is well.

cmake_minimum_required(VERSION 3.25)

cmake_path(GET FOLDER FILENAME name)
file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "\"([^\"/]*)")
            # texts/ holds the generated names of messages, key bars and screens.
            if(NOT CMAKE_MATCH_1 IN_LIST VISIBLE AND NOT CMAKE_MATCH_1 STREQUAL "texts")
                message(SEND_ERROR "${file}: ${name} may include only ${VISIBLE}\n  ${line}")
                set(failed TRUE)
            endif()
        elseif(line MATCHES "<([^>]*\\.h|filesystem|fstream)>" AND NOT name STREQUAL "platform")
            message(SEND_ERROR "${file}: only platform may reach the operating system\n  ${line}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()

if(NOT failed)
    file(WRITE ${STAMP} "")
endif()
