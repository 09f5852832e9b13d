// Reading a whole file that came from outside (a save slot, a room or level
// file, an input script, a settings file). Only a regular file is read, and
// only up to a size cap: a folder, a FIFO or a device is refused at once
// rather than blocking or reading without end.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

struct FileText {
    // Refused: not a regular file, or it cannot be opened or read.
    enum class Status { Read, Missing, Refused, TooLarge };
    Status status = Status::Missing;
    std::string text;  // the contents when Read
    std::string why;   // the reason when not Read, e.g. "Permission denied"
};

FileText readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace eng
