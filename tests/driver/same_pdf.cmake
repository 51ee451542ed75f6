# Runs the driver twice on a scenario that fixes the clock and renders
# unsaved.pdf and saved.pdf into its output folder: each PDF must be the same
# bytes in both runs, carry the clock as its creation date, and be titled by
# the document's name (unsaved) or its file's name without ".json" (saved).
#   cmake -DDRIVER=... -DSCENARIO=... -DWORK=DIR -P same_pdf.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${DRIVER} --out ${WORK}/${run} ${SCENARIO} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (${rc}):\n${out}${err}")
  endif()
endforeach()
find_program(PDFINFO pdfinfo REQUIRED)
foreach(pdf unsaved saved)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/1/${pdf}.pdf ${WORK}/2/${pdf}.pdf RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${pdf}.pdf differs between two runs of the same scenario")
  endif()
  execute_process(COMMAND ${PDFINFO} -isodates ${WORK}/1/${pdf}.pdf OUTPUT_VARIABLE info)
  if(NOT info MATCHES "CreationDate: +2026-12-27T09:00:00")
    message(FATAL_ERROR "${pdf}.pdf does not carry the scenario's clock:\n${info}")
  endif()
  set(title_unsaved "Card")
  set(title_saved "saved-card")
  if(NOT info MATCHES "Title: +${title_${pdf}}\n")
    message(FATAL_ERROR "${pdf}.pdf is not titled ${title_${pdf}}:\n${info}")
  endif()
endforeach()
message("both runs made the same PDFs, dated and titled")
