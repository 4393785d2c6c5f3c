# Installs the build into a scratch prefix, then builds and runs an application against it
# with find_package(BaseUI) and checks the pkg-config file.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P run.cmake
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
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
# The installed phone-sim starts on the installed libraries alone.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
                        PHONE_ROOT=${WORK_DIR}/root ${prefix}/bin/phone-sim --gallery list
                RESULT_VARIABLE rc OUTPUT_VARIABLE sim_out ERROR_VARIABLE sim_err)
if(rc)
  message(FATAL_ERROR "the installed phone-sim did not start: ${rc} ${sim_err}")
endif()
file(GLOB_RECURSE pc_files ${prefix}/*/baseui.pc)
if(NOT pc_files)
  message(FATAL_ERROR "no pkg-config file installed")
endif()
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir ${pc_file} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_dir} pkg-config --cflags baseui
                OUTPUT_VARIABLE cflags RESULT_VARIABLE rc)
string(REGEX MATCH "-I([^ ]*/include/BaseUI)" _ "${cflags}")
if(rc OR NOT EXISTS "${CMAKE_MATCH_1}/BaseUI/modBaseUI.h")
  message(FATAL_ERROR "pkg-config does not point at the installed headers: ${cflags}")
endif()
message(STATUS "installed library works: ${prefix}")
