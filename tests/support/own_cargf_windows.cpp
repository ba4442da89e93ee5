// SPDX-License-Identifier: MIT
// The proof on Windows that a program's cargf is this library's, read from the program's PE
// file: the one proof there, which each test program makes of its own file before its first
// call (require_own_cargf), and the shell checks make of a program before they run it, through
// own_cargf_pe (own_cargf_pe.cpp). MinGW-w64's libmingwex has a cargf of its own, linked
// statically like this library's archives, so "in the program itself" proves nothing there: a
// program linked with the DLL must import cargf, and nothing else, from the DLL
// (CARGF_TEST_DLL_NAME); one linked with an archive must import nothing from the DLL, and its
// COFF symbol table must show that its cargf came from this library's source file
// (CARGF_TEST_SOURCE).
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "own_cargf.hpp"

namespace {

#define CARGF_TESTS_STRING_(x) #x
#define CARGF_TESTS_STRING(x) CARGF_TESTS_STRING_(x)

// The parts, one after another (in place of operator+, which GCC 12 warns of wrongly).
std::string text(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view part : parts) joined += part;
  return joined;
}

// The program's file as it lies on disk: the COFF symbol table is not loaded with the image.
std::vector<unsigned char> file_bytes(const char *path) {
  std::vector<unsigned char> bytes;
  std::FILE *file = std::fopen(path, "rb");
  if (!file) return bytes;
  unsigned char block[65536];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0)
    bytes.insert(bytes.end(), block, block + got);
  std::fclose(file);
  return bytes;
}

// A PE file's headers, and what lies at a file offset or an address relative to the image.
class Pe {
 public:
  explicit Pe(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {
    IMAGE_DOS_HEADER dos{};
    if (!read(0, dos)) return;
    const auto nt_at = static_cast<std::size_t>(dos.e_lfanew);
    if (!read(nt_at, nt_) || nt_.Signature != IMAGE_NT_SIGNATURE) return;
    // The section headers follow the signature, the file header and the optional header.
    sections_at_ =
        nt_at + sizeof nt_.Signature + sizeof nt_.FileHeader + nt_.FileHeader.SizeOfOptionalHeader;
    valid_ = sections_at_ + sections() * sizeof(IMAGE_SECTION_HEADER) <= bytes_.size();
  }
  bool valid() const { return valid_; }
  const IMAGE_NT_HEADERS &headers() const { return nt_; }
  std::size_t sections() const { return nt_.FileHeader.NumberOfSections; }
  IMAGE_SECTION_HEADER section(std::size_t index) const {
    IMAGE_SECTION_HEADER header{};
    read(sections_at_ + index * sizeof header, header);
    return header;
  }

  template <class T>
  bool read(std::size_t at, T &out) const {
    if (at > bytes_.size() || bytes_.size() - at < sizeof out) return false;
    std::memcpy(&out, bytes_.data() + at, sizeof out);
    return true;
  }
  // The NUL-terminated string at `at`, of at most `limit` characters.
  std::string string_at(std::size_t at, std::size_t limit = 4096) const {
    if (at >= bytes_.size()) return {};
    const auto *text = reinterpret_cast<const char *>(bytes_.data() + at);
    return {text, strnlen(text, std::min(limit, bytes_.size() - at))};
  }
  // The file offset of the relative virtual address `rva`, in the section that holds it.
  std::optional<std::size_t> offset_of(std::uint32_t rva) const {
    for (std::size_t i = 0; i < sections(); i++) {
      const IMAGE_SECTION_HEADER header = section(i);
      const std::uint32_t size = std::max(header.Misc.VirtualSize, header.SizeOfRawData);
      if (rva >= header.VirtualAddress && rva - header.VirtualAddress < size)
        return std::size_t{header.PointerToRawData} + (rva - header.VirtualAddress);
    }
    return std::nullopt;
  }

 private:
  std::vector<unsigned char> bytes_;
  IMAGE_NT_HEADERS nt_{};
  std::size_t sections_at_ = 0;
  bool valid_ = false;
};

// The names that the program imports from `dll` (by name; "#N" by ordinal N).
std::vector<std::string> imports_from(const Pe &pe, std::string_view dll) {
  std::vector<std::string> names;
  const IMAGE_DATA_DIRECTORY directory =
      pe.headers().OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  const auto table = pe.offset_of(directory.VirtualAddress);
  if (directory.VirtualAddress == 0 || !table) return names;
  for (std::size_t at = *table;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR descriptor{};
    if (!pe.read(at, descriptor) || descriptor.Name == 0) break;
    const auto name_at = pe.offset_of(descriptor.Name);
    if (!name_at || _stricmp(pe.string_at(*name_at).c_str(), std::string(dll).c_str()) != 0)
      continue;
    const std::uint32_t thunks =
        descriptor.OriginalFirstThunk ? descriptor.OriginalFirstThunk : descriptor.FirstThunk;
    const auto thunks_at = pe.offset_of(thunks);
    if (!thunks_at) continue;
    for (std::size_t entry = *thunks_at;; entry += sizeof(IMAGE_THUNK_DATA)) {
      IMAGE_THUNK_DATA thunk{};
      if (!pe.read(entry, thunk) || thunk.u1.AddressOfData == 0) break;
      if (IMAGE_SNAP_BY_ORDINAL(thunk.u1.Ordinal)) {
        names.push_back(text({"#", std::to_string(IMAGE_ORDINAL(thunk.u1.Ordinal))}));
        continue;
      }
      // A hint of two bytes, then the name.
      const auto by_name = pe.offset_of(static_cast<std::uint32_t>(thunk.u1.AddressOfData));
      names.push_back(by_name ? pe.string_at(*by_name + 2) : "?");
    }
  }
  return names;
}

// The source file of the object that defines the program's cargf, or empty: the .file record
// of that object, in the COFF symbol table, which opens the object's symbols in GCC's objects
// and closes them in LLVM's (the library and the tests are built by one compiler).
std::string source_of_cargf(const Pe &pe) {
  const std::size_t count = pe.headers().FileHeader.NumberOfSymbols;
  const std::size_t table = pe.headers().FileHeader.PointerToSymbolTable;
  const std::size_t strings = table + count * IMAGE_SIZEOF_SYMBOL;
  if (table == 0) return {};
  // As the assembler names it: with the target's prefix for C names.
  const std::string wanted = CARGF_TESTS_STRING(__USER_LABEL_PREFIX__) "cargf";
  std::string file;
  bool found = false;
  for (std::size_t i = 0; i < count; i++) {
    IMAGE_SYMBOL symbol{};
    if (!pe.read(table + i * IMAGE_SIZEOF_SYMBOL, symbol)) return {};
    if (symbol.StorageClass == IMAGE_SYM_CLASS_FILE) {
      // The name fills the auxiliary records that follow, padded with zeros.
      file = pe.string_at(table + (i + 1) * IMAGE_SIZEOF_SYMBOL,
                          std::size_t{symbol.NumberOfAuxSymbols} * IMAGE_SIZEOF_SYMBOL);
      if (found) return file;
    } else if (symbol.StorageClass == IMAGE_SYM_CLASS_EXTERNAL && symbol.SectionNumber > 0) {
      // The name: in place if it fits in eight characters, else in the string table.
      const std::string name =
          symbol.N.Name.Short != 0
              ? std::string(reinterpret_cast<const char *>(symbol.N.ShortName),
                            strnlen(reinterpret_cast<const char *>(symbol.N.ShortName), 8))
              : pe.string_at(strings + symbol.N.Name.Long);
      if (name == wanted) {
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

}  // namespace

std::string pe_own_cargf_fault(const char *path, bool shared) {
  const Pe pe(file_bytes(path));
  if (!pe.valid()) return text({"cannot read ", path, " as a PE file"});
  const std::vector<std::string> imported = imports_from(pe, CARGF_TEST_DLL_NAME);
  std::string names;
  for (const std::string &name : imported) {
    if (!names.empty()) names += ' ';
    names += name;
  }
  if (shared) {
    if (names != "cargf")
      return text({"it imports '", names, "' from " CARGF_TEST_DLL_NAME ", not cargf alone"});
    return {};
  }
  if (!imported.empty()) return text({"it imports '", names, "' from " CARGF_TEST_DLL_NAME});
  const std::string source = source_of_cargf(pe);
  if (source != CARGF_TEST_SOURCE)
    return text({"its cargf is linked from '", source, "', not from " CARGF_TEST_SOURCE});
  return {};
}

// The bound address is not needed: the loader binds the program's cargf as its file says.
void require_own_cargf(const void * /*bound*/) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) {
    std::printf("FAIL: the program cannot name its own file; stopping before the first call\n");
    std::exit(1);
  }
  const std::string fault = pe_own_cargf_fault(path, CARGF_TEST_SHARED);
  if (!fault.empty()) {
    std::printf("FAIL: %s; stopping before the first call\n", fault.c_str());
    std::exit(1);
  }
}
