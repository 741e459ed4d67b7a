/*
 * Both ways to draw end in Draw, which records the frame count that DrawIfStale compares to skip a
 * frame already drawn.
 */
#include "OnDemandRenderBackend.hpp"

#include "host/Time.hpp"

namespace app {

OnDemandRenderBackend::OnDemandRenderBackend(std::unique_ptr<host::RenderBackend> drawing, Wanted wanted)
    : _drawing(std::move(drawing)), _wanted(std::move(wanted)) {}

void OnDemandRenderBackend::Render(const host::Application& application) {
    if (_wanted()) {
        Draw(application);
    }
}

void OnDemandRenderBackend::DrawIfStale(const host::Application& application) {
    // Without the flag, frame count 0 would match the initial _drawnFrame and pass for drawn.
    if (_drawnAny && _drawnFrame == host::Time::frameCount()) {
        return;
    }
    // One call adds 8 to _framesDrawn.
    for (int draw = 0; draw < LEAD_FRAMES; ++draw) {
        Draw(application);
    }
}

void OnDemandRenderBackend::Draw(const host::Application& application) {
    _drawing->Render(application);
    _drawnFrame = host::Time::frameCount();
    _drawnAny = true;
    ++_framesDrawn;
}

} // namespace app
