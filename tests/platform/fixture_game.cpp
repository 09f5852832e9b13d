// The fixture game.
#include "fixture_game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "level/touch_tests.h"

namespace fixture {

namespace {

// Has a sprite and no events of its own: the scale, angle and tint that build() sets on the placed
// instance decide how it looks.
class FxArrow : public eng::Object<FxArrow> {
public:
    static void describe(eng::TypeBuilder<FxArrow>& b) { b.name("FxArrow").sprite("S_FX_ARROW"); }
};

class FxLabel : public eng::Object<FxLabel> {
public:
    static void describe(eng::TypeBuilder<FxLabel>& b) { b.name("FxLabel"); }
    // The draw colour stays set until it is changed, so the marker's colour comes before the
    // rectangle and white before the text. Font 0 is the one font that build() adds.
    void onDrawOverlay() override {
        eng::World& w = world();
        w.setDrawColor(kMarkColour);
        w.drawRect(kMarkL, kMarkT, kMarkR, kMarkB);
        w.setDrawColor(eng::kWhite);
        w.setFont(0);
        w.setAlign(eng::HAlign::Left);
        w.drawText(20, 20, kOverlayText);
    }
};

class FxButton : public eng::Object<FxButton> {
public:
    static void describe(eng::TypeBuilder<FxButton>& b) { b.name("FxButton").sprite("S_FX_BUTTON"); }
    void onMouseReleased() override {
        auto& s = world().state<FxState>();
        // The array starts empty and the first release leaves one element holding 1. A button that
        // was not hit therefore reports an empty array, not a zero.
        s.pulsado = s.pulsado.real() + 1;
    }
};

// Shares FxButton's picture but counts in its own field, so a tap that the view maps to the wrong
// place shows up as a count here.
class FxDecoy : public eng::Object<FxDecoy> {
public:
    static void describe(eng::TypeBuilder<FxDecoy>& b) { b.name("FxDecoy").sprite("S_FX_BUTTON"); }
    void onMouseReleased() override {
        auto& s = world().state<FxState>();
        s.senuelo = s.senuelo.real() + 1;
    }
};

class FxTouchProbe : public eng::Object<FxTouchProbe> {
public:
    static void describe(eng::TypeBuilder<FxTouchProbe>& b) { b.name("FxTouchProbe"); }
    // The game's own touch tests, as play asks them.
    void onStep() override {
        auto& s = world().state<FxState>();
        // Steps count from 1 and serve directly as the index, so element 0 is left unset and comes
        // out as null in a run's report.
        const auto step = static_cast<std::ptrdiff_t>(world().stepCount());
        s.sostenido[step] = game::Touch_Held(world(), game::TouchButton::Left) ? 1 : 0;
        s.soltado[step] = game::Touch_Released(world(), game::TouchButton::Left) ? 1 : 0;
        s.derecho[step] = game::Touch_Held(world(), game::TouchButton::Right) ? 1 : 0;
        s.ritmo[step] = world().realFrameRate();
    }
};

// Writes a sprite strip as PNG: frames of w by h filled by paint(frame, x, y).
template <class Paint>
std::string writeStrip(const std::string& name, int frames, int w, int h, Paint paint) {
    // The frames lie side by side in one surface: two frames of 32 by 16 make a picture 64 wide
    // and 16 high.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frames * w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(SDL_GetError());
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Uint32 argb = paint(f, x, y);
                // The pitch is in bytes and a pixel takes 4, so dividing gives the row length in
                // pixels, padding included. With w 32, pixel x 5 of frame 1 lands in column 37.
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + f * w + x] = argb;
            }
    const std::string file = scratchDir() + "/" + name + ".png";
    if (IMG_SavePNG(s, file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    SDL_FreeSurface(s);
    return file;
}

eng::SpriteInfo sprite(const std::string& name, const std::string& file, int frames, int w, int h, double ox,
                       double oy) {
    eng::SpriteInfo s;
    s.name = name;
    s.file = file;
    s.frames = frames;
    s.width = w;
    s.height = h;
    s.xorigin = ox;
    s.yorigin = oy;
    // The mask spans the whole frame, so a button can be hit anywhere on its 64 by 32 picture,
    // transparent or not.
    s.hasMask = true;
    s.maskLeft = 0;
    s.maskTop = 0;
    s.maskRight = w;
    s.maskBottom = h;
    return s;
}

eng::PlacedInstance place(const char* type, double x, double y) {
    eng::PlacedInstance p;
    p.type = type;
    p.x = x;
    p.y = y;
    return p;
}

// Builds the whole game in memory: sprites, font, state and types first, then the rooms that name
// those types, and validate() last, once everything it has to check is there.
std::shared_ptr<const eng::GameDefinition> build() {
    auto def = std::make_shared<eng::GameDefinition>();
    def->addSprite(sprite("S_FX_ARROW",
                          writeStrip("S_FX_ARROW", 2, kArrowW, kArrowH,
                                     [](int f, int x, int) -> Uint32 {
                                         // Frame 1 is one flat dark grey, unlike frame 0, so
                                         // drawing the wrong frame changes the picture.
                                         if (f == 1) return 0xFF404040;
                                         // The halves differ so that mirroring shows: columns 0 to
                                         // 15 are white and 16 to 31 grey, and the negative x
                                         // scale swaps their sides.
                                         return x < kArrowW / 2 ? 0xFFFFFFFF : 0xFF808080;
                                     }),
                          2, kArrowW, kArrowH, kArrowW / 2.0, kArrowH / 2.0));
    def->addSprite(sprite("S_FX_BUTTON",
                          writeStrip("S_FX_BUTTON", 1, 64, 32, [](int, int, int) -> Uint32 { return 0xFFE0E0E0; }), 1,
                          64, 32, 0, 0));
    def->addFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 22);
    def->setState([] { return std::make_unique<FxState>(); });
    def->addType<FxArrow>();
    def->addType<FxLabel>();
    def->addType<FxButton>();
    def->addType<FxDecoy>();
    def->addType<FxTouchProbe>();

    eng::RoomData picture;
    picture.name = "FX_PICTURE";
    picture.width = 2048;
    picture.height = 1150;
    // Engine colours keep blue in the high byte and red in the low one: here blue 40, green 20,
    // red 10 in hex.
    picture.background = 0x402010;  // dark blue
    picture.view = eng::RoomView{kViewX, kViewY, kViewW, kViewH, kViewAngle, "", 0, 0, -1, -1};
    eng::PlacedInstance arrow = place("FxArrow", kArrowX, kArrowY);
    arrow.xscale = kArrowXScale;
    arrow.yscale = kArrowYScale;
    arrow.angle = kArrowAngle;
    arrow.blend = kArrowBlend;
    picture.instances = {arrow, place("FxLabel", 0, 0)};
    def->addRoom(picture);

    eng::RoomData buttons;
    buttons.name = "FX_BUTTONS";
    buttons.width = 2048;
    buttons.height = 1150;
    // Zoomed out and turned, so a tap must go through the view to land.
    buttons.view = eng::RoomView{300, 200, 1536, 862.5, 35, "", 0, 0, -1, -1};
    // With the origin at the top left, the decoy covers x 900 to 964 and the button 1000 to 1064,
    // which leaves a gap of 36 between them.
    buttons.instances = {place("FxDecoy", 900, 600), place("FxButton", 1000, 600)};
    def->addRoom(buttons);

    eng::RoomData touch;
    touch.name = "FX_TOUCH";
    touch.instances = {place("FxTouchProbe", 0, 0)};
    def->addRoom(touch);
    def->setRoomOrder({"FX_PICTURE", "FX_BUTTONS", "FX_TOUCH"});
    def->validate();
    // Only the first error goes into the message. Throwing here keeps tests from running on a
    // broken definition.
    if (!def->errors().empty()) throw std::runtime_error("fixture: " + def->errors().front());
    return def;
}

}  // namespace

std::string scratchDir() {
    // One folder per test process (CTest runs them side by side), removed at exit.
    struct Scratch {
        std::string dir;
        Scratch() {
            auto d = std::filesystem::temp_directory_path() / ("kalvorin-platform-" + std::to_string(getpid()));
            std::filesystem::create_directories(d);
            dir = d.string();
        }
        ~Scratch() {
            // The overload taking an error code reports a failed removal through it instead of
            // throwing out of a destructor.
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    // Made on the first call and destroyed at normal process exit, so the folder outlives each
    // test that uses it.
    static const Scratch scratch;
    return scratch.dir;
}

std::shared_ptr<const eng::GameDefinition> definition() {
    // All tests in a process share this one definition, hence the const. If build() throws, the
    // static stays unset and the next call builds again.
    static const std::shared_ptr<const eng::GameDefinition> def = build();
    return def;
}

}  // namespace fixture
