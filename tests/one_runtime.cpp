// SPDX-License-Identifier: MIT
// A program and the DLL share one C runtime, so that the errno that the DLL's atan2f writes is
// the program's own: where the DLL imports atan2f (the UCRT), the module that the loader bound
// that import to gives this program's errno (its _errno); a DLL of the UCRT loaded by a program
// of msvcrt.dll, or linked with msvcrt.dll's atan2f, would give another. Where the DLL imports
// nothing (msvcrt: MinGW-w64's atan2f is linked into it, and names no errno), no runtime of its
// own can write one. (The status test compares the errno that cargf and atan2f leave.)
#include <windows.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bit_calls.h"
#include "check.hpp"
#include "own_cargf.hpp"

namespace {

// The address that the loader bound the DLL's import of `function` to, read from the DLL's own
// import table in memory, or null where the DLL does not import it.
const void *bound_import(HMODULE dll, const char *function) {
  const auto *base = reinterpret_cast<const unsigned char *>(dll);
  const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
  const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) return nullptr;
  for (const auto *descriptor =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + directory.VirtualAddress);
       descriptor->Name != 0; descriptor++) {
    // The names in OriginalFirstThunk's table; the bound addresses, row for row, in FirstThunk's.
    const auto *names =
        reinterpret_cast<const IMAGE_THUNK_DATA *>(base + descriptor->OriginalFirstThunk);
    const auto *bound = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + descriptor->FirstThunk);
    for (; names->u1.AddressOfData != 0; names++, bound++) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto *by_name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char *>(by_name->Name), function) == 0)
        // (The slot holds the address itself, as a word as wide as a pointer.)
        return std::bit_cast<const void *>(bound->u1.Function);
    }
  }
  return nullptr;
}

// The file name of `module`, without its folder, or "?".
const char *module_name(HMODULE module) {
  static char name[MAX_PATH];
  const DWORD length = GetModuleFileNameA(module, name, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return "?";
  const char *last = std::strrchr(name, '\\');
  return last ? last + 1 : name;
}

}  // namespace

int main() {
  require_own_cargf(called_cargf_address());
  const HMODULE dll = GetModuleHandleA(CARGF_TEST_DLL_NAME);
  check(dll != nullptr, "%s is not loaded in a program linked with it", CARGF_TEST_DLL_NAME);
  if (dll == nullptr) return check_summary();

  const void *atan2f_bound = bound_import(dll, "atan2f");
  if (atan2f_bound == nullptr) {
    std::printf(
        "note: %s imports no atan2f: its atan2f is linked into it, and no C runtime "
        "of its own can write an errno\n",
        CARGF_TEST_DLL_NAME);
  } else {
    HMODULE runtime = nullptr;
    check(GetModuleHandleExA(
              GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
              static_cast<LPCSTR>(atan2f_bound), &runtime) != 0,
          "no module holds the atan2f that %s's import is bound to", CARGF_TEST_DLL_NAME);
    std::printf("note: %s takes atan2f from %s\n", CARGF_TEST_DLL_NAME, module_name(runtime));
    using errno_function = int *(__cdecl *)();
    // (Through void (*)(), the one function type that GCC lets a cast make any other.)
    const auto runtime_errno =
        runtime ? reinterpret_cast<errno_function>(
                      reinterpret_cast<void (*)()>(GetProcAddress(runtime, "_errno")))
                : nullptr;
    check(runtime_errno != nullptr, "%s, which gives %s its atan2f, exports no _errno",
          module_name(runtime), CARGF_TEST_DLL_NAME);
    if (runtime_errno != nullptr)
      check(runtime_errno() == &errno,
            "the errno of %s, which gives %s its atan2f, is not this program's",
            module_name(runtime), CARGF_TEST_DLL_NAME);
  }

  return check_summary();
}
