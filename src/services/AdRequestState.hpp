#pragma once

// The steps an advertisement request goes through. The advertising layer names them but keeps no
// request's step in one: the holders' own fields say where a request is.
enum class AdRequestState { LOAD = 0, LOADED = 1, SHOW = 2, OPENED = 3, CLOSED = 4, DESTROY = 5 };
