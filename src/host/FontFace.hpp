#pragma once

namespace host {

// The two faces of the interface: a plain face for running text and a rounded display face for
// titles, splash messages and numbers. Which font files they are is the renderer's business.
enum class FontFace { PLAIN, DISPLAY };

} // namespace host
