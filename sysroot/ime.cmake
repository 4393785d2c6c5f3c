# The factory IME text, UTF-16 with byte-order mark and CR LF, made from its UTF-8 source.
set(IME_FACTORY_FILE ${BASEUI_SYSROOT}/phone/factory/ime/ime.txt)
add_custom_command(OUTPUT ${IME_FACTORY_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BASEUI_SYSROOT}/phone/factory/ime
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:ime-gen> ${CMAKE_CURRENT_SOURCE_DIR}/ime-source/ime.utf8.txt ${IME_FACTORY_FILE}
  # The phone copies the factory file to /config only when it has none: drop a staged copy made
  # from an older factory file, or a rebuilt tree keeps typing with the old tables.
  COMMAND ${CMAKE_COMMAND} -E rm -f ${BASEUI_SYSROOT}/config/ime/ime.txt
  DEPENDS ime-gen ${CMAKE_CURRENT_SOURCE_DIR}/ime-source/ime.utf8.txt VERBATIM)
list(APPEND SYSROOT_OUTPUTS ${IME_FACTORY_FILE})
