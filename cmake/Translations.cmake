# Translations: the Qt Linguist catalogues sysroot/lang/<Language>.ts (English source texts as
# keys, one context "BaseUI") are compiled by lrelease into the staged tree's
# "/phone/resource/lang/<Language>.qm", which the host's language object loads and the device
# tree's installation takes along. The target update-translations runs lupdate over the sources.
find_package(Qt${QT_VERSION_MAJOR} REQUIRED COMPONENTS LinguistTools)
set(BASEUI_LRELEASE $<TARGET_FILE:Qt${QT_VERSION_MAJOR}::lrelease>)
set(BASEUI_LUPDATE $<TARGET_FILE:Qt${QT_VERSION_MAJOR}::lupdate>)

file(GLOB BASEUI_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sysroot/lang/*.ts)
set(BASEUI_QM_FILES)
foreach(ts ${BASEUI_TS_FILES})
  get_filename_component(language ${ts} NAME_WE)
  set(qm ${BASEUI_SYSROOT}/phone/resource/lang/${language}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BASEUI_SYSROOT}/phone/resource/lang
    COMMAND ${BASEUI_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND BASEUI_QM_FILES ${qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${BASEUI_QM_FILES})
add_dependencies(sysroot translations)

# The pseudo-language of the layout check (texts 40% longer), beside the build, never staged.
set(BASEUI_PSEUDO_QM ${PROJECT_BINARY_DIR}/pseudo-lang/Pseudo.qm)
add_custom_command(OUTPUT ${BASEUI_PSEUDO_QM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/pseudo-lang
  COMMAND ${CMAKE_COMMAND} "-DTS_FILES=${BASEUI_TS_FILES}" -DOUT=${PROJECT_BINARY_DIR}/pseudo-lang/Pseudo.ts
    -P ${PROJECT_SOURCE_DIR}/cmake/PseudoLanguage.cmake
  COMMAND ${BASEUI_LRELEASE} -silent ${PROJECT_BINARY_DIR}/pseudo-lang/Pseudo.ts -qm ${BASEUI_PSEUDO_QM}
  DEPENDS ${BASEUI_TS_FILES} ${PROJECT_SOURCE_DIR}/cmake/PseudoLanguage.cmake VERBATIM)
add_custom_target(pseudo-language ALL DEPENDS ${BASEUI_PSEUDO_QM})

# lupdate over the library's, the host's and phone-sim's sources and the menu files' texts into
# every catalogue: new texts come in unfinished, texts no longer found are kept as vanished.
set(BASEUI_LUPDATE_OPTIONS "" CACHE STRING "More lupdate options for update-translations (for example -no-obsolete)")
add_custom_target(update-translations
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${BASEUI_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
    -DWORK_DIR=${PROJECT_BINARY_DIR}/lupdate "-DTS_FILES=${BASEUI_TS_FILES}"
    "-DLUPDATE_OPTIONS=${BASEUI_LUPDATE_OPTIONS}"
    -P ${PROJECT_SOURCE_DIR}/cmake/UpdateTranslations.cmake
  COMMENT "lupdate: the texts of the sources and menus into sysroot/lang/*.ts" VERBATIM)
