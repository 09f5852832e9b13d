// Creation code of the menu rooms.
#pragma once

namespace eng {
class GameDefinition;
}

namespace game {

void registerMenuRooms(eng::GameDefinition& def);

}  // namespace game
