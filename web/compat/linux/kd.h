// The console ioctls of the speaker, which emscripten's C library has no
// header for; there is no console, so these requests always fail there and
// the speaker rings the terminal's bell instead.
#pragma once

#define KDGKBTYPE 0x4B33
#define KDMKTONE 0x4B30
