// Starting sounds the songs copy and tweak, so every tune shares one palette.
#pragma once

#include "instruments.h"

namespace audio::presets {

Patch supersawLead();  // wide detuned saws, the big hook sound
Patch squareLead();    // hollow pulse with vibrato, chip-flavoured
Patch pluck();         // short filtered saw for arpeggios
Patch bell();          // two-operator FM, glassy
Patch warmPad();       // slow detuned saws, low-passed
Patch glassPad();      // soft square and triangle pad
Patch pluckBass();     // punchy filtered saw with sub
Patch reeseBass();     // detuned saws, driven, for dark tunes
Patch subBass();       // nearly pure sine

}  // namespace audio::presets
