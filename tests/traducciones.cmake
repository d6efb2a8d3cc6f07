# Every text of the sources is in each translation file, translated: lupdate run over the
# sources into a copy of the file finds nothing new, and lrelease finds nothing unfinished.
file(GLOB_RECURSE fuentes ${RAIZ}/src/*.cpp ${RAIZ}/src/*.h ${RAIZ}/tools/generar_vistas/*.cpp
     ${RAIZ}/tools/generar_vistas/*.h ${RAIZ}/translations/*.cpp)
file(GLOB ficheros ${RAIZ}/translations/*.ts)
foreach(fichero IN LISTS ficheros)
    get_filename_component(nombre ${fichero} NAME)
    set(copia ${CMAKE_CURRENT_BINARY_DIR}/comprobacion_${nombre})
    file(COPY_FILE ${fichero} ${copia})
    # The source language's file holds its plurals alone.
    set(solo)
    if(nombre STREQUAL "kaldovia_es.ts")
        set(solo -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language es
                            ${solo} -I ${RAIZ}/src -I ${RAIZ}/tools ${fuentes} -ts ${copia}
                    RESULT_VARIABLE resultado)
    execute_process(COMMAND ${LRELEASE} ${copia} -qm ${copia}.qm
                    OUTPUT_VARIABLE informe RESULT_VARIABLE resultado2)
    if(NOT resultado EQUAL 0 OR NOT resultado2 EQUAL 0 OR NOT informe MATCHES " 0 unfinished"
       OR informe MATCHES "untranslated")
        message(FATAL_ERROR "${nombre}: texts missing or untranslated: ${informe}")
    endif()
    message(STATUS "${nombre}: ${informe}")
endforeach()
