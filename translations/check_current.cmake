# Fails when the English baseline misses a text of the sources or keeps one
# they no longer have: lupdate run on a copy must leave the copy unchanged.
#   cmake -DLUPDATE=<lupdate> -DBASELINE=<.ts> -DCOPY=<scratch .ts> -DARGS=<lupdate arguments> -P check_current.cmake
file(COPY_FILE "${BASELINE}" "${COPY}")
execute_process(COMMAND "${LUPDATE}" ${ARGS} -ts "${COPY}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${BASELINE}" "${COPY}" RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u "${BASELINE}" "${COPY}")
  message(FATAL_ERROR
    "translations/quorvex_en.ts is out of date: run `cmake --build build --target update_translations`")
endif()
