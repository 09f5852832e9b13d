// The game's globals: one ValueArray per name, for the whole run.
//
// Every room and object reads and writes these directly by name and index
// (index 0 where nothing else is meant). A field left default-constructed is
// unset until a room or object assigns it. The whole-state save and the
// headless report go through visit(), so a global added here must also get
// its ENG_FIELD line, or it is silently left out of the save.
#pragma once

#include "engine/state.h"
#include "engine/value.h"

namespace game {

struct GameState : eng::State<GameState> {
    // ---- run state (level rooms reset most of these on entry) ----
    eng::ValueArray juego;           // play style
    eng::ValueArray dimension;       // run direction: 0 rightward, 1 leftward
    eng::ValueArray velocidad;       // speed code
    eng::ValueArray gravedad;        // gravity sign: 1 ground below, -1 above
    eng::ValueArray modo;            // [0] orb flight, [1] landed / spider shot, [2] rei glide
    eng::ValueArray play;            // mode code of the current mode
    eng::ValueArray infinito;        // corridor-wall switch of the mode portals
    eng::ValueArray zoom;            // zoom code
    eng::ValueArray color;           // [0] level colour, [1] colour 1, [2] colour 2
    eng::ValueArray flip;            // mirror switch (scalar)
    eng::ValueArray xxx;             // horizontal factor of the mirrored picture (scalar)
    eng::ValueArray cuadros;         // steps per second
    eng::ValueArray teni;            // player size published for the icon layers
    eng::ValueArray xang;            // player drawn angle for the icon layers
    eng::ValueArray vuela;           // robot rising
    eng::ValueArray telep;           // mode code to re-create after a teleport
    eng::ValueArray angle;           // view angle in degrees (scalar)
    eng::ValueArray rotacion;        // view spin: 0 none, 1 grows, -1 falls
    eng::ValueArray pause;           // 1 while the pause screen is open (scalar)
    eng::ValueArray ya;              // spawn flag
    eng::ValueArray musicakalvorin;  // level track number, unset for none

    // ---- progress ----
    eng::ValueArray nivelgg;   // Zenvar level status by index
    eng::ValueArray lvlkalv;   // Kalvorin level status 1..7, [9] secret gate
    eng::ValueArray melopase;  // 1 once Kalvorin level 7 is completed
    eng::ValueArray puerta;    // vault door: 0 closed, 1 open

    // ---- garage choices ----
    eng::ValueArray cuadrado;
    eng::ValueArray navesp;
    eng::ValueArray bolitag;
    eng::ValueArray ufitocx;
    eng::ValueArray wavexd;
    eng::ValueArray robotico;
    eng::ValueArray spidersxd;
    eng::ValueArray swingsxd;
    eng::ValueArray voider;
    eng::ValueArray deathxd;

    // ---- cursors of the garage and the menus ----
    eng::ValueArray selector;      // garage tab 1..10
    eng::ValueArray iconosec;      // icon page
    eng::ValueArray seleccion;     // selected icon slot plus 1
    eng::ValueArray colorsitosxd;  // [1] colour page 1..4
    eng::ValueArray vtrskarn;      // Vantor edition shown
    eng::ValueArray nivanto;       // Vantor level card page
    eng::ValueArray nembrskarn;    // Nembra edition shown
    eng::ValueArray ninembr;       // Nembra level card page
    eng::ValueArray nizenv;        // Zenvar page 1..8
    eng::ValueArray nitd;          // 3D set page 1..7

    // ---- settings, lock and counters ----
    eng::ValueArray sonido;    // 0 sound on, 1 muted
    eng::ValueArray pobre;     // low detail: 0 off, 1 on
    eng::ValueArray mensajes;  // transition lock
    eng::ValueArray anuncios;  // deaths since the last interstitial
    eng::ValueArray save;      // practice checkpoint number (scalar)
    eng::ValueArray practixd;  // practice switch

    // ---- menu room values ----
    eng::ValueArray rooms;         // hub room of the back button (a room name)
    eng::ValueArray fondoanimado;  // 0 animated level background, 1 none
    eng::ValueArray textkelo;      // the vault code field's typed text, copied each step

    // ---- the vault keeper ----
    eng::ValueArray queseyo;  // index of the keeper's line on show
    eng::ValueArray dialogo;  // the keeper's lines

    // ---- text fields, each entry indexed by field number ----
    eng::ValueArray xx, yy;      // anchor
    eng::ValueArray InputType;   // 0 any, 1 letters, 2 digits
    eng::ValueArray textdef;     // placeholder
    eng::ValueArray textAlign;   // 0 starts, 1 ends, 2 centred on the anchor
    eng::ValueArray textshow;    // typed text as stored ("#" as the pair "\#")
    eng::ValueArray text;        // text shown at the last drawing
    eng::ValueArray MaxChar;     // limit in characters; -1 none
    eng::ValueArray pass;        // 1 masked
    eng::ValueArray Selected;    // 1 has the keyboard focus
    eng::ValueArray EnterAllow;  // 1 Enter types its character
    eng::ValueArray SpaceAllow;  // 1 Space types a blank
    eng::ValueArray textWidth;   // box measured by the last backdrop drawing
    eng::ValueArray textHeight;

    // ---- written by level rooms, read by nothing ----
    eng::ValueArray muqx;
    eng::ValueArray muzq;
    eng::ValueArray hcosa;
    eng::ValueArray nivelactual;
    eng::ValueArray pollas;

    // ---- assigned at start-up, read by nothing; kept so the save is whole ----
    eng::ValueArray fondo;
    eng::ValueArray nivel;
    eng::ValueArray particlexd;
    eng::ValueArray zicono;
    eng::ValueArray xicono;
    eng::ValueArray naving;
    eng::ValueArray contador;
    eng::ValueArray nivelmira;
    eng::ValueArray nivelentra;
    eng::ValueArray player;
    eng::ValueArray levelxd;
    eng::ValueArray full;
    eng::ValueArray low;
    eng::ValueArray nlvl;
    eng::ValueArray niveldemo;
    eng::ValueArray cuadradobloqueado;
    eng::ValueArray navebloq;
    eng::ValueArray bolitabloq;
    eng::ValueArray ufitobloq;
    eng::ValueArray wavebloq;
    eng::ValueArray robotbloq;
    eng::ValueArray spiderbloq;
    eng::ValueArray swingbloq;
    eng::ValueArray partcubloq;
    eng::ValueArray deathbloq;
    eng::ValueArray xd;
    eng::ValueArray slow;
    eng::ValueArray carga;

    // ---- advertising ----
    eng::ValueArray bannerId;  // the ad-unit identifier
    eng::ValueArray useTestAds;
    eng::ValueArray bottomRight;
    eng::ValueArray interLoading;  // 1 just before each interstitial

    void visit(eng::StateVisitor& v) override {
        ENG_FIELD(v, juego);
        ENG_FIELD(v, dimension);
        ENG_FIELD(v, velocidad);
        ENG_FIELD(v, gravedad);
        ENG_FIELD(v, modo);
        ENG_FIELD(v, play);
        ENG_FIELD(v, infinito);
        ENG_FIELD(v, zoom);
        ENG_FIELD(v, color);
        ENG_FIELD(v, flip);
        ENG_FIELD(v, xxx);
        ENG_FIELD(v, cuadros);
        ENG_FIELD(v, teni);
        ENG_FIELD(v, xang);
        ENG_FIELD(v, vuela);
        ENG_FIELD(v, telep);
        ENG_FIELD(v, angle);
        ENG_FIELD(v, rotacion);
        ENG_FIELD(v, pause);
        ENG_FIELD(v, ya);
        ENG_FIELD(v, musicakalvorin);

        ENG_FIELD(v, nivelgg);
        ENG_FIELD(v, lvlkalv);
        ENG_FIELD(v, melopase);
        ENG_FIELD(v, puerta);

        ENG_FIELD(v, cuadrado);
        ENG_FIELD(v, navesp);
        ENG_FIELD(v, bolitag);
        ENG_FIELD(v, ufitocx);
        ENG_FIELD(v, wavexd);
        ENG_FIELD(v, robotico);
        ENG_FIELD(v, spidersxd);
        ENG_FIELD(v, swingsxd);
        ENG_FIELD(v, voider);
        ENG_FIELD(v, deathxd);

        ENG_FIELD(v, selector);
        ENG_FIELD(v, iconosec);
        ENG_FIELD(v, seleccion);
        ENG_FIELD(v, colorsitosxd);
        ENG_FIELD(v, vtrskarn);
        ENG_FIELD(v, nivanto);
        ENG_FIELD(v, nembrskarn);
        ENG_FIELD(v, ninembr);
        ENG_FIELD(v, nizenv);
        ENG_FIELD(v, nitd);

        ENG_FIELD(v, sonido);
        ENG_FIELD(v, pobre);
        ENG_FIELD(v, mensajes);
        ENG_FIELD(v, anuncios);
        ENG_FIELD(v, save);
        ENG_FIELD(v, practixd);

        ENG_FIELD(v, rooms);
        ENG_FIELD(v, fondoanimado);
        ENG_FIELD(v, textkelo);

        ENG_FIELD(v, queseyo);
        ENG_FIELD(v, dialogo);

        ENG_FIELD(v, xx);
        ENG_FIELD(v, yy);
        ENG_FIELD(v, InputType);
        ENG_FIELD(v, textdef);
        ENG_FIELD(v, textAlign);
        ENG_FIELD(v, textshow);
        ENG_FIELD(v, text);
        ENG_FIELD(v, MaxChar);
        ENG_FIELD(v, pass);
        ENG_FIELD(v, Selected);
        ENG_FIELD(v, EnterAllow);
        ENG_FIELD(v, SpaceAllow);
        ENG_FIELD(v, textWidth);
        ENG_FIELD(v, textHeight);

        ENG_FIELD(v, muqx);
        ENG_FIELD(v, muzq);
        ENG_FIELD(v, hcosa);
        ENG_FIELD(v, nivelactual);
        ENG_FIELD(v, pollas);

        ENG_FIELD(v, fondo);
        ENG_FIELD(v, nivel);
        ENG_FIELD(v, particlexd);
        ENG_FIELD(v, zicono);
        ENG_FIELD(v, xicono);
        ENG_FIELD(v, naving);
        ENG_FIELD(v, contador);
        ENG_FIELD(v, nivelmira);
        ENG_FIELD(v, nivelentra);
        ENG_FIELD(v, player);
        ENG_FIELD(v, levelxd);
        ENG_FIELD(v, full);
        ENG_FIELD(v, low);
        ENG_FIELD(v, nlvl);
        ENG_FIELD(v, niveldemo);
        ENG_FIELD(v, cuadradobloqueado);
        ENG_FIELD(v, navebloq);
        ENG_FIELD(v, bolitabloq);
        ENG_FIELD(v, ufitobloq);
        ENG_FIELD(v, wavebloq);
        ENG_FIELD(v, robotbloq);
        ENG_FIELD(v, spiderbloq);
        ENG_FIELD(v, swingbloq);
        ENG_FIELD(v, partcubloq);
        ENG_FIELD(v, deathbloq);
        ENG_FIELD(v, xd);
        ENG_FIELD(v, slow);
        ENG_FIELD(v, carga);

        ENG_FIELD(v, bannerId);
        ENG_FIELD(v, useTestAds);
        ENG_FIELD(v, bottomRight);
        ENG_FIELD(v, interLoading);
    }
};

}  // namespace game
