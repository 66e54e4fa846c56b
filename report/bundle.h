// The result bundle: everything one displayed result consists of.
#pragma once

#include <string>

#include "design/bending.h"
#include "design/capacity.h"
#include "design/shear.h"
#include "drawing/sketch.h"
#include "reinforcement/options.h"

struct TIzvUlaz {
    std::string Naslov;
    VrstaElementa Element = VrstaGreda;
    TRezultat Rezultat;
    TPosmik Posmik;
    bool ImaOdabranu = false;
    TArmOpcija Odabrana;
    bool ImaTlacnu = false;
    TArmOpcija Tlacna;
    std::string Skica;          // metafile bytes, for the RTF report
    TCrtezPodaci SkicaPodaci;   // what the sketch is drawn from, for the PDF report
    double sMaxGlavne = 0;
    double sMaxRazdjelne = 0;
    double AsRazMin = 0;
    bool ImaRazdjelnu = false;
    TArmOpcija Razdjelna;
    bool RazmakOk = false;
    bool RazdjelnaOk = false;
    bool SavijanjeOk = false;
    std::string KontrolaRazmaka;
    std::string KontrolaRazdjelne;
    std::string KontrolaPovrsine;
    std::string Napomene;
    // Resistance of the chosen layout with the compression layout at NEd
    // (Izracunata false without a chosen layout).
    TNosivost Nosivost;
    // The report gets its chapter on the resistance.
    bool NosivostUIzvjestaju = false;
};
