#pragma once

// The advertisement kinds: each selects one list of the advertising catalogue and one test unit.
enum class AdmobAdType { BANNER = 0, INTERSTITIAL = 1, INTERSTITIAL_VIDEO = 2, REWARD = 3 };
