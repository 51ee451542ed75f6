# Makes the main job twice, each in a fresh home folder: once through the
# builder (FACADE_SCENARIO) and once as a user makes it through the calendar
# panel and the wizard (PANEL_SCENARIO); the saved documents must be the same
# bytes and so must every rendered page.
#   cmake -DDRIVER=... -DFACADE_SCENARIO=... -DPANEL_SCENARIO=... -DWORK=DIR -P compare_routes.cmake
file(REMOVE_RECURSE ${WORK})
foreach(route facade panel)
  string(TOUPPER ${route} ROUTE)
  file(MAKE_DIRECTORY ${WORK}/${route}-home)
  set(ENV{DOVARO_HOME} ${WORK}/${route}-home)
  execute_process(COMMAND ${DRIVER} --out ${WORK}/${route} ${${ROUTE}_SCENARIO}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${route} route failed (${rc}):\n${out}${err}")
  endif()
endforeach()
set(files calendar-2027.json)
foreach(page 01 02 03 04 05 06 07 08 09 10 11 12)
  list(APPEND files calendar-2027-${page}.png)
endforeach()
foreach(f ${files})
  if(NOT EXISTS ${WORK}/panel/${f})
    message(FATAL_ERROR "the panel route made no ${f}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/facade/${f} ${WORK}/panel/${f} RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${f} differs between the builder's route and the panel's")
  endif()
endforeach()
message("the panel route made the same document and the same 12 pages")
