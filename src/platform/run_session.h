// What the headless runner and the window share: a world built from the
// command line (seed, save folder, developer keys, start room), the input
// script, the screenshots and the report at the end.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/save.h"
#include "engine/world.h"
#include "platform/frame_clock.h"
#include "platform/options.h"
#include "platform/screenshot.h"
#include "platform/script_player.h"

namespace platform {

// Exit statuses of the program.
enum class Exit : int {
    Ok = 0,
    RunError = 1,  // an error during the run (a tap with nothing to tap, a file or save not written)
    BadSetup = 2,  // bad option, script, data or asset file
};

class RunSession {
public:
    // Builds the world; on a bad script or start room, error() says why.
    RunSession(const Options& options, std::shared_ptr<const eng::GameDefinition> def);
    // Removes the save folder made for a --room run.
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    const std::string& error() const { return error_; }
    eng::World& world() { return *world_; }
    const std::shared_ptr<const eng::GameDefinition>& definition() const { return def_; }

    // False when the run has reached its --steps count.
    bool wantsStep() const;
    // One step: the script's events for it, the step, its screenshots.
    // False (with error()) when the run must stop on an error.
    bool step();
    // True once the game or the script asked to quit.
    bool quitting() const;

    // Writes the report if asked and checks every screenshot was taken and
    // every save written.
    Exit finish();

    // The save folder in use.
    const std::string& saveDir() const { return saveDir_; }

private:
    // The world's errors not yet told, each once, on stderr.
    void showNewErrors();

    Options options_;
    std::shared_ptr<const eng::GameDefinition> def_;
    std::unique_ptr<eng::World> world_;
    std::optional<ScriptPlayer> script_;
    ScriptedClock clock_;                     // the world's clock unless the window brings its own
    std::unique_ptr<SoftwareCanvas> canvas_;  // made at the first screenshot
    std::size_t shotsTaken_ = 0;
    std::size_t errorsShown_ = 0;
    std::string saveDir_;
    std::shared_ptr<eng::FolderSaveStore> store_;
    std::vector<std::string> lateSaveErrors_;  // saves that failed after their step
    bool tempSaveDir_ = false;                 // made for this run, removed at its end
    std::string error_;
};

// The whole headless run (headless_run.cpp). Messages go to stderr.
Exit runHeadless(const Options& options, std::shared_ptr<const eng::GameDefinition> def);

// The whole run in a window (window_loop.cpp).
Exit runWindow(const Options& options, std::shared_ptr<const eng::GameDefinition> def);

// The program: parses the command line, loads the game, runs it (app.cpp).
int runProgram(int argc, char** argv);

}  // namespace platform
