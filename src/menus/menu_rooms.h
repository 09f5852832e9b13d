// Creation code of the seven menu rooms.
#pragma once

namespace eng {
class GameDefinition;
}

namespace game {

void registerMenuRooms(eng::GameDefinition& def);

}  // namespace game
