#pragma once

#include "host/RenderBackend.hpp"

#include <cstdint>

namespace host {

// Draws nothing; counts frames so that tests can see the render phase ran.
class NullRenderBackend final : public RenderBackend {
public:
    void Render(const Application&) override { ++_frames; }
    std::uint64_t frames() const { return _frames; }

private:
    std::uint64_t _frames = 0;
};

} // namespace host
