// Registers this folder's object types: the vehicle modes and the wave's
// trail.
#include "core/registration.h"
#include "modes/O_WAVE_LINE.h"
#include "modes/P_BALL_NORMAL.h"
#include "modes/P_BEAT_NORMAL.h"
#include "modes/P_DRAGON_NORMAL.h"
#include "modes/P_ESTRELLA_NORMAL.h"
#include "modes/P_GRAVITY_NORMAL.h"
#include "modes/P_METEOR_NORMAL.h"
#include "modes/P_NAVE_NORMAL.h"
#include "modes/P_REI_NORMAL.h"
#include "modes/P_ROBOT_NORMAL.h"
#include "modes/P_SPIDER_NORMAL.h"
#include "modes/P_SWING_NORMAL.h"
#include "modes/P_UFO_NORMAL.h"
#include "modes/P_VOIDER_NORMAL.h"
#include "modes/P_WAVE_NORMAL.h"

namespace game {

// Adds the mode classes and the wave's line to the game definition, one call for each. Including a
// header adds nothing by itself, so a new mode needs its own call in this list. A type's settings
// stay with its class, as in the describe of the voider and the wave, which sets name, sprite and
// visibility.
void registerModes(eng::GameDefinition& def) {
    def.addType<P_BALL_NORMAL>();
    def.addType<P_NAVE_NORMAL>();
    def.addType<P_UFO_NORMAL>();
    def.addType<P_GRAVITY_NORMAL>();
    def.addType<P_WAVE_NORMAL>();
    def.addType<O_WAVE_LINE>();
    def.addType<P_ROBOT_NORMAL>();
    def.addType<P_SPIDER_NORMAL>();
    def.addType<P_SWING_NORMAL>();
    def.addType<P_VOIDER_NORMAL>();
    def.addType<P_BEAT_NORMAL>();
    def.addType<P_REI_NORMAL>();
    def.addType<P_METEOR_NORMAL>();
    def.addType<P_ESTRELLA_NORMAL>();
    def.addType<P_DRAGON_NORMAL>();
}

}  // namespace game
