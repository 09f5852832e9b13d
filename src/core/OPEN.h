// The opening transition of every menu and level room: holds the transition
// lock `mensajes` until its animation ends or it touches the freeze object.
#pragma once

#include "core/game_object.h"

namespace game {

class O_CARGA_XD;

class OPEN : public GameObject<OPEN> {
public:
    static void describe(eng::TypeBuilder<OPEN>& b);
    void onCreate() override;
    void onAnimationEnd() override;
    void touchFreeze(O_CARGA_XD& other);

private:
    void finish();
};

}  // namespace game
