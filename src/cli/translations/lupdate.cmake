# Runs lupdate for both translations: the command line's texts (src/cli) into the Chinese
# one, the windows' words it shows (src/core) into the English one. Without line numbers,
# so a file changes only when a text does; texts gone from the sources are dropped.
# -DLUPDATE= -DSOURCE_DIR= -DCHINESE_TS= -DENGLISH_TS=
foreach(pair "cli;${CHINESE_TS};en;zh_CN" "core;${ENGLISH_TS};zh_CN;en")
  list(GET pair 0 folder)
  list(GET pair 1 ts)
  list(GET pair 2 from)
  list(GET pair 3 to)
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language ${from}
                          -target-language ${to} -extensions cpp,h ${SOURCE_DIR}/${folder} -ts ${ts}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}")
  endif()
endforeach()
