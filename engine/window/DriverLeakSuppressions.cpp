// Sanitizer builds only: the GL driver (Mesa, LLVM) keeps some allocations
// until the process ends and unloads itself at exit, which leaves the leak
// checker with nameless frames. Pinning the driver's libraries in memory keeps
// their names, so the suppressions below can match them; our own leaks are
// still reported.
#include "engine/window/DriverLeakSuppressions.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\n"
           "leak:libdrm\nleak:libSDL2\nleak:libX11\nleak:libxcb\n";
}

namespace engine {

void PinGraphicsDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name) return 0;
            for (const char* part : {"dri", "gallium", "LLVM", "mesa", "glapi", "libEGL", "libGLX"})
                if (std::strstr(name, part)) {
                    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

}  // namespace engine
#else
namespace engine {
void PinGraphicsDriver() {}
}  // namespace engine
#endif
