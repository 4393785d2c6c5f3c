# The factory IME text, UTF-16 with byte-order mark and CR LF, made from its UTF-8 source.
set(IME_FACTORY_FILE ${BASEUI_SYSROOT}/phone/factory/ime/ime.txt)
add_custom_command(OUTPUT ${IME_FACTORY_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BASEUI_SYSROOT}/phone/factory/ime
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:ime-gen> ${CMAKE_CURRENT_SOURCE_DIR}/ime-source/ime.utf8.txt ${IME_FACTORY_FILE}
  DEPENDS ime-gen ${CMAKE_CURRENT_SOURCE_DIR}/ime-source/ime.utf8.txt VERBATIM)
list(APPEND SYSROOT_OUTPUTS ${IME_FACTORY_FILE})
