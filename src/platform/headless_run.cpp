// The headless runner: no display, no sound device, as fast as the machine
// goes; the same input and seed give the same run.
#include <cstdio>

#include "platform/headless_backend.h"
#include "platform/run_session.h"

namespace platform {

Exit runHeadless(const Options& options, std::shared_ptr<const eng::GameDefinition> def) {
    RunSession session(options, std::move(def));
    if (!session.error().empty()) {
        std::fprintf(stderr, "kalvorin: %s\n", session.error().c_str());
        return Exit::BadSetup;
    }
    HeadlessBackend backend;
    session.world().attachBackend(&backend);
    session.world().start(options.room);
    while (session.wantsStep() && session.step() && !session.quitting()) {
    }
    const Exit status = session.finish();
    session.world().attachBackend(nullptr);
    return status;
}

}  // namespace platform
