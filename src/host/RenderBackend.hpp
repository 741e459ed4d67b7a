#pragma once

namespace host {

class Application;

// Draws a frame (the SDL renderer; nothing when headless).
//
// Contract: `Render` runs once per frame in the render phase, after the tweens moved and before the
// end-of-frame routines. It walks `Canvas::ActiveCanvases()` bottom first and each canvas subtree in
// tree order, drawing the active graphics with their world corners, effective colour, fill and sprite.
// It must only read the scene: no creating, destroying or starting routines.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const Application& application) = 0;
};

} // namespace host
