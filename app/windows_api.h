// <windows.h> for the Windows branches of the system edge, without its min
// and max macros and its rarely used parts. Nothing on other systems.
#pragma once

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
