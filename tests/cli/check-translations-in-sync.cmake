# Runs lupdate, as `ninja lumora_cli_lupdate` does, over copies of the translations and
# fails when a copy changed: the sources mark a message the translations lack, or the
# translations keep one the sources dropped.
# -DLUPDATE= -DSOURCE_DIR= -DTRANSLATIONS= -DWORK_DIR=
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(names lumora-cli_zh_CN.ts lumora-cli_en.ts)
foreach(name IN LISTS names)
  file(COPY_FILE ${TRANSLATIONS}/${name} ${WORK_DIR}/${name})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DSOURCE_DIR=${SOURCE_DIR}
                        -DCHINESE_TS=${WORK_DIR}/lumora-cli_zh_CN.ts -DENGLISH_TS=${WORK_DIR}/lumora-cli_en.ts
                        -P ${TRANSLATIONS}/lupdate.cmake
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
foreach(name IN LISTS names)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TRANSLATIONS}/${name} ${WORK_DIR}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "src/cli/translations/${name} is behind the sources: run `ninja lumora_cli_lupdate` and "
                        "translate what it marks unfinished")
  endif()
endforeach()
