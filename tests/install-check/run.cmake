# Three parts, each a CTest test (the two checks run side by side on one installation):
#   PART=install  installs the build into a scratch prefix
#   PART=app      builds and runs an application against it with find_package(BaseUI), and one
#                 that calls only the library's entry points with CMake and with pkg-config (no
#                 LD_LIBRARY_PATH: the run paths find the libraries), starts the installed
#                 phone-sim, checks the pkg-config file (and that both package files ask for the
#                 Qt QT_MAJOR of the build) and the installed device tree
#   PART=example  (EXAMPLE=settings or directory) builds the example application against the prefix (the settings example also
#                 with pkg-config), runs their key-driven tests headless there and starts each
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DQT_MAJOR=5|6 -DWORK_DIR=... -DPART=... -P run.cmake
set(prefix ${WORK_DIR}/prefix)
if(PART STREQUAL "install")
  file(REMOVE_RECURSE ${WORK_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(rc)
    message(FATAL_ERROR "install failed: ${rc}")
  endif()
  message(STATUS "installed into ${prefix}")
  return()
endif()
if(NOT EXISTS ${prefix}/bin/phone-sim)
  message(FATAL_ERROR "nothing installed in ${prefix} (PART=install first)")
endif()

if(PART STREQUAL "app")
  file(REMOVE_RECURSE ${WORK_DIR}/app ${WORK_DIR}/root)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install-check -B ${WORK_DIR}/app -G Ninja
                          -DCMAKE_PREFIX_PATH=${prefix} RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "find_package(BaseUI) failed: ${rc}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/app RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "building against the installed library failed: ${rc}")
  endif()
  file(MAKE_DIRECTORY ${WORK_DIR}/root)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen PHONE_ROOT=${WORK_DIR}/root PHONE_LOG_LEVEL=0
                          ${WORK_DIR}/app/install-check RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "the installed library did not run: ${rc}")
  endif()
  # An application that calls only the library's entry points, from a prefix outside the system's
  # library path and with no LD_LIBRARY_PATH: the libraries' run paths find each other.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
                          PHONE_ROOT=${WORK_DIR}/root PHONE_LOG_LEVEL=0 ${WORK_DIR}/app/entry-points
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "an application of entry points alone did not start (CMake build): ${rc}\n${out}")
  endif()
  file(GLOB_RECURSE pc_files ${prefix}/*/baseui.pc)
  if(NOT pc_files)
    message(FATAL_ERROR "no pkg-config file installed")
  endif()
  list(GET pc_files 0 pc_file)
  get_filename_component(pc_dir ${pc_file} DIRECTORY)
  # The same program built with pkg-config's flags alone.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} pkg-config --cflags baseui
                  OUTPUT_VARIABLE pc_cflags OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} pkg-config --libs baseui
                  OUTPUT_VARIABLE pc_libs OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(pc_cflags UNIX_COMMAND "${pc_cflags}")
  separate_arguments(pc_libs UNIX_COMMAND "${pc_libs}")
  execute_process(COMMAND c++ -std=c++17 ${pc_cflags} ${SOURCE_DIR}/tests/install-check/entry-points.cpp
                          -o ${WORK_DIR}/app/entry-points-pc -Wl,--as-needed ${pc_libs}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "building with pkg-config's flags failed: ${rc}\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
                          PHONE_ROOT=${WORK_DIR}/root PHONE_LOG_LEVEL=0 ${WORK_DIR}/app/entry-points-pc
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "an application of entry points alone did not start (pkg-config build): ${rc}\n${out}")
  endif()
  # The installed phone-sim starts on the installed libraries alone.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
                          PHONE_ROOT=${WORK_DIR}/root ${prefix}/bin/phone-sim --gallery list
                  RESULT_VARIABLE rc OUTPUT_VARIABLE sim_out ERROR_VARIABLE sim_err)
  if(rc)
    message(FATAL_ERROR "the installed phone-sim did not start: ${rc} ${sim_err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} pkg-config --cflags baseui
                  OUTPUT_VARIABLE cflags RESULT_VARIABLE rc)
  string(REGEX MATCH "-I([^ ]*/include/BaseUI)" _ "${cflags}")
  if(rc OR NOT EXISTS "${CMAKE_MATCH_1}/BaseUI/modBaseUI.h")
    message(FATAL_ERROR "pkg-config does not point at the installed headers: ${cflags}")
  endif()
  # Both package files ask for the Qt the library was built with.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} pkg-config --print-requires baseui
                  OUTPUT_VARIABLE requires RESULT_VARIABLE rc)
  if(rc OR NOT requires MATCHES "^Qt${QT_MAJOR}Widgets ")
    message(FATAL_ERROR "pkg-config does not ask for Qt ${QT_MAJOR}: ${requires}")
  endif()
  file(GLOB_RECURSE config_file ${prefix}/*/BaseUIConfig.cmake)
  file(READ "${config_file}" config)
  if(NOT config MATCHES "find_dependency\\(Qt${QT_MAJOR} ")
    message(FATAL_ERROR "the CMake package does not ask for Qt ${QT_MAJOR}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} pkg-config --variable=devicedir baseui
                  OUTPUT_VARIABLE device_dir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  get_filename_component(device_dir "${device_dir}" ABSOLUTE)
  if(rc OR NOT device_dir STREQUAL "${prefix}/share/BaseUI/device")
    message(FATAL_ERROR "pkg-config does not point at the installed device tree: ${device_dir}")
  endif()

  # The device tree: what an application needs to run on a PC.
  foreach(f phone/resource/menu/menu_list.xml phone/factory/ime/ime.txt config/system.ini
            phone/resource/theme/WrenImage/common/general/submenu_bg.png)
    if(NOT EXISTS ${device_dir}/${f})
      message(FATAL_ERROR "not installed: ${device_dir}/${f}")
    endif()
  endforeach()
  file(GLOB translations ${device_dir}/phone/resource/lang/*)
  if(NOT translations)
    message(FATAL_ERROR "no translations installed under ${device_dir}/phone/resource/lang")
  endif()
  if(EXISTS ${BUILD_DIR}/sysroot/config/contacts/contacts.db AND NOT EXISTS ${device_dir}/config/contacts/contacts.db)
    message(FATAL_ERROR "the staged contact directory was not installed")
  endif()
  file(GLOB stray ${device_dir}/*.cmake ${device_dir}/*.stamp ${device_dir}/CMakeFiles)
  if(stray)
    message(FATAL_ERROR "build files installed with the device tree: ${stray}")
  endif()
elseif(PART STREQUAL "example")
  # Each example application, built on the installed package alone and run headless with key presses;
  # then the program itself starts on its copy of the installed tree and waits for keys (until killed).
  if(NOT EXAMPLE)
    set(EXAMPLE settings)
  endif()
  foreach(example ${EXAMPLE})
    file(REMOVE_RECURSE ${WORK_DIR}/example-${example})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/${example} -B ${WORK_DIR}/example-${example} -G Ninja
                            -DCMAKE_PREFIX_PATH=${prefix} RESULT_VARIABLE rc)
    if(rc)
      message(FATAL_ERROR "configuring the ${example} example against the installed package failed: ${rc}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/example-${example} RESULT_VARIABLE rc)
    if(rc)
      message(FATAL_ERROR "building the ${example} example against the installed package failed: ${rc}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PHONE_ROOT --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen PHONE_LOG_LEVEL=0
                            ${WORK_DIR}/example-${example}/tst_${example}_example
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(rc)
      message(FATAL_ERROR "the ${example} example failed on the installed package:\n${out}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PHONE_ROOT QT_QPA_PLATFORM=offscreen PHONE_LOG_LEVEL=0
                            ${WORK_DIR}/example-${example}/${example}-example
                    TIMEOUT 3 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc MATCHES "timeout")
      message(FATAL_ERROR "${example}-example did not start (${rc}):\n${out}")
    endif()
  endforeach()

  # The settings example built with pkg-config as its README shows, and its test run.
  if(NOT EXAMPLE STREQUAL "settings")
    message(STATUS "installed library works (${PART} ${EXAMPLE}): ${prefix}")
    return()
  endif()
  file(GLOB_RECURSE pc_files ${prefix}/*/baseui.pc)
  get_filename_component(pc_dir "${pc_files}" DIRECTORY)
  file(REMOVE_RECURSE ${WORK_DIR}/example-pc)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir}
                          sh ${SOURCE_DIR}/examples/settings/build-with-pkg-config.sh ${WORK_DIR}/example-pc
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "the pkg-config build of the example failed:\n${out}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PHONE_ROOT --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
                          PHONE_LOG_LEVEL=0 ${WORK_DIR}/example-pc/tst_settings_example
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "the example built with pkg-config failed on the installed package:\n${out}")
  endif()
else()
  message(FATAL_ERROR "PART is install, app or example, not '${PART}'")
endif()
message(STATUS "installed library works (${PART}): ${prefix}")
