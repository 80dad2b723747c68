# Runs the schema compiler again where one of the files that it generates is missing, as after removing it by hand:
# the step of the build that owns them would otherwise find it missing before and after, and go on without it.
# cmake -DSCHEMAC=... -DOUTPUT=folder -DSCHEMAS=list-file -DGENERATED=list-file -P GenerateMissing.cmake

file(STRINGS ${GENERATED} files)
foreach(file IN LISTS files)
  if(NOT EXISTS ${file})
    execute_process(COMMAND ${SCHEMAC} ${OUTPUT} @${SCHEMAS} COMMAND_ERROR_IS_FATAL ANY)
    break()
  endif()
endforeach()
