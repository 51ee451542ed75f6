# The driver's command line, case by case: what it is given, the exit code
# and the output (stdout and stderr) it must give, and what the output must
# not hold (a scenario step that ran).
#   cmake -DDRIVER=... -DSCENARIO=FILE -DWORK=DIR -P command_line.cmake
# SCENARIO prints "no load errors" as its first step.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "")
set(cases
  "--locale fr ${SCENARIO}" 2 "dovaro: no locale fr [(]en or ko[)]\nusage: dovaro"
  "--outt x ${SCENARIO}" 2 "dovaro: unknown option --outt\nusage: dovaro"
  "${SCENARIO} --out" 2 "dovaro: --out needs a value"
  "${SCENARIO} ${SCENARIO}" 2 "dovaro: one scenario, not "
  "--out ${WORK}/a-file ${SCENARIO}" 2 "dovaro: the output folder [^\n]*/a-file is a file"
  "--out ${WORK}/a-file/below ${SCENARIO}" 2 "dovaro: cannot make the output folder [^\n]*/a-file/below"
  "--out ${WORK}/made/below ${SCENARIO}" 0 "no load errors")
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET cases ${i} args)
  list(GET cases ${j} expected_rc)
  list(GET cases ${k} expected)
  separate_arguments(args UNIX_COMMAND "${args}")
  execute_process(COMMAND ${DRIVER} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${rc}" STREQUAL "${expected_rc}" OR NOT "${out}${err}" MATCHES "${expected}")
    message(FATAL_ERROR "dovaro ${args}: exit ${rc} (expected ${expected_rc}), output:\n${out}${err}\nexpected: ${expected}")
  endif()
  if(NOT expected_rc EQUAL 0 AND "${out}" MATCHES "no load errors")
    message(FATAL_ERROR "dovaro ${args} ran the scenario's steps:\n${out}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${WORK}/made/below)
  message(FATAL_ERROR "the output folder was not made")
endif()

# --help: every command of the table, the dialog's steps indented under
# "dialog" up to "end", the descriptions in one column.
execute_process(COMMAND ${DRIVER} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dovaro --help exited with ${rc}")
endif()
foreach(line "  clock DATE [[]TIME[]] +fixes" "  dialog PLUGIN RESOURCE +the next" "    pick WIDGET N +picks"
             "    check WIDGET on[|]off +ticks" "  end +ends" "  modeless PLUGIN RESOURCE +runs" "  menu ACTION"
             "  render png PREFIX [[]DPI[]]\n" "  calendar [[]FIELD=VALUE [.][.][.][]] +makes" "  page PLUGIN CREATOR +opens")
  if(NOT help MATCHES "\n${line}")
    message(FATAL_ERROR "dovaro --help lacks \"${line}\":\n${help}")
  endif()
endforeach()
string(REGEX MATCH "\n  clock DATE [[]TIME[]] +" clock_column "${help}")
string(REGEX MATCH "\n    pick WIDGET N +" pick_column "${help}")
string(LENGTH "${clock_column}" a)
string(LENGTH "${pick_column}" b)
if(NOT a EQUAL b OR a LESS 10)
  message(FATAL_ERROR "the descriptions of --help are not in one column:\n${help}")
endif()
message("the command line is checked before the first step; --help lists the commands")
