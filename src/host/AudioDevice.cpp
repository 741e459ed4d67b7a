/*
 * Keeps the bus volumes in range and works out how loud a source sounds.
 */
#include "host/AudioDevice.hpp"

#include "host/AudioSource.hpp"

#include <algorithm>
#include <cmath>

namespace host {

void AudioDevice::SetBusVolume(AudioBus bus, float volume) {
    // std::clamp would let a NaN through, so it becomes full volume instead.
    _busVolumes[static_cast<std::size_t>(bus)] = std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
    BusVolumeChanged();
}

float AudioDevice::OutputVolume(const AudioSource& source) const {
    return source.mute() ? 0.0f : std::clamp(source.volume(), 0.0f, 1.0f) * busVolume(source.bus());
}

} // namespace host
