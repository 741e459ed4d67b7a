# The game's analytics lines, in order: the start, five cleared rounds, the round that ran out twice
# (one end, with the continue between), the game's total on leaving; the new best is stored.
file(STRINGS "${WORKING_DIR}/data/analytics.jsonl" lines REGEX "\"PlayChallenge")
set(events "")
foreach(line IN LISTS lines)
  string(JSON event GET "${line}" event)
  if(event STREQUAL "PlayChallengeRoundEnd")
    string(JSON failure GET "${line}" params 3 2)
    string(APPEND event ":${failure}")
  endif()
  if(NOT event STREQUAL "PlayChallengeRoundStart")
    list(APPEND events "${event}")
  endif()
endforeach()
set(expected PlayChallengeStart
  PlayChallengeRoundEnd:false PlayChallengeRoundEnd:false PlayChallengeRoundEnd:false
  PlayChallengeRoundEnd:false PlayChallengeRoundEnd:false PlayChallengeRoundEnd:true PlayChallengeEnd)
if(NOT events STREQUAL expected)
  message(FATAL_ERROR "analytics events: ${events}\nexpected: ${expected}")
endif()

file(READ "${WORKING_DIR}/data/prefs.json" progress)
string(JSON score GET "${progress}" Score)
if(score LESS 5)
  message(FATAL_ERROR "the stored best is ${score}, below one point for each of five cleared rounds")
endif()
