// The two colour tables the effects tint with, in one include.
#pragma once

#include "effects/effect_palette.h"
#include "icons/icon_palette.h"
