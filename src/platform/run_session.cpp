// The run session: the part of a run the headless runner and the window share.
#include "platform/run_session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/save.h"
#include "platform/report.h"

namespace platform {

namespace {
// The window's default size, which is what a screenshot shows.
constexpr int kWindowW = 1024, kWindowH = 575;
}  // namespace

RunSession::RunSession(const Options& options, std::shared_ptr<const eng::GameDefinition> def)
    : options_(options), def_(std::move(def)) {
    if (!options_.inputFile.empty()) {
        std::ifstream in(options_.inputFile, std::ios::binary);
        if (!in) {
            error_ = "cannot read the input script " + options_.inputFile;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        ScriptParseResult parsed = parseInputScript(text.str());
        if (!parsed.error.empty()) {
            error_ = options_.inputFile + ": " + parsed.error;
            return;
        }
        script_.emplace(std::move(parsed.events));
        if (std::string e = script_->check(); !e.empty()) {
            error_ = options_.inputFile + ": " + e;
            return;
        }
    }
    if (!options_.room.empty() && !def_->room(options_.room)) {
        error_ = "no room named " + options_.room;
        return;
    }
    world_ = std::make_unique<eng::World>(def_, options_.seed);
    world_->setDev(options_.dev);
    if (!options_.room.empty() && def_->directStartHook()) def_->directStartHook()(*world_);
    const std::string saveDir = options_.saveDir.empty() ? defaultSaveDir() : options_.saveDir;
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    if (ec) {
        error_ = "cannot make the save folder " + saveDir + ": " + ec.message();
        return;
    }
    world_->setSaveStore(std::make_shared<eng::FolderSaveStore>(saveDir));
}

bool RunSession::wantsStep() const { return !options_.steps || world_->stepCount() < *options_.steps; }

bool RunSession::quitting() const { return world_->quitRequested(); }

bool RunSession::step() {
    if (script_) {
        if (std::string e = script_->deliver(*world_); !e.empty()) {
            error_ = options_.inputFile + ": " + e;
            return false;
        }
    }
    world_->step();
    const std::int64_t drawn = world_->stepCount();
    for (const ScreenshotRequest& shot : options_.screenshots) {
        if (shot.step != drawn) continue;
        if (!canvas_)
            canvas_ = std::make_unique<SoftwareCanvas>(kWindowW, kWindowH, RenderAssets::fromDefinition(*def_));
        canvas_->draw(world_->drawList());
        std::string e;
        if (!canvas_->savePng(shot.file, e)) {
            error_ = e;
            return false;
        }
        ++shotsTaken_;
    }
    return true;
}

Exit RunSession::finish() {
    Exit status = error_.empty() ? Exit::Ok : Exit::RunError;
    if (!error_.empty()) std::fprintf(stderr, "kalvorin: %s\n", error_.c_str());
    if (!options_.reportFile.empty()) {
        std::string e;
        if (!writeReport(*world_, options_.seed, options_.reportFile, e)) {
            std::fprintf(stderr, "kalvorin: %s\n", e.c_str());
            status = Exit::RunError;
        }
    }
    if (status == Exit::Ok && shotsTaken_ < options_.screenshots.size()) {
        std::fprintf(stderr, "kalvorin: the run ended at step %lld before every screenshot was taken\n",
                     static_cast<long long>(world_->stepCount()));
        status = Exit::RunError;
    }
    return status;
}

}  // namespace platform
