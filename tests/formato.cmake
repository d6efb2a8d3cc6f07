file(GLOB_RECURSE fuentes ${RAIZ}/src/*.cpp ${RAIZ}/src/*.h ${RAIZ}/tests/*.cpp ${RAIZ}/tests/*.h
     ${RAIZ}/tools/*.cpp ${RAIZ}/tools/*.h ${RAIZ}/bench/*.cpp ${RAIZ}/bench/*.h ${RAIZ}/fuzz/*.cpp
     ${RAIZ}/fuzz/*.h ${RAIZ}/cmake/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${fuentes} RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "Some sources do not follow .clang-format; run clang-format -i on them.")
endif()
