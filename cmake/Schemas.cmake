# Runs the schema compiler as a step of the build.

set(KORVATH_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

# Sets `command` to a schema compiler that runs on the host, and `dependencies` to what makes it.
function(korvath_find_schemac command dependencies)
  if(KORVATH_SCHEMAC)
    set(${command} ${KORVATH_SCHEMAC} PARENT_SCOPE)
    set(${dependencies} ${KORVATH_SCHEMAC} PARENT_SCOPE)
  elseif(CMAKE_CROSSCOMPILING)
    # A build of its own, kept clear of the variables through which a cross toolchain may have been chosen.
    set(folder ${PROJECT_BINARY_DIR}/host-schemac)
    set(program ${folder}/bin/schemac${CMAKE_HOST_EXECUTABLE_SUFFIX})
    set(host_cmake ${CMAKE_COMMAND} -E env --unset=CXX --unset=CXXFLAGS --unset=LDFLAGS --unset=SDKROOT
                   --unset=CMAKE_TOOLCHAIN_FILE --unset=MAKEFLAGS ${CMAKE_COMMAND})
    file(GLOB inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/schemac/*
                                       ${PROJECT_SOURCE_DIR}/src/korvath/config/Utf8.*)
    add_custom_command(OUTPUT ${program}
      COMMAND ${host_cmake} -S ${PROJECT_SOURCE_DIR}/tools/schemac -B ${folder} -G ${CMAKE_GENERATOR}
              -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DCMAKE_BUILD_TYPE=Release
              -DCMAKE_RUNTIME_OUTPUT_DIRECTORY_RELEASE=${folder}/bin
      COMMAND ${host_cmake} --build ${folder} --config Release --parallel
      COMMAND ${CMAKE_COMMAND} -E touch_nocreate ${program}
      DEPENDS ${inputs}
      COMMENT "Building the schema compiler for the host"
      VERBATIM)
    set(${command} ${program} PARENT_SCOPE)
    set(${dependencies} ${program} PARENT_SCOPE)
  else()
    set(${command} $<TARGET_FILE:schemac> PARENT_SCOPE)
    set(${dependencies} schemac PARENT_SCOPE)
  endif()
endfunction()

# schema/messages/corps_war.schema gives CorpsWar. A name that the schema compiler refuses, such as _mail, still
# gives one, so that its error shows.
function(korvath_feature_name schema result)
  cmake_path(GET schema STEM stem)
  string(REPLACE "_" ";" words ${stem})
  set(name "")
  foreach(word IN LISTS words)
    if(word STREQUAL "")
      continue()
    endif()
    string(SUBSTRING ${word} 0 1 initial)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    string(APPEND name ${initial}${rest})
  endforeach()
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Writes each further argument on a line of the file at `path`, leaving the file untouched where it holds them
# already, so that what depends on it is not made again.
function(korvath_write_lines path)
  string(JOIN "\n" text ${ARGN})
  set(written "")
  if(EXISTS ${path})
    file(READ ${path} written)
  endif()
  if(NOT written STREQUAL "${text}\n")
    file(WRITE ${path} "${text}\n")
  endif()
endfunction()

# Adds the code generated from schema/ to `target`, and sets KORVATH_GENERATED_HEADERS to the headers among it.
function(korvath_compile_schemas target)
  set(net ${KORVATH_GENERATED_DIR}/korvath/net/Proto)
  set(config ${KORVATH_GENERATED_DIR}/korvath/config)
  set(generated ${net}/ProtoStructJit.h ${net}/ProtoJit.h ${net}/DispatchTable.cpp ${config}/Rows.h
                ${config}/ModuleList.cpp ${KORVATH_GENERATED_DIR}/testing/WireWalk.h)

  # Every schema file, in any folder, so that the schema compiler refuses one that lies where the build would not
  # look for it.
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/schema/*.schema)
  # A name that starts with a dot is an editor's or a tool's, such as the link that Emacs makes beside a file that is
  # being edited, and names no file of ours.
  list(FILTER schemas EXCLUDE REGEX "(^|/)[.][^/]*$")
  foreach(schema IN LISTS schemas)
    # The schema compiler judges a file by the name of its folder alone, which a folder deeper down may share.
    if(NOT schema MATCHES "^schema/([^/]+/)?[^/]+$")
      message(SEND_ERROR "${schema}: a schema file must lie directly in schema/messages, schema/records or "
                         "schema/tables, by what it declares")
    endif()
    korvath_feature_name(${schema} feature)
    cmake_path(GET schema PARENT_PATH folder)
    cmake_path(GET folder FILENAME folder)
    if(folder STREQUAL "records")
      list(APPEND generated ${net}/ProtoStructJit/${feature}.cpp)
    elseif(folder STREQUAL "messages")
      list(APPEND generated ${net}/ProtoJit/${feature}.h ${net}/ProtoJit/${feature}.cpp)
    elseif(folder STREQUAL "tables")
      list(APPEND generated ${config}/rows/${feature}.h ${config}/rows/${feature}.cpp)
    endif()
  endforeach()
  # Two schema files that give one file are the schema compiler's to refuse, naming both; the build must reach it.
  list(REMOVE_DUPLICATES generated)
  list(TRANSFORM schemas PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE schema_paths)

  # The compiler reads the paths of the schemas from a file, one a line, so that a failed step prints a short command.
  set(schema_list ${KORVATH_GENERATED_DIR}/schemas.txt)
  korvath_write_lines(${schema_list} ${schemas})
  set(generated_list ${KORVATH_GENERATED_DIR}/generated.txt)
  korvath_write_lines(${generated_list} ${generated})

  # The compiler leaves unchanged files untouched, so a stamp says when it last ran. Ninja's report of a failed step
  # names all its outputs, here hundreds of paths before the errors, so the step that may fail owns its stamp alone,
  # and a second step owns the generated files.
  korvath_find_schemac(schemac schemac_dependencies)
  set(stamp ${KORVATH_GENERATED_DIR}/stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${schemac} ${KORVATH_GENERATED_DIR} @${schema_list}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${schemac_dependencies} ${schema_list} ${schema_paths}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Compiling the schemas"
    VERBATIM)
  set(generated_stamp ${KORVATH_GENERATED_DIR}/generated-stamp)
  add_custom_command(OUTPUT ${generated_stamp}
    BYPRODUCTS ${generated}
    COMMAND ${CMAKE_COMMAND} -DSCHEMAC=${schemac} -DOUTPUT=${KORVATH_GENERATED_DIR} -DSCHEMAS=${schema_list}
            -DGENERATED=${generated_list} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GenerateMissing.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${generated_stamp}
    DEPENDS ${stamp}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the generated files"
    VERBATIM)
  add_custom_target(korvath_schemas DEPENDS ${generated_stamp})
  add_dependencies(${target} korvath_schemas)
  target_sources(${target} PRIVATE ${generated})
  # The library's headers alone, judged by their place under the generated folder, whatever the folders above it
  # are named: testing/ holds what only the tests include.
  set(headers "")
  foreach(file IN LISTS generated)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${KORVATH_GENERATED_DIR} OUTPUT_VARIABLE relative)
    if(relative MATCHES "^korvath/.*[.]h$")
      list(APPEND headers ${file})
    endif()
  endforeach()
  set(KORVATH_GENERATED_HEADERS ${headers} PARENT_SCOPE)

  # For size, with any compiler. A message's codec is short and runs once a packet, and there are thousands of them;
  # the time goes into the records. A source of rows reads its tables' cells as they load; its code is 30% smaller so
  # with g++ 12 (docs/architecture.md).
  list(FILTER generated INCLUDE REGEX "/(ProtoJit|rows)/[^/]+\\.cpp$")
  set_source_files_properties(${generated} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release,RelWithDebInfo>:-Os>)
endfunction()

if(KORVATH_BUILD_TESTS OR NOT (KORVATH_SCHEMAC OR CMAKE_CROSSCOMPILING))
  add_subdirectory(tools/schemac EXCLUDE_FROM_ALL)
endif()
