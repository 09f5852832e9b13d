// The game in a window: device input in, the picture and sound out, and the
// world stepped at exactly 60 steps a second by a fixed-step accumulator,
// whatever the display's refresh rate.
#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/renderer.h"
#include "platform/run_session.h"
#include "platform/sdl_backend.h"
#include "platform/window_input.h"

namespace platform {

namespace {

constexpr int kStepsPerSecond = 60;
// After a stall (a dragged window, a debugger) the game does not race to catch
// up: it runs at most this many steps in one frame and drops the rest.
constexpr int kMaxStepsPerFrame = 5;
constexpr int kDefaultW = 1024, kDefaultH = 575;
constexpr double kSlowFrameMs = 1000.0 * 2 / kStepsPerSecond;

struct SdlVideo {
    bool ok = false;
    SdlVideo() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

}  // namespace

Exit runWindow(const Options& options, std::shared_ptr<const eng::GameDefinition> def) {
    RunSession session(options, def);
    if (!session.error().empty()) {
        std::fprintf(stderr, "kalvorin: %s\n", session.error().c_str());
        return Exit::BadSetup;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers only
    SdlVideo video;
    if (!video.ok) {
        std::fprintf(stderr, "kalvorin: cannot open a display: %s (try --headless)\n", SDL_GetError());
        return Exit::BadSetup;
    }
    // With no display SDL falls back to drawing nowhere, and the game would run
    // unseen for ever; such a driver is only taken when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool nowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (nowhere && !SDL_getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
                     "kalvorin: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "use --headless to run without one\n");
        return Exit::BadSetup;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Kalvorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultW, kDefaultH, flags);
    if (!window) {
        std::fprintf(stderr, "kalvorin: cannot open a window: %s\n", SDL_GetError());
        return Exit::BadSetup;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl) {
        std::fprintf(stderr, "kalvorin: cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return Exit::BadSetup;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    Exit status = Exit::Ok;
#if defined(__GLIBC__)
    // Picture buffers come and go with the rooms and with an animated
    // backdrop's frames. By default the allocator raises its mapping
    // threshold after the first such free and keeps later ones in its heap,
    // where they are never given back.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    {
        SdlBackend backend(window, def, options.mute);
        // Every picture is decoded ahead, so entering a room never waits on
        // it: first those the rooms place, then the object types' own.
        std::vector<eng::SpriteId> first = spritesOfRooms(*def, def->roomOrder());
        for (eng::SpriteId id : spritesOfTypes(*def)) first.push_back(id);
        Renderer renderer(sdl, RenderAssets::fromDefinition(*def), true, true, first);
        WindowInput input;
        eng::World& world = session.world();
        world.attachBackend(&backend);
        MeasuredClock clock;
        world.attachClock(&clock);
        // The game's fullscreen toggle reads the world's flag.
        if (options.fullscreen) world.setFullscreen(true);
        world.start(options.room);
        // The first room's pictures before its first frame, which would
        // otherwise wait on them.
        renderer.prepare(spritesOfRooms(*def, {world.roomName()}));
        SDL_StartTextInput();

        const Uint64 freq = SDL_GetPerformanceFrequency();
        // For scripts/measure-window.sh: frames whose work outlasts two steps are told.
        const bool logSlowFrames = SDL_getenv("KALVORIN_FRAME_LOG") != nullptr;
        Uint64 last = SDL_GetPerformanceCounter();
        // Elapsed time in ticks times the step rate, so a step is exactly freq
        // units and no rounding drifts.
        Uint64 owed = freq;  // the first step runs at once
        bool running = true, closed = false;
        std::string lastRoom = world.roomName();
        while (running) {
            int ww = kDefaultW, wh = kDefaultH;
            SDL_GetWindowSize(window, &ww, &wh);
            const eng::DrawList& shown = world.drawList();
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) closed = true;
                if (auto ev = input.translate(e, ww, wh, shown.overlayW, shown.overlayH)) world.queueInput(*ev);
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            owed = std::min<Uint64>(owed + (now - last) * kStepsPerSecond, freq * kMaxStepsPerFrame);
            last = now;
            // Input polled above goes to the first of these steps only.
            clock.beginWork();
            const Uint64 workStart = SDL_GetPerformanceCounter();
            int stepped = 0;
            while (running && owed >= freq) {
                owed -= freq;
                if (!session.wantsStep() || !session.step()) {
                    running = false;
                    break;
                }
                ++stepped;
                // Quit ends the loop after the step that asked for it.
                if (session.quitting() || closed) running = false;
            }
#if defined(__GLIBC__)
            // The room just left freed its instances: give the free pages
            // back to the system, so the program stays as large as its
            // rooms need and does not creep up from loop to loop.
            if (world.roomName() != lastRoom) {
                lastRoom = world.roomName();
                malloc_trim(0);
            }
#endif
            int ow = ww, oh = wh;
            SDL_GetRendererOutputSize(sdl, &ow, &oh);
            const Uint64 drawStart = SDL_GetPerformanceCounter();
            renderer.render(world.drawList(), ow, oh);
            if (logSlowFrames) {
                const Uint64 end = SDL_GetPerformanceCounter();
                const double ms = static_cast<double>(end - workStart) * 1000 / static_cast<double>(freq);
                if (ms > kSlowFrameMs)
                    std::fprintf(stderr,
                                 "kalvorin: slow frame: %.1f ms (%d steps, drawing %.1f ms) in %s at step %lld\n", ms,
                                 stepped, static_cast<double>(end - drawStart) * 1000 / static_cast<double>(freq),
                                 world.roomName().c_str(), static_cast<long long>(world.stepCount()));
            }
            clock.endWork(stepped);  // before the present, which waits for the display
            SDL_RenderPresent(sdl);
            const bool hidden = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
            if ((!vsync || hidden) && owed < freq) {
                // Nothing paces the loop (no vsync, or a minimised window whose
                // present returns at once): sleep until the next step is due.
                const Uint64 ms = (freq - owed) * 1000 / (freq * kStepsPerSecond);
                SDL_Delay(static_cast<Uint32>(std::max<Uint64>(ms, 1)));
            }
        }
        SDL_StopTextInput();
        status = session.finish();
        world.attachBackend(nullptr);
        world.attachClock(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    // Also ends what video brought up behind our back (its D-Bus link).
    SDL_Quit();
    return status;
}

}  // namespace platform
