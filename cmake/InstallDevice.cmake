# The device files an application needs to run on a PC or in its tests: the staged tree's
# theme pictures, factory IME file, translations, sample menus and configuration, and its sample
# contact directory. They go under the data directory as one tree, to be used as PHONE_ROOT or
# copied for a private one (the package config names it BaseUI_DEVICE_DIR, pkg-config devicedir).
set(BASEUI_INSTALL_DEVICEDIR ${CMAKE_INSTALL_DATADIR}/BaseUI/device)
# Only the device directories: the staged tree shares its directory with CMake's own files.
# What a writer leaves beside a file (temporaries, locks, backups) is not part of the tree.
foreach(dir phone config)
  install(DIRECTORY ${BASEUI_SYSROOT}/${dir} DESTINATION ${BASEUI_INSTALL_DEVICEDIR}
    PATTERN "*.tmp*" EXCLUDE PATTERN "*.lock" EXCLUDE PATTERN "*.bak" EXCLUDE PATTERN "*-journal" EXCLUDE)
endforeach()
