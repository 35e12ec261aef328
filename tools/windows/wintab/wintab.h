/* The Wintab interface for Qt's tablet support, from Wine's own declarations (libwine-dev), which use two
 * macros of Wine's that mingw-w64 does not have, and without the API macro that Qt's tablet code expects. */
#pragma once
#include <windows.h>

#ifndef WINELIB_NAME_AW
#ifdef UNICODE
#define WINELIB_NAME_AW(name) name##W
#else
#define WINELIB_NAME_AW(name) name##A
#endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
#define API WINAPI
#endif

#include <wine/windows/wintab.h>
