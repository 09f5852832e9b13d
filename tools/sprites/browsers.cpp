// Level selection pictures: the browsers' cards, tabs, arrows and dots, the
// Zenvar page card, slots and links, the Kalvorin map's entries and gate
// controls, the vault's pieces and the coming-soon screen.
//
// Every screen says what it is: each card carries its set's name, the
// edition and the page number; the gate controls, the vault's sign and the
// coming-soon picture carry their room's title. Labels are Spanish, like
// the rest of the menus; edition names are names.
#include <cmath>
#include <string>
#include <vector>

#include "sheet.h"
#include "style.h"

namespace art {

namespace {

using namespace style;

// The box starts at the picture's corner and spans its full width and height, so it also takes in
// the margin left around a panel.
MaskBox whole(int w, int h) { return {0, 0, w, h}; }

// A run of pages sharing a name and colour. Both ends are included, so 22 to 24 is three pages,
// and the next run may start after a gap.
struct EditionArt {
    std::string name;
    int first, last;
    Rgba accent;
};

// One card per page: the set's name, the edition and the page's number, on
// a panel in the edition's colour.
void cards(Registry& r, const std::string& sprite, const std::string& set, std::vector<EditionArt> editions,
           const std::string& word) {
    // Counts pages that exist, not the highest page number: runs of 1 to 15 and 17 to 24 give 15 +
    // 8 = 23 frames.
    int frames = 0;  // one per page, in page order
    for (const EditionArt& e : editions) frames += e.last - e.first + 1;
    const int w = 280, h = 180;
    // The drawer captures by copy, the editions included, so it does not depend on this call's
    // arguments still being alive when a frame is drawn.
    r.add({sprite, frames, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int f) {
               // Walks the editions in order, taking each one's page count off the frame until
               // what is left falls inside one. With runs 1 to 21 and 22 to 24, frame 22 leaves 1
               // after the first run, which gives page 23.
               int left = f;
               const EditionArt* ed = &editions.front();
               for (const EditionArt& e : editions) {
                   const int n = e.last - e.first + 1;
                   if (left < n) {
                       ed = &e;
                       break;
                   }
                   left -= n;
               }
               const int page = ed->first + left;
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 10, h / 2.f - 10, 20);
               neonPanel(c, body, ed->accent, 9, 4);
               // Seeded by the page, so a card gets the same scatter of squares each time it is
               // drawn while pages differ from one another. The draws come in a fixed order (x, y,
               // size, angle); adding one between them shifts all the squares that follow.
               Rng rng(static_cast<std::uint32_t>(page * 7 + 3));
               for (int k = 0; k < 6; ++k) {
                   float x = rng.uniform(34, w - 34.f), y = rng.uniform(34, h - 34.f), s = rng.uniform(8, 20);
                   c.fill(roundRect(x, y, s, s, 4, rng.uniform(0, 45)), withAlpha(ed->accent, 0.08f));
               }
               neonLabel(c, set, w / 2.f, 38, 26, ed->accent, w - 50.f);
               neonLabel(c, ed->name, w / 2.f, 66, 16, ed->accent, w - 60.f);
               neonLabel(c, word + " " + std::to_string(page), w / 2.f, 116, 38, ed->accent, w - 50.f);
           }});
}

// Frame 1 is the lit tab and frame 0 the dim one. Both use the same body shape, so switching
// frames changes the light and lettering but not the outline's place.
void tab(Registry& r, const std::string& sprite, const std::string& label, Rgba accent) {
    const int w = 132, h = 50;
    r.add({sprite, 2, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int f) {
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 8, h / 2.f - 8, 14);
               if (f == 1) {
                   neonPanel(c, body, accent, 9, 4);
                   neonLabel(c, label, w / 2.f, h / 2.f, 18, accent, w - 24.f);
               } else {
                   c.fill(body, withAlpha(kDeep, 0.9f));
                   c.fill(outline(body, 2), withAlpha(accent, 0.45f));
                   neonLabel(c, label, w / 2.f, h / 2.f, 16, mix(accent, kNight, 0.4f), w - 24.f);
               }
           }});
}

void arrow(Registry& r, const std::string& sprite, bool next, Rgba accent) {
    const int s = 96;
    r.add({sprite, 1, s, s, s / 2, s / 2, whole(s, s), [=](Canvas& c, int) {
               neonPanel(c, circle(s / 2.f, s / 2.f, s / 2.f - 9), accent, 8, 4);
               // One glyph serves both ways: turned by 180 degrees for back, and nudged 2 px
               // toward where it points, so its centre is at x 50 for next and 46 for back on the
               // 96 px picture.
               ShapeP g = arrowGlyph(s / 2.f + (next ? 2.f : -2.f), s / 2.f, s * 0.4f, next ? 0.f : 180.f);
               c.glow(g, 5, withAlpha(accent, 0.5f));
               c.fill(g, mix(accent, kWhite, 0.35f));
           }});
}

// Frame 1 is the bright, larger dot and frame 0 the faint one. Both sit at the centre of the same
// 26 px picture, so a dot grows in place; radius 9 leaves 4 px to the edge for the glow.
void dots(Registry& r, const std::string& sprite, Rgba accent) {
    const int s = 26;
    r.add({sprite, 2, s, s, s / 2, s / 2, whole(s, s), [=](Canvas& c, int f) {
               ShapeP d = circle(s / 2.f, s / 2.f, f == 1 ? 9.f : 6.f);
               if (f == 1) c.glow(d, 4, withAlpha(accent, 0.7f));
               c.fill(d, f == 1 ? mix(accent, kWhite, 0.3f) : withAlpha(accent, 0.35f));
           }});
}

// The eight Zenvar page pictures: a grid of the page's eight levels.
void zenvarCard(Registry& r) {
    const int w = 280, h = 180;
    r.add({"sprite422", 8, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int f) {
               // Dividing by 7 and not 8 makes the blend run the full way from 0 on the first
               // frame to 1 on the last.
               const Rgba accent = mix(kLime, kCyan, f / 7.f);
               neonPanel(c, roundRect(w / 2.f, h / 2.f, w / 2.f - 10, h / 2.f - 10, 20), accent, 9, 4);
               neonLabel(c, "ZENVAR", w / 2.f, 38, 28, accent, w - 50.f);
               neonLabel(c, "PAGINA " + std::to_string(f + 1), w / 2.f, 72, 18, accent, w - 60.f);
               for (int k = 0; k < 8; ++k) {
                   // Four columns and two rows: k % 4 gives x 56, 112, 168 or 224, and the
                   // whole-number k / 4 gives y 112 or 146. So k = 5 lands at 112, 146.
                   float x = 56 + (k % 4) * 56.f, y = 112 + (k / 4) * 34.f;
                   // Three strengths, 0.25, 0.30 and 0.35, take turns along the grid, and adding f
                   // shifts the pattern by one cell from page to page.
                   c.fill(roundRect(x, y, 20, 11, 4), withAlpha(accent, 0.25f + 0.05f * ((k + f) % 3)));
               }
           }});
}

// Frame 0 is a grey padlock, 1 a lime play sign and 2 a yellow star; the colour and the glyph are
// picked separately from f, so a new state needs both.
void slotPicture(Registry& r) {
    const int s = 92;
    r.add({"S_BASESITA", 3, s, s, s / 2, s / 2, whole(s, s), [=](Canvas& c, int f) {
               const Rgba accent = f == 0 ? grey(0.55f) : f == 1 ? kLime : kYellow;
               ShapeP body = roundRect(s / 2.f, s / 2.f, s / 2.f - 8, s / 2.f - 8, 14);
               neonPanel(c, body, accent, 7, 3);
               ShapeP g;
               if (f == 0) {
                   // The padlock is a solid body joined to an outlined shackle. The shackle's
                   // foot, at y 50, falls inside the body, which spans 41 to 67, so just the upper
                   // loop shows and one fill paints both.
                   g = unite(roundRect(s / 2.f, s / 2.f + 8, 16, 13, 3),
                             outline(roundRect(s / 2.f, s / 2.f - 8, 10, 12, 9), 4));
               } else if (f == 1) {
                   g = playGlyph(s / 2.f + 2, s / 2.f, 34);
               } else {
                   g = star(s / 2.f, s / 2.f, 22, 9, 5);
               }
               c.fill(g, mix(accent, kWhite, 0.3f));
           }});
}

// A Kalvorin entry: a rune stone numbered by its level; frame 0 locked,
// 1 open, 2 completed.
void kalvorinEntry(Registry& r, int k) {
    const int s = 120;
    // The name has two fixed zeros before k, so k must be a single digit to keep the three-digit
    // form: 7 gives S_KALV_007.
    r.add({"S_KALV_00" + std::to_string(k), 3, s, s, s / 2, s / 2, whole(s, s), [=](Canvas& c, int f) {
               const Rgba accent = f == 0 ? grey(0.5f) : f == 1 ? kRed : kYellow;
               ShapeP body = regular(s / 2.f, s / 2.f, s / 2.f - 10, 6, -90);
               neonPanel(c, body, accent, 9, 4);
               // Set 4 px above the middle to leave room for the mark beneath it: a grey bar when
               // locked, a star when completed and nothing when open.
               neonLabel(c, std::to_string(k), s / 2.f, s / 2.f - 4, 44, accent);
               if (f == 0)
                   c.fill(roundRect(s / 2.f, s - 30.f, 14, 9, 2), grey(0.7f));
               else if (f == 2)
                   c.fill(star(s / 2.f, s - 28.f, 11, 4.5f, 5), kYellow);
           }});
}

// Frame 0 is the closed look and frame 1 the open one. The accent appears in frame 1 alone; the
// closed frame is all greys over a dark body.
void gateControl(Registry& r, const std::string& sprite, const std::string& title, int w, int h, Rgba accent) {
    r.add({sprite, 2, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int f) {
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 10, h / 2.f - 10, 18);
               if (f == 1) {
                   neonPanel(c, body, accent, 10, 5);
                   neonLabel(c, title, w / 2.f, h / 2.f, 26, accent, w - 40.f);
               } else {
                   c.fill(body, withAlpha(kDeep, 0.85f));
                   c.fill(outline(body, 2), grey(0.35f));
                   neonLabel(c, title, w / 2.f, h / 2.f - 8, 22, grey(0.55f), w - 40.f);
                   neonLabel(c, "CERRADO", w / 2.f, h / 2.f + 18, 14, grey(0.5f), w - 40.f);
               }
           }});
}

void door(Registry& r) {
    const int w = 150, h = 220;
    r.add({"S_PUERTA", 2, w, h, w / 2, h / 2, whole(w, h), [=](Canvas& c, int f) {
               const Rgba accent = f == 0 ? kRed : kLime;
               // An arch made of a box and a circle. Both are 63 px either side of the middle, so
               // the curve meets the straight sides without a step; the circle's top is at y 15
               // and the box's foot at 208.
               ShapeP frame = unite(roundRect(w / 2.f, h / 2.f + 22, w / 2.f - 12, h / 2.f - 34, 6),
                                    circle(w / 2.f, 78, w / 2.f - 12));
               neonPanel(c, frame, accent, 10, 5);
               if (f == 0) {
                   // Four bars 6 px wide, one every 26 px from x 30 to 114, drawn over the panel;
                   // the red disc comes after them so that it covers the bars where they cross.
                   for (int k = 0; k < 4; ++k) c.fill(rect(30 + k * 26.f, 30, 36 + k * 26.f, h - 16.f), grey(0.45f));
                   c.fill(circle(w / 2.f, h / 2.f + 20, 12), kRed);
               } else {
                   // Taking the shape shrunk by 8 out of the whole one leaves an 8 px rim. The
                   // light inside starts 10 px in, so a 2 px line of the panel stays visible
                   // between the two.
                   c.fill(subtract(frame, offset(frame, -8)), withAlpha(kLime, 0.6f));
                   c.fill(offset(frame, -10),
                          Paint::radial({w / 2.f, h / 2.f}, w / 1.4f, kWhite, withAlpha(kLime, 0.2f)));
               }
           }});
}

// The vault's sign: its title, its light pulsing in ten frames.
void sign(Registry& r) {
    const int w = 520, h = 90;
    r.add({"S_CODIGOS_SECRETOS", 10, w, h, w / 2, h / 2, std::nullopt, [=](Canvas& c, int f) {
               // A full cosine turn over the ten frames: 1 at frame 0, 0 at frame 5, and frame 10
               // would equal frame 0, so the loop has no jump. It drives both the colour and the
               // panel's third number, which runs between 14 and 8.
               const float pulse = 0.5f + 0.5f * std::cos(f * 2 * 3.14159265f / 10);
               ShapeP body = roundRect(w / 2.f, h / 2.f, w / 2.f - 10, h / 2.f - 10, 20);
               neonPanel(c, body, mix(kMagenta, kViolet, pulse), 8 + 6 * pulse, 4);
               neonLabel(c, "BOVEDA - CODIGOS SECRETOS", w / 2.f, h / 2.f, 30, mix(kMagenta, kViolet, pulse), w - 50.f);
           }});
}

// Unlike the cards and buttons, this one has its origin at the top left corner, as it fills a
// whole 1024 by 576 screen. The gradient goes first because it covers everything under it.
void comingSoon(Registry& r) {
    r.add({"S_MENU_COMIIS_SOON", 1, 1024, 576, 0, 0, std::nullopt, [](Canvas& c, int) {
               c.fill(rect(0, 0, 1024, 576), Paint::linear({0, 0}, hex(0x0E1030), {0, 576}, kNight));
               emblem(c, 512, 200, 150, -10);
               titleWord(c, "PROXIMAMENTE", 512, 360, 64);
               neonLabel(c, "NUEVOS NIVELES EN CAMINO", 512, 440, 26, kCyan);
           }});
}

}  // namespace

void addBrowsers(Registry& r) {
    // These pages run without a gap from 1 to 37, so a frame is its page less one.
    cards(
        r, "S_NIVELES_QX_FULL", "VANTOR",
        {{"FULL", 1, 21, kCyan}, {"CINDRAL", 22, 24, kOrange}, {"ORVANE", 25, 34, kViolet}, {"FRISKET", 35, 37, kBlue}},
        "NIVEL");
    // There is no page 16: SPACE starts at 17, so frame 14 is page 15 and frame 15 is page 17.
    // From there on a frame is its page less two, and the 43 frames end at page 44.
    cards(r, "S_NIVELES_ZQ_FULL", "NEMBRA",
          {{"FULL", 1, 15, kMagenta},
           {"SPACE", 17, 24, kBlue},
           {"INFINITY", 25, 32, kViolet},
           {"ABSTRACT", 33, 44, kOrange}},
          "NIVEL");
    cards(r, "S_NIVELES_3D", "3D", {{"TRES DIMENSIONES", 1, 7, kOrange}}, "NIVEL");

    // Each tab repeats the name and colour its edition has in the card lists above; change them
    // together or a tab no longer matches its cards.
    tab(r, "S_ENTRA_QX_FULL", "FULL", kCyan);
    tab(r, "S_ENTRA_QX_CINDRAL", "CINDRAL", kOrange);
    tab(r, "S_ENTRA_QX_ORVANE", "ORVANE", kViolet);
    tab(r, "S_ENTRA_QX_FRISKET", "FRISKET", kBlue);
    tab(r, "S_ENTRDA_ZQ_FULL", "FULL", kMagenta);
    tab(r, "S_ENTRADA_ZQ_SPACE", "SPACE", kBlue);
    tab(r, "S_ENTRADA_ZQ_INFINITY", "INFINITY", kViolet);
    tab(r, "S_ENTRADA_ZQ_ABSTRACT", "ABSTRACT", kOrange);

    // The VANTOR, NEMBRA and 3D pairs take the colour of the first edition in their set's card
    // list.
    arrow(r, "S_NEXT_VANTOR", true, kCyan);
    arrow(r, "S_ATRAS_VANTOR", false, kCyan);
    arrow(r, "S_NEXT_NEMBRA", true, kMagenta);
    arrow(r, "S_ATRAS_NEMBRA", false, kMagenta);
    arrow(r, "S_NEXT_3D", true, kOrange);
    arrow(r, "S_ATRAS_3D", false, kOrange);
    arrow(r, "S_NEXT_ZENVS", true, kLime);
    arrow(r, "S_ATRAS_ZENVS", false, kLime);

    dots(r, "S_COSA_FULL", kCyan);
    dots(r, "S_COSA_ZENVT", kLime);

    zenvarCard(r);
    slotPicture(r);
    // Two sprite names share one picture. The play sign is cut out of the rounded box, so the
    // panel shows through the hole.
    for (const char* n : {"S_OBJECT387", "S_OBJECT384"}) {
        const int s = 88;
        r.add({n, 1, s, s, s / 2, s / 2, whole(s, s), [=](Canvas& c, int) {
                   neonPanel(c, circle(s / 2.f, s / 2.f, s / 2.f - 9), kRed, 8, 4);
                   ShapeP g = subtract(roundRect(s / 2.f, s / 2.f, 22, 15, 5), playGlyph(s / 2.f + 1, s / 2.f, 18));
                   c.fill(g, mix(kRed, kWhite, 0.35f));
               }});
    }

    // Seven separate sprites of three states each, not one sprite with a frame per level.
    for (int k = 1; k <= 7; ++k) kalvorinEntry(r, k);
    gateControl(r, "S_IMPOSIBLE_DEMON", "KALVORIN", 240, 96, kRed);
    gateControl(r, "S_OCULTO", "BOVEDA", 200, 84, kViolet);

    // Sizes are written out as plain numbers here: the origin 100, 36 is the middle of 200 by 72,
    // and the panel stops 10 px short of each edge.
    r.add({"S_KALVORIN_01", 1, 200, 72, 100, 36, whole(200, 72), [](Canvas& c, int) {
               neonPanel(c, roundRect(100, 36, 90, 26, 20), kLime, 8, 4);
               neonLabel(c, "ENTRAR", 100, 36, 26, kLime);
           }});
    r.add({"S_KALVORIN_02", 1, 64, 64, 32, 32, std::nullopt, [](Canvas& c, int) { emblem(c, 32, 32, 48); }});
    // The code field's sprite is never drawn: its size is the field's least
    // width (420) and its margin (44).
    r.add({"S_KALVORIN_03", 1, 420, 44, 210, 22, whole(420, 44),
           [](Canvas& c, int) { c.fill(roundRect(210, 22, 205, 20, 18), hex(0x052200)); }});
    door(r);
    sign(r);
    comingSoon(r);
}

}  // namespace art
