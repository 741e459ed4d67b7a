#pragma once

// The two kinds of sound, each with its own volume. The values index `SoundManager::isVolumeAarry` and
// are the numbers the audio catalogue stores.
enum class AudioType { BGM = 0, FX = 1 };
