// Start values of the globals, by the place that assigns them.
#include "core/defaults.h"

namespace game {

namespace {

void fill(eng::ValueArray& a, int first, int last, double v) {
    for (int i = first; i <= last; ++i) a[i] = v;
}

}  // namespace

void assignFirstRoomDefaults(GameState& s) {
    // Run state.
    s.juego = 2;
    s.dimension = 0;
    s.velocidad = 0;
    s.gravedad = 1;
    s.modo[0] = 0;
    s.modo[1] = 0;
    s.play = 1;
    s.infinito = 0;
    s.zoom = 0;
    s.color[0] = 0;
    s.flip = 0;
    s.xxx = 1;
    s.cuadros = kStepsPerSecond;
    s.teni = 0;
    s.xang = 0;
    s.vuela = 0;

    // Zenvar progress: level 1 open; the boot object locks 2..64 again.
    s.nivelgg[1] = 1;
    fill(s.nivelgg, 2, 6, 0);

    // Garage choices; `voider` is the boot object's.
    s.cuadrado = 1;
    s.navesp = 0;
    s.bolitag = 0;
    s.ufitocx = 0;
    s.wavexd = 0;
    s.robotico = 1;
    s.spidersxd = 1;
    s.swingsxd = 0;
    s.deathxd = 1;
    s.color[1] = 2;
    s.color[2] = 6;

    // Garage cursors.
    s.selector = 1;
    s.iconosec = 0;
    s.seleccion = 1;
    s.colorsitosxd[1] = 1;

    s.anuncios = 0;
    s.save = 0;

    // Read by nothing, kept so the save stays whole.
    s.fondo = 1;
    s.nivel[0] = 0;
    s.nivel[1] = 1;
    s.particlexd = 1;
    s.zicono = 0;
    s.xicono = 0;
    s.naving = 0;
    s.contador = 0;
    s.nivelmira = 1;
    s.nivelentra = 1000;
    s.player[5] = 1;
    s.levelxd = 1;
    s.full[1] = 1;
    s.low[1] = 0;
    fill(s.nlvl, 1, 20, 0);
}

void assignBootDefaults(GameState& s) {
    // Progress: Kalvorin 1..6 open, 7 and the secret gate locked.
    fill(s.nivelgg, 2, 64, 0);
    fill(s.lvlkalv, 1, 6, 1);
    s.lvlkalv[7] = 0;
    s.lvlkalv[8] = 0;
    s.lvlkalv[9] = 0;
    s.melopase = 0;
    s.puerta = 0;

    s.voider = 1;

    // Every set at edition and page 1.
    s.vtrskarn = 1;
    s.nivanto = 1;
    s.nembrskarn = 1;
    s.ninembr = 1;
    s.nizenv = 1;
    s.nitd = 1;

    // Settings and lock.
    s.sonido = 0;
    s.pobre = 0;
    s.mensajes = 0;
    s.save = 0;
    s.practixd = 0;

    // Read by nothing, kept so the save stays whole.
    fill(s.niveldemo, 1, 5, 1);
    for (eng::ValueArray* a : {&s.cuadradobloqueado, &s.navebloq, &s.bolitabloq, &s.ufitobloq, &s.wavebloq,
                               &s.robotbloq, &s.spiderbloq, &s.swingbloq, &s.partcubloq, &s.deathbloq}) {
        fill(*a, 1, 9, 0);
    }
    s.xd = 0;
    s.slow = 0;
    s.carga = 0;
}

void assignAdvertDefaults(GameState& s, const std::string& adUnitId) {
    s.bannerId = eng::Value(adUnitId);
    s.useTestAds = 0;
    s.bottomRight = 0;
    s.interLoading = 0;
}

void prepareDirectStart(eng::World& w) {
    GameState& s = w.state<GameState>();
    assignFirstRoomDefaults(s);
    assignBootDefaults(s);
    s.ya = 0;
}

}  // namespace game
