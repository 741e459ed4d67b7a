#pragma once

namespace host {

// The two groups whose loudness the player sets apart: music and everything else.
enum class AudioBus { Effects, Music };

} // namespace host
