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

# The fuzzer's own random choices come from one seed, said first: PUSTOSH_FUZZ_SEED=N replays them (from
# the same corpus folder; 0 would let the fuzzer pick one it does not say up front).
if("$ENV{PUSTOSH_FUZZ_SEED}" MATCHES "^[0-9]+$")
  math(EXPR fuzzSeed "$ENV{PUSTOSH_FUZZ_SEED}")
else()
  string(RANDOM LENGTH 9 ALPHABET 0123456789 fuzzSeed)
  math(EXPR fuzzSeed "${fuzzSeed} + 1")
endif()
message("fuzz seed ${fuzzSeed} (PUSTOSH_FUZZ_SEED=${fuzzSeed} replays it)")

string(REPLACE "|" ";" seeds "${SEEDS}")
execute_process(
  COMMAND ${PROGRAM} -seed=${fuzzSeed} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${seeds}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(GLOB found ${WORK}/crash-* ${WORK}/leak-* ${WORK}/timeout-* ${WORK}/oom-* ${WORK}/slow-unit-*)
  message(FATAL_ERROR "The fuzzer found a failing input (above): ${found} (fuzz seed ${fuzzSeed})\n"
                      "Replay it with:\n  ${PROGRAM} FILE")
endif()
