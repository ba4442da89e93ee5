// SPDX-License-Identifier: MIT
//
// The DLL's entry point, which Windows calls as it loads and unloads the DLL, in each thread.
// cargf keeps no state, and atan2f needs no start-up of the C runtime: there is nothing to do,
// so the C runtime's start files, with the imports of kernel32 and msvcrt that they bring,
// are left out, and the loader is told that all is well.
#include <windows.h>

extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE, DWORD, LPVOID) noexcept { return TRUE; }
