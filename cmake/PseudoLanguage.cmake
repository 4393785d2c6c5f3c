# cmake -DTS_FILES="a.ts;b.ts" -DOUT=Pseudo.ts -P PseudoLanguage.cmake
# A pseudo-language for layout checks: every English source text of the catalogues, 40% longer
# (letters with accents appended), so that a screen shows where a longer language would be cut.
# Texts without a word (patterns such as "%1:") are left out: they show as written.
# Made in the build tree only; it is never staged into the device tree nor installed.
set(sources)
foreach(ts ${TS_FILES})
  file(READ ${ts} content)
  # A ";" would split CMake's lists ("&amp;"): kept as a marker until the file is written.
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  string(REGEX MATCHALL "<source>[^<]*</source>" found "${content}")
  list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)
set(pad Â é Ï õ ü Å ç Ñ)
set(out "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\" sourcelanguage=\"en\">\n<context>\n    <name>BaseUI</name>\n")
foreach(src ${sources})
  string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" text "${src}")
  # Entities count as one letter.
  string(REGEX REPLACE "&[a-z]+@SEMICOLON@" "x" plain "${text}")
  # Only words grow: a pattern of places and signs ("%1:", "%1 d %2") takes its words' lengths
  # from what fills it, and is kept as it is.
  string(REGEX REPLACE "%[0-9]|[^A-Za-z]" "" letters "${plain}")
  string(LENGTH "${letters}" n)
  if(n EQUAL 0)
    continue()
  endif()
  string(LENGTH "${plain}" n)
  math(EXPR extra "(${n} * 4 + 9) / 10")
  set(tail "")
  set(i 0)
  while(i LESS extra)
    math(EXPR k "${i} % 8")
    list(GET pad ${k} letter)
    string(APPEND tail "${letter}")
    math(EXPR i "${i} + 1")
  endwhile()
  string(APPEND out "    <message>\n        <source>${text}</source>\n        <translation>${text}${tail}</translation>\n    </message>\n")
endforeach()
string(APPEND out "</context>\n</TS>\n")
string(REPLACE "@SEMICOLON@" ";" out "${out}")
file(WRITE ${OUT} "${out}")
