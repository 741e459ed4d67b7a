# Both boards ring the found difference: the ring's green shows in both halves of the shot after the
# tap and was not there before it.
include("${CMAKE_CURRENT_LIST_DIR}/ColourGainCheck.cmake")
colour_gain_check(shots/before.png shots/found.png 64 255 115 40 200 "the found ring does not show on both boards")
