// SPDX-License-Identifier: MIT
#include "own_cargf.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

void require_own_cargf(const void *bound) {
  Dl_info where{}, program{};
  // dladdr returns 0 on failure, which leaves nothing to compare, so that stops the program just
  // as a wrong binding does.
  if (dladdr(bound, &where) == 0 ||
      dladdr(reinterpret_cast<const void *>(&require_own_cargf), &program) == 0) {
    std::printf("FAIL: dladdr cannot tell where cargf is bound; stopping before the first call\n");
    std::exit(1);
  }
  const char *name = where.dli_fname ? where.dli_fname : "?";
#if CARGF_TEST_SHARED
  std::string_view base = name;  // the file's name, after its last '/'
  if (const auto slash = base.rfind('/'); slash != std::string_view::npos)
    base.remove_prefix(slash + 1);
  const bool own = base.starts_with("libcargf.so");
#else
  // Equal load addresses mean one loaded object: a cargf linked from an archive shares this
  // function's, one in a shared C library has another.
  const bool own = where.dli_fbase == program.dli_fbase;
#endif
  if (!own) {
    std::printf("FAIL: cargf is bound in %s, not to this library; stopping before the first call\n",
                name);
    std::exit(1);
  }
}
