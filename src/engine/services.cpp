// Names of requests as the headless report prints them.
#include "engine/services.h"

namespace eng {

const char* requestKindName(RequestKind k) {
    switch (k) {
        case RequestKind::RoomChange:
            return "room-change";
        case RequestKind::SoundPlay:
            return "sound-play";
        case RequestKind::SoundLoop:
            return "sound-loop";
        case RequestKind::SoundStop:
            return "sound-stop";
        case RequestKind::SoundStopAll:
            return "sound-stop-all";
        case RequestKind::SoundPauseAll:
            return "sound-pause-all";
        case RequestKind::SoundResumeAll:
            return "sound-resume-all";
        case RequestKind::AdInit:
            return "ad-init";
        case RequestKind::AdLoad:
            return "ad-load";
        case RequestKind::AdShow:
            return "ad-show";
        case RequestKind::OpenUrl:
            return "open-url";
        case RequestKind::Fullscreen:
            return "fullscreen";
        case RequestKind::Cursor:
            return "cursor";
        case RequestKind::MessageBox:
            return "message-box";
        case RequestKind::Save:
            return "save";
        case RequestKind::Load:
            return "load";
        case RequestKind::Quit:
            return "quit";
    }
    return "unknown";
}

}  // namespace eng
