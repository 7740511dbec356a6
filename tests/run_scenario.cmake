# Runs one scenario script headless with a fresh save folder and checks its
# exit status: 0, or 1 for *.fails.scn, or 2 for *.bad.scn.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(expected 0)
if(SCRIPT MATCHES "\\.fails\\.scn$")
  set(expected 1)
elseif(SCRIPT MATCHES "\\.bad\\.scn$")
  set(expected 2)
endif()
execute_process(COMMAND ${BUSLINE} --headless --script ${SCRIPT} --data-dir ${DATA} --log-level warn
                RESULT_VARIABLE status)
if(NOT status EQUAL expected)
  message(FATAL_ERROR "scenario ${SCRIPT} exited with ${status}, expected ${expected}")
endif()
