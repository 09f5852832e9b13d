// The run session: the part of a run the headless runner and the window share.
#include "platform/run_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/file_read.h"
#include "engine/save.h"
#include "platform/report.h"

namespace platform {

namespace {
// The window's default size, which is what a screenshot shows.
constexpr int kWindowW = 1024, kWindowH = 575;
// Far beyond any script a person writes or a recording makes.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
}  // namespace

RunSession::RunSession(const Options& options, std::shared_ptr<const eng::GameDefinition> def)
    : options_(options), def_(std::move(def)) {
    if (!options_.inputFile.empty()) {
        const eng::FileText text = eng::readRegularFile(options_.inputFile, kMaxScriptBytes);
        if (text.status != eng::FileText::Status::Read) {
            error_ = "cannot read the input script " + options_.inputFile + ": " + text.why;
            return;
        }
        ScriptParseResult parsed = parseInputScript(text.text);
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
    if (!options_.room.empty() && !def_->hasRoom(options_.room)) {
        error_ = "no room named " + options_.room;
        return;
    }
    world_ = std::make_unique<eng::World>(def_, options_.seed);
    world_->setDev(options_.dev);
    world_->attachClock(&clock_);
    if (script_) script_->setClock(&clock_);
    if (!options_.room.empty() && def_->directStartHook()) def_->directStartHook()(*world_);
    std::error_code ec;
    if (!options_.saveDir.empty()) {
        saveDir_ = options_.saveDir;
    } else if (!options_.room.empty()) {
        // A test start never touches the player's progress: its saves go to a
        // folder of its own, removed at the end of the run.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "kalvorin-room-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) {
            error_ = "cannot make a save folder for --room in " + pattern;
            return;
        }
        saveDir_ = pattern;
        tempSaveDir_ = true;
    } else {
        saveDir_ = defaultSaveDir();
    }
    // A folder that cannot be made is not a reason to refuse to play: each
    // save then says why it was not written.
    std::filesystem::create_directories(saveDir_, ec);
    // The window game must not wait on the disk in a step; a headless run
    // knows each save's outcome in the step that made it.
    store_ = std::make_shared<eng::FolderSaveStore>(
        saveDir_, options_.headless ? eng::FolderSaveStore::Flush::InWrite : eng::FolderSaveStore::Flush::Background);
    world_->setSaveStore(store_);
}

RunSession::~RunSession() {
    if (store_) store_->finishWrites();
    if (!tempSaveDir_) return;
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(saveDir_, ec);
}

void RunSession::showNewErrors() {
    if (!world_) return;
    const std::vector<std::string>& errors = world_->errors();
    for (; errorsShown_ < errors.size(); ++errorsShown_)
        std::fprintf(stderr, "kalvorin: %s\n", errors[errorsShown_].c_str());
    if (!store_) return;
    for (std::string& why : store_->takeLateFailures()) {
        std::string e = "save: not written: " + why + "; the old one stands";
        std::fprintf(stderr, "kalvorin: %s\n", e.c_str());
        lateSaveErrors_.push_back(std::move(e));
    }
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
    showNewErrors();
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
    if (store_) store_->finishWrites();
    showNewErrors();
    Exit status = error_.empty() && lateSaveErrors_.empty() ? Exit::Ok : Exit::RunError;
    // A save not written was told when it happened; the run still failed.
    for (const eng::Request& r : world_->log())
        if (r.kind == eng::RequestKind::Save && r.number == 0) status = Exit::RunError;
    if (!error_.empty()) std::fprintf(stderr, "kalvorin: %s\n", error_.c_str());
    if (!options_.reportFile.empty()) {
        std::string e;
        if (!writeReport(*world_, options_.seed, options_.reportFile, e, lateSaveErrors_)) {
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
