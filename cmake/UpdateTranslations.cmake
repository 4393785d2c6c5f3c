# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DTS_FILES="a.ts;b.ts" -P UpdateTranslations.cmake
# Runs lupdate over the sources that show texts and over the menu files' texts (titles and entry
# names are translation keys, but lupdate reads no menu XML: they are written out as marked
# C++ for it first). LUPDATE_OPTIONS may add options (for example -no-obsolete).
foreach(var LUPDATE SOURCE_DIR WORK_DIR TS_FILES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()

file(GLOB menus ${SOURCE_DIR}/sysroot/root/phone/resource/menu/*.xml)
set(marked "// Written by UpdateTranslations.cmake for lupdate: the menu files' texts.\n")
foreach(menu ${menus})
  file(READ ${menu} xml)
  # A ';' would split CMake's lists: it stands in as "<SEMI>" (no attribute holds a raw '<').
  string(REPLACE ";" "<SEMI>" xml "${xml}")
  string(REGEX MATCHALL "(title|display)=\"[^\"]*\"" attributes "${xml}")
  get_filename_component(name ${menu} NAME)
  foreach(attribute ${attributes})
    string(REGEX REPLACE "^[a-z]+=\"(.*)\"$" "\\1" text "${attribute}")
    if(text STREQUAL "")
      continue()
    endif()
    # XML's escapes to the text itself, then C's.
    string(REPLACE "&lt<SEMI>" "<" text "${text}")
    string(REPLACE "&gt<SEMI>" ">" text "${text}")
    string(REPLACE "&quot<SEMI>" "\"" text "${text}")
    string(REPLACE "&apos<SEMI>" "'" text "${text}")
    string(REPLACE "&amp<SEMI>" "&" text "${text}")
    string(REPLACE "<SEMI>" ";" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(APPEND marked "QT_TRANSLATE_NOOP(\"BaseUI\", \"${text}\") // ${name}\n")
  endforeach()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/menu-texts.cpp "${marked}")

set(sources)
foreach(dir BaseUI UICommon TalkUI host sim)
  list(APPEND sources ${SOURCE_DIR}/${dir})
endforeach()
separate_arguments(extra UNIX_COMMAND "${LUPDATE_OPTIONS}")
execute_process(COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h ${extra}
    ${sources} ${WORK_DIR}/menu-texts.cpp -ts ${TS_FILES}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
