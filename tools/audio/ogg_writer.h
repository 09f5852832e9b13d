// OGG Vorbis encoding of a finished master.
#pragma once

#include <string>

#include "buffer.h"

namespace audio {

// Writes `audio` to `path` at Vorbis VBR `quality` (-0.1 to 1). The stream
// serial number is fixed so the same audio always gives the same bytes.
// Throws std::runtime_error when the encoder or the file fails.
void writeOgg(const StereoBuffer& audio, const std::string& path, float quality, const std::string& title);

}  // namespace audio
