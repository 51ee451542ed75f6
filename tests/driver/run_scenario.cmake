# Runs the driver on a scenario and checks both its exit code and its output
# (ctest's own output matching would ignore the exit code):
#   cmake -DDRIVER=... -DSCENARIO=... -DEXPECT_EXIT=N -DEXPECT_OUTPUT=REGEX -P run_scenario.cmake
execute_process(COMMAND ${DRIVER} ${SCENARIO} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${rc}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "the driver exited with ${rc}, expected ${EXPECT_EXIT}")
endif()
if(NOT "${out}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the driver's output does not match: ${EXPECT_OUTPUT}")
endif()
