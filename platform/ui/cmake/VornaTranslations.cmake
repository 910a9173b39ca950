# vorna_add_translations(TARGET NAME name TS file.ts...)
# Compiles the .ts files with lrelease and embeds the .qm files in the target
# under :/vorna/i18n/. Defines the global function vorna_translations_<name>(),
# which the library calls before it registers the catalogue with the language
# dispatcher (it pulls the resources in from a static library). Without
# lrelease the function still exists and the texts stay Portuguese.
include_guard(GLOBAL)

function(vorna_add_translations target)
  cmake_parse_arguments(T "" "NAME" "TS" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  file(MAKE_DIRECTORY ${out})

  if(NOT VORNA_LRELEASE)
    set(hints "")
    if(TARGET Qt6::qmake)
      get_target_property(qmake Qt6::qmake IMPORTED_LOCATION)
      if(qmake)
        get_filename_component(qtbin ${qmake} DIRECTORY)
        list(APPEND hints ${qtbin})
      endif()
    endif()
    find_program(VORNA_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${hints} /usr/lib/qt6/bin)
  endif()

  set(qm_files "")
  set(qrc_entries "")
  if(VORNA_LRELEASE)
    foreach(ts IN LISTS T_TS)
      get_filename_component(ts_abs ${ts} ABSOLUTE)
      get_filename_component(base ${ts} NAME_WE)
      set(qm ${out}/${base}.qm)
      add_custom_command(OUTPUT ${qm}
        COMMAND ${VORNA_LRELEASE} -silent ${ts_abs} -qm ${qm}
        DEPENDS ${ts_abs}
        COMMENT "lrelease ${base}"
        VERBATIM)
      list(APPEND qm_files ${qm})
      string(APPEND qrc_entries "    <file alias=\"${base}.qm\">${qm}</file>\n")
    endforeach()
  else()
    message(WARNING "lrelease not found: ${T_NAME} keeps only its Portuguese texts")
  endif()

  set(qrc ${out}/${T_NAME}.qrc)
  file(WRITE ${qrc}.in
    "<RCC>\n  <qresource prefix=\"/vorna/i18n\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)

  set(rcc_cpp ${out}/qrc_${T_NAME}.cpp)
  add_custom_command(OUTPUT ${rcc_cpp}
    COMMAND Qt6::rcc --name ${T_NAME} --output ${rcc_cpp} ${qrc}
    DEPENDS ${qrc} ${qm_files}
    COMMENT "rcc ${T_NAME}"
    VERBATIM)

  set(init_cpp ${out}/${T_NAME}_translations.cpp)
  file(WRITE ${init_cpp}.in
    "// Generated: pulls the embedded translations of ${T_NAME} into the program.\n"
    "int qInitResources_${T_NAME}();\n"
    "void vorna_translations_${T_NAME}() {\n"
    "    static const int done = qInitResources_${T_NAME}();\n"
    "    (void)done;\n"
    "}\n")
  configure_file(${init_cpp}.in ${init_cpp} COPYONLY)

  target_sources(${target} PRIVATE ${rcc_cpp} ${init_cpp})
endfunction()
