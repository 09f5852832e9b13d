/*
 * Ties sound numbers to names, file names and render functions, and turns finished renders into
 * the manifest's JSON. The table is built on the first call to catalogue() and then shared, so a
 * Rendered can keep a plain pointer to its entry. Audio is only made when an entry's render
 * function is called.
 */
#include "catalogue.h"

#include <cmath>

#include "mixer.h"
#include "songs/songs.h"

namespace audio {

namespace {

SoundEntry songEntry(int number, const std::string& file, Song (*make)()) {
    // This first build is only read for its name, loop flag and tempo; the render function calls
    // make again, so the entry holds no Song.
    const Song song = make();
    return {number, song.name, file, true, song.loops, song.bpm, [make](double fs) { return renderSong(make(), fs); }};
}

}  // namespace

const std::vector<SoundEntry>& catalogue() {
    // Numbers are not indices: with 3 left out, number 4 sits at index 3.
    static const std::vector<SoundEntry> entries = [] {
        std::vector<SoundEntry> e;
        e.push_back(songEntry(0, "menu_sc.ogg", songs::Menu_SC));
        e.push_back(songEntry(1, "vault.ogg", songs::VAULT));
        e.push_back({2, "SOUND_MUERTE", "sound_muerte.ogg", false, false, 0.0, songs::SOUND_MUERTE});
        // Number 3 has no sound.
        e.push_back(songEntry(4, "practice.ogg", songs::PRACTICE));
        e.push_back(songEntry(5, "cancion_01.ogg", songs::Cancion_01));
        e.push_back(songEntry(6, "cancion_02.ogg", songs::Cancion_02));
        e.push_back(songEntry(7, "cancion_03.ogg", songs::Cancion_03));
        e.push_back(songEntry(8, "cancion_04.ogg", songs::Cancion_04));
        e.push_back(songEntry(9, "cancion_05.ogg", songs::Cancion_05));
        e.push_back(songEntry(10, "cancion_06.ogg", songs::Cancion_06));
        e.push_back(songEntry(11, "cancion_07.ogg", songs::Cancion_07));
        e.push_back(songEntry(12, "sound14.ogg", songs::sound14));
        e.push_back(songEntry(13, "cancion_09.ogg", songs::Cancion_09));
        return e;
    }();
    return entries;
}

nlohmann::json manifest(const std::vector<Rendered>& sounds) {
    nlohmann::json list = nlohmann::json::array();
    for (const Rendered& r : sounds) {
        // The length is kept to the millisecond: 12.34567 is written as 12.346.
        list.push_back({{"number", r.entry->number},
                        {"name", r.entry->name},
                        {"file", r.entry->file},
                        {"seconds", std::round(r.seconds * 1000.0) / 1000.0},
                        {"music", r.entry->music},
                        {"bpm", r.entry->bpm}});
    }
    return {{"version", 1}, {"sounds", list}};
}

}  // namespace audio
