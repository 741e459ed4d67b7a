# The game's analytics lines, in order: the start, two cleared rounds, the round that ran out twice
# (one end, with the continue between), the game's total on leaving; the new best is stored.
include("${CMAKE_CURRENT_LIST_DIR}/AnalyticsStory.cmake")
analytics_story(events "${WORKING_DIR}/data/analytics.jsonl" "\"PlayChallenge")
set(expected PlayChallengeStart PlayChallengeRoundEnd:false PlayChallengeRoundEnd:false
  PlayChallengeRoundEnd:true PlayChallengeEnd)
if(NOT events STREQUAL expected)
  message(FATAL_ERROR "analytics events: ${events}\nexpected: ${expected}")
endif()

file(READ "${WORKING_DIR}/data/prefs.json" progress)
string(JSON score GET "${progress}" Score)
if(score LESS 2)
  message(FATAL_ERROR "the stored best is ${score}, below one point for each of two cleared rounds")
endif()
