// SPDX-License-Identifier: MIT
// require_own_cargf() on Windows, which has no dladdr. MinGW-w64's libmingwex has a cargf of its
// own, linked statically like this library's archives, so "in the program itself" proves
// nothing there: for a static link the program's own COFF symbol table must show that the
// bound cargf came from this library's source file (CARGF_TEST_SOURCE), and for the DLL the
// module that holds the bound address must be the DLL (CARGF_TEST_DLL_NAME).
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "own_cargf.hpp"

namespace {

#define CARGF_TESTS_STRING_(x) #x
#define CARGF_TESTS_STRING(x) CARGF_TESTS_STRING_(x)
#define CARGF_TESTS_WIDE_(s) L##s
#define CARGF_TESTS_WIDE(s) CARGF_TESTS_WIDE_(s)

[[noreturn]] void stop(const char *why) {
  std::printf("FAIL: %s; stopping before the first call\n", why);
  std::exit(1);
}

// A call of a DLL's function that the program did not declare dllimport goes through a stub
// of the import library, linked into the program: jmp *slot, the slot being the program's
// import address table entry, which the loader filled with the function's address.
const void *past_import_stub(const void *address) {
  const auto *code = static_cast<const unsigned char *>(address);
  if (code[0] != 0xff || code[1] != 0x25) return address;
  std::int32_t operand = 0;
  std::memcpy(&operand, code + 2, sizeof operand);
#if defined(__x86_64__)
  const unsigned char *slot = code + 6 + operand;  // relative to the next instruction
#else
  const auto *slot = reinterpret_cast<const unsigned char *>(
      static_cast<std::uintptr_t>(static_cast<std::uint32_t>(operand)));  // absolute
#endif
  const void *target = nullptr;
  std::memcpy(&target, slot, sizeof target);
  return target;
}

HMODULE module_of(const void *address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(address), &module))
    stop("GetModuleHandleExW cannot tell which module holds cargf");
  return module;
}

std::wstring file_of(HMODULE module) {
  std::wstring path(MAX_PATH, L'\0');
  const DWORD length = GetModuleFileNameW(module, path.data(), MAX_PATH);
  if (length == 0 || length == MAX_PATH) stop("GetModuleFileNameW cannot name a module");
  path.resize(length);
  return path;
}

#if CARGF_TEST_SHARED
void require_in_dll(const void *target) {
  const std::wstring path = file_of(module_of(target));
  const std::wstring base = path.substr(path.rfind(L'\\') + 1);
  if (_wcsicmp(base.c_str(), CARGF_TESTS_WIDE(CARGF_TEST_DLL_NAME)) != 0) {
    std::printf("FAIL: cargf is bound in %ls, not in %s; stopping before the first call\n",
                path.c_str(), CARGF_TEST_DLL_NAME);
    std::exit(1);
  }
}

#else
// The program's file as it lies on disk: the COFF symbol table is not loaded with the image.
std::vector<unsigned char> program_file() {
  const std::wstring path = file_of(nullptr);
  std::FILE *file = _wfopen(path.c_str(), L"rb");
  if (!file) stop("the program cannot open its own file");
  std::vector<unsigned char> bytes;
  unsigned char block[65536];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0)
    bytes.insert(bytes.end(), block, block + got);
  std::fclose(file);
  if (bytes.empty()) stop("the program cannot read its own file");
  return bytes;
}

// The symbol's name: in place if it fits in eight characters, else in the string table.
std::string symbol_name(const IMAGE_SYMBOL &symbol, std::string_view strings) {
  if (symbol.N.Name.Short != 0) {
    const auto *name = reinterpret_cast<const char *>(symbol.N.ShortName);
    return {name, strnlen(name, 8)};
  }
  if (symbol.N.Name.Long >= strings.size()) return {};
  return std::string(strings.substr(symbol.N.Name.Long).data());
}

// The source file that the program's symbol for the code at `rva` comes from, or empty: the
// .file record of its object, which opens the object's symbols in GCC's objects and closes
// them in LLVM's (the library and the tests are built by one compiler).
std::string source_of(const std::vector<unsigned char> &image, std::uintptr_t rva) {
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS nt{};
  if (image.size() < sizeof dos) return {};
  std::memcpy(&dos, image.data(), sizeof dos);
  const auto nt_at = static_cast<std::size_t>(dos.e_lfanew);
  if (nt_at + sizeof nt > image.size()) return {};
  std::memcpy(&nt, image.data() + nt_at, sizeof nt);
  // The section headers follow the signature, the file header and the optional header.
  const std::size_t sections_at =
      nt_at + sizeof nt.Signature + sizeof nt.FileHeader + nt.FileHeader.SizeOfOptionalHeader;
  const std::size_t section_count = nt.FileHeader.NumberOfSections;
  const std::size_t count = nt.FileHeader.NumberOfSymbols;
  const std::size_t table = nt.FileHeader.PointerToSymbolTable;
  if (sections_at + section_count * sizeof(IMAGE_SECTION_HEADER) > image.size()) return {};
  if (table == 0 || table + count * IMAGE_SIZEOF_SYMBOL > image.size()) return {};
  const std::string_view strings(
      reinterpret_cast<const char *>(image.data()) + table + count * IMAGE_SIZEOF_SYMBOL,
      image.size() - (table + count * IMAGE_SIZEOF_SYMBOL));
  // As the assembler names it: with the target's prefix for C names.
  const std::string wanted = CARGF_TESTS_STRING(__USER_LABEL_PREFIX__) "cargf";
  std::string file;
  bool found = false;
  for (std::size_t i = 0; i < count; i++) {
    IMAGE_SYMBOL symbol{};
    std::memcpy(&symbol, image.data() + table + i * IMAGE_SIZEOF_SYMBOL, IMAGE_SIZEOF_SYMBOL);
    if (symbol.StorageClass == IMAGE_SYM_CLASS_FILE) {
      // The name fills the auxiliary records that follow, padded with zeros.
      const std::size_t length = std::size_t{symbol.NumberOfAuxSymbols} * IMAGE_SIZEOF_SYMBOL;
      const std::size_t at = table + (i + 1) * IMAGE_SIZEOF_SYMBOL;
      if (at + length > image.size()) return {};
      const auto *name = reinterpret_cast<const char *>(image.data() + at);
      file.assign(name, strnlen(name, length));
      if (found) return file;
    } else if (symbol.StorageClass == IMAGE_SYM_CLASS_EXTERNAL && symbol.SectionNumber > 0 &&
               static_cast<std::size_t>(symbol.SectionNumber) <= section_count) {
      IMAGE_SECTION_HEADER section{};
      std::memcpy(&section,
                  image.data() + sections_at + (symbol.SectionNumber - 1) * sizeof section,
                  sizeof section);
      if (section.VirtualAddress + symbol.Value == rva && symbol_name(symbol, strings) == wanted) {
#ifdef __clang__
        found = true;
#else
        return file;
#endif
      }
    }
    i += symbol.NumberOfAuxSymbols;
  }
  return {};
}

void require_in_program(const void *target) {
  const HMODULE program = GetModuleHandleW(nullptr);
  if (module_of(target) != program) stop("cargf is bound outside the program, not to its archive");
  const std::string source =
      source_of(program_file(), reinterpret_cast<std::uintptr_t>(target) -
                                    reinterpret_cast<std::uintptr_t>(program));
  if (source.empty())
    stop("the program's symbol table has no cargf at the address its calls reach");
  if (source != CARGF_TEST_SOURCE) {
    std::printf("FAIL: cargf is linked from %s, not from %s; stopping before the first call\n",
                source.c_str(), CARGF_TEST_SOURCE);
    std::exit(1);
  }
}
#endif

}  // namespace

void require_own_cargf(const void *bound) {
  const void *target = past_import_stub(bound);
#if CARGF_TEST_SHARED
  require_in_dll(target);
#else
  require_in_program(target);
#endif
}
