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
    file(GLOB inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/schemac/*)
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

# schema/messages/corps_war.schema gives CorpsWar.
function(korvath_feature_name schema result)
  cmake_path(GET schema STEM stem)
  string(REPLACE "_" ";" words ${stem})
  set(name "")
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 initial)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    string(APPEND name ${initial}${rest})
  endforeach()
  set(${result} ${name} PARENT_SCOPE)
endfunction()

# Adds the code generated from schema/ to `target`.
function(korvath_compile_schemas target)
  set(net ${KORVATH_GENERATED_DIR}/korvath/net/Proto)
  set(config ${KORVATH_GENERATED_DIR}/korvath/config)
  set(generated ${net}/ProtoStructJit.h ${net}/ProtoJit.h ${net}/DispatchTable.cpp ${config}/Rows.h
                ${config}/ModuleList.cpp ${KORVATH_GENERATED_DIR}/testing/WireWalk.h)

  file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/schema/*/*.schema)
  foreach(schema IN LISTS schemas)
    korvath_feature_name(${schema} feature)
    if(schema MATCHES "^schema/records/")
      list(APPEND generated ${net}/ProtoStructJit/${feature}.cpp)
    elseif(schema MATCHES "^schema/messages/")
      list(APPEND generated ${net}/ProtoJit/${feature}.h ${net}/ProtoJit/${feature}.cpp)
    else()
      list(APPEND generated ${config}/rows/${feature}.h ${config}/rows/${feature}.cpp)
    endif()
  endforeach()
  # Two schema files that give one file are the schema compiler's to refuse, naming both; the build must reach it.
  list(REMOVE_DUPLICATES generated)
  list(TRANSFORM schemas PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE schema_paths)

  # The compiler leaves unchanged files untouched, so a stamp says when it last ran.
  korvath_find_schemac(schemac schemac_dependencies)
  set(stamp ${KORVATH_GENERATED_DIR}/stamp)
  add_custom_command(OUTPUT ${stamp}
    BYPRODUCTS ${generated}
    COMMAND ${schemac} ${KORVATH_GENERATED_DIR} ${schemas}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${schemac_dependencies} ${schema_paths}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Compiling the schemas"
    VERBATIM)
  add_custom_target(korvath_schemas DEPENDS ${stamp})
  add_dependencies(${target} korvath_schemas)
  target_sources(${target} PRIVATE ${generated})

  # For size, with any compiler. A message's codec is short and runs once a packet, and there are thousands of them;
  # the time goes into the records. A source of rows reads its tables' cells as they load; its code is 30% smaller so
  # with g++ 12 (docs/architecture.md).
  list(FILTER generated INCLUDE REGEX "/(ProtoJit|rows)/[^/]+\\.cpp$")
  set_source_files_properties(${generated} PROPERTIES COMPILE_OPTIONS $<$<CONFIG:Release,RelWithDebInfo>:-Os>)
endfunction()

if(KORVATH_BUILD_TESTS OR NOT (KORVATH_SCHEMAC OR CMAKE_CROSSCOMPILING))
  add_subdirectory(tools/schemac EXCLUDE_FROM_ALL)
endif()
