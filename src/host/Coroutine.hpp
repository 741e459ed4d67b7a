#pragma once

// The coroutine library under its standard names. The web build's C++ library (Emscripten 3.1.6's
// libc++) still has it only as <experimental/coroutine>, in std::experimental, which its compiler
// also looks in; nothing else in the standard library can stand in for it, so the names the
// routines use are brought into std here.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
} // namespace std
#endif
