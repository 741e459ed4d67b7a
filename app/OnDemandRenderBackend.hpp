#pragma once

#include "host/RenderBackend.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace app {

// Draws only the frames somebody looks at: a headless run spends nearly all its time drawing, and
// nobody watches it but its screenshots. In the render phase it asks `wanted` whether this frame may
// be shot, and draws it with the real backend only then; everything else (logic, routines, tweens,
// layout, hit tests) runs as it would with every frame drawn. `wanted` should say yes for the
// LEAD_FRAMES frames before a shot, not only the last one, so that what the renderer builds over a few
// frames (resampled copies of a picture, made once a size stays two frames and a few million pixels a
// frame) is there as it would be in a run drawing every frame, and the shot comes out the same.
//
// Lifecycle: owned by the application like any backend; `drawing` lives as long as it does.
class OnDemandRenderBackend final : public host::RenderBackend {
public:
    static constexpr int LEAD_FRAMES = 8;
    using Wanted = std::function<bool()>;

    OnDemandRenderBackend(std::unique_ptr<host::RenderBackend> drawing, Wanted wanted);

    void Render(const host::Application& application) override;
    // Draws the scene as it stands unless this frame was drawn: for a shot nobody foresaw (the exit
    // screenshot of a failed run, a quit the game asked for), drawn LEAD_FRAMES times over so that the
    // renderer's caches settle as they would have.
    void DrawIfStale(const host::Application& application);
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

private:
    void Draw(const host::Application& application);

    std::unique_ptr<host::RenderBackend> _drawing;
    Wanted _wanted;
    // The frame count of the last frame drawn; none before the first.
    std::uint64_t _drawnFrame = 0;
    bool _drawnAny = false;
    std::uint64_t _framesDrawn = 0;
};

} // namespace app
