#pragma once

namespace host {

// The keys the game reads. `Escape` is the phone's back key.
enum class KeyCode { Escape, Return, Space, Backquote, F1, Other };

} // namespace host
