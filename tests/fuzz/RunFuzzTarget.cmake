# One fuzz test: every regression input once, whole (no length limit applies to inputs named one by
# one), then SECONDS of fuzzing from the seeds. What the fuzzer adds goes to WORK/corpus, in the build
# tree; an input that fails is kept in WORK as crash-*, leak-*, timeout-* or oom-*.
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB old ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-* ${WORK}/slow-unit-*)
if(old)
  file(REMOVE ${old})
endif()

file(GLOB regressions ${REGRESSIONS}/*)
if(regressions)
  execute_process(COMMAND ${PROGRAM} -timeout=20 ${regressions} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "A regression input of ${REGRESSIONS} fails again (above). Replay one with:\n"
                        "  ${PROGRAM} FILE")
  endif()
endif()

string(REPLACE "|" ";" seeds "${SEEDS}")
execute_process(
  COMMAND ${PROGRAM} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${seeds}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB found ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-* ${WORK}/slow-unit-*)
  message(FATAL_ERROR "The fuzzer found a failing input (above): ${found}\nReplay it with:\n"
                      "  ${PROGRAM} FILE")
endif()
