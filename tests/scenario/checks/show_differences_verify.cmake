# The missed rings' rose shows on both boards in the review and was not there on the popup before;
# the analytics lines are those of a game over and a retry, with the review's one event between.
include("${CMAKE_CURRENT_LIST_DIR}/ColourGainCheck.cmake")
colour_gain_check(shots/game_over.png shots/review.png 255 79 134 40 100 "the missed rings do not show on both boards")

include("${CMAKE_CURRENT_LIST_DIR}/AnalyticsStory.cmake")
analytics_story(events "${WORKING_DIR}/data/analytics.jsonl" "\"(PlayTheme|click_show_differences)")
set(expected PlayThemeStart PlayThemeRoundEnd:true click_show_differences PlayThemeEnd PlayThemeStart)
if(NOT events STREQUAL expected)
  message(FATAL_ERROR "analytics events: ${events}\nexpected: ${expected}")
endif()
