# Plays one driver script on a fresh data folder. A script may begin with lines
# "#! args: ..." (extra command-line arguments) and "#! runs: N" (play it N times on the same folder, as N starts of the program).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} header REGEX "^#! ")
set(extra_args)
set(runs 1)
foreach(line ${header})
  if(line MATCHES "^#! args: (.*)$")
    separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^#! runs: ([0-9]+)$")
    set(runs ${CMAKE_MATCH_1})
  endif()
endforeach()
foreach(run RANGE 1 ${runs})
  execute_process(COMMAND ${WENDREL} --headless --script ${SCRIPT} --data-dir ${WORK}/data --seed 7
      --artifacts ${WORK}/artifacts ${extra_args}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "script ${SCRIPT} failed on run ${run} with exit code ${rc}")
  endif()
endforeach()
