// Every tune of the game, one function per sound, each in its own file.
#pragma once

#include "../buffer.h"
#include "../song.h"

namespace audio::songs {

Song Menu_SC();
Song VAULT();
Song PRACTICE();
Song Cancion_01();
Song Cancion_02();
Song Cancion_03();
Song Cancion_04();
Song Cancion_05();
Song Cancion_06();
Song Cancion_07();
Song sound14();
Song Cancion_09();

// The death sound is an effect, not a song: rendered straight from voices.
StereoBuffer SOUND_MUERTE(double fs);

}  // namespace audio::songs
