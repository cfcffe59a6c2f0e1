#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "platform/host/Host.h"

namespace support {

// SDL and EGL unload the GL driver with each host. LeakSanitizer then reports what the
// driver keeps for the life of the process under an unknown module, which no suppression
// can name; holding the libraries loaded keeps their names in the report.
inline void keepGraphicsLibrariesLoaded() {
    static const bool done = [] {
        for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLESv2.so.2", "libglapi.so.0",
                                    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        return true;
    }();
    (void)done;
}

// A host on SDL's offscreen driver (EGL with Mesa's software GLES), also when the test
// program is started by hand rather than by ctest.
inline std::unique_ptr<platform::host::Host> headlessHost(const platform::host::HostOptions& options = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    keepGraphicsLibrariesLoaded();
    return std::make_unique<platform::host::Host>(options);
}

}  // namespace support
