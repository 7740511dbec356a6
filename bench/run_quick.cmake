# Runs one benchmark program in its quick mode and checks that it ended well
# and printed its headline figures: at least one line "NAME VALUE" with a
# finite number. Called by CTest as
#   cmake -DPROGRAM=path -P run_quick.cmake
set(ENV{BUSLINE_BENCH_QUICK} 1)
set(ENV{SDL_VIDEODRIVER} offscreen)
execute_process(COMMAND ${PROGRAM} --benchmark_min_time=0.001
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}:\n${err}")
endif()
string(REGEX MATCHALL "(^|\n)[a-z0-9][a-z0-9-]* -?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?(\n|$)" figures "${out}")
list(LENGTH figures count)
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} printed no headline figure (a line \"NAME VALUE\"):\n${err}")
endif()
string(REGEX MATCH "(^|\n)[a-z0-9][a-z0-9-]* -?(nan|inf)" broken "${out}")
if(broken)
  message(FATAL_ERROR "${PROGRAM} printed a figure that is not a number:${broken}")
endif()
