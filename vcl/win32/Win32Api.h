// Includes <windows.h> for the Win32 backend, after the vcl headers whose names it would bend.
// Only files under vcl/win32 and the Windows tests include it; nothing else sees windows.h.
#pragma once

// windows.h defines RGB, GetRValue… and CreateWindow as macros; vcl declares functions of the
// same names, so the vcl headers come first and the macros are dropped after.
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/Platform.h"
#include "vcl/Printers.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef RGB
#undef GetRValue
#undef GetGValue
#undef GetBValue
#undef CreateWindow
