# Runs the driver on a scenario and checks both its exit code and its output
# (ctest's own output matching would ignore the exit code):
#   cmake -DDRIVER=... -DSCENARIO=... -DEXPECT_EXIT=N -DEXPECT_OUTPUT=REGEX -P run_scenario.cmake
# With -DFRESH_HOME=DIR the run starts from an empty home folder DIR. With
# -DPDF_FILE=FILE -DPDF_PAGE=N -DPDF_TEXT=REGEX page N of the PDF the run
# rendered (its text laid out as on the page) must match REGEX. With
# -DLOCALE=ko the driver runs in that locale; with -DREJECT_OUTPUT=REGEX the
# output must not match REGEX.
if(DEFINED FRESH_HOME)
  file(REMOVE_RECURSE ${FRESH_HOME})
  file(MAKE_DIRECTORY ${FRESH_HOME})
  set(ENV{DOVARO_HOME} ${FRESH_HOME})
endif()
if(DEFINED PDF_FILE)
  file(REMOVE ${PDF_FILE})
endif()
set(locale_args "")
if(DEFINED LOCALE)
  set(locale_args --locale ${LOCALE})
endif()
execute_process(COMMAND ${DRIVER} ${locale_args} ${SCENARIO} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${rc}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "the driver exited with ${rc}, expected ${EXPECT_EXIT}")
endif()
if(NOT "${out}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the driver's output does not match: ${EXPECT_OUTPUT}")
endif()
if(DEFINED REJECT_OUTPUT AND "${out}" MATCHES "${REJECT_OUTPUT}")
  message(FATAL_ERROR "the driver's output holds what it must not: ${REJECT_OUTPUT}")
endif()
if(DEFINED PDF_FILE)
  find_program(PDFTOTEXT pdftotext REQUIRED)
  execute_process(COMMAND ${PDFTOTEXT} -layout -f ${PDF_PAGE} -l ${PDF_PAGE} ${PDF_FILE} -
                  RESULT_VARIABLE pdf_rc OUTPUT_VARIABLE text ERROR_VARIABLE pdf_err)
  if(NOT pdf_rc EQUAL 0)
    message(FATAL_ERROR "no text from page ${PDF_PAGE} of ${PDF_FILE}: ${pdf_err}")
  endif()
  if(NOT "${text}" MATCHES "${PDF_TEXT}")
    message(FATAL_ERROR "page ${PDF_PAGE} of ${PDF_FILE} does not show ${PDF_TEXT}:\n${text}")
  endif()
endif()
