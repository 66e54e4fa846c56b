// Sketch records of typical sections, with values as the bending design
// gives them (C30/37, B500B, alfa_cc = 1).
#pragma once

#include "drawing/sketch.h"

namespace primjeri {

// The fields of the start-up preview.
inline void PostaviPregled(TCrtezPodaci& P)
{
    P.Element = VrstaGreda;
    P.BezRezultata = true;
    P.b = 30;
    P.h = 50;
    P.d1 = 5;
    P.d2 = 5;
    P.d = 45;
    P.fi1 = 16;
    P.s1 = 20;
}

// Before any calculation: the start-up geometry b = 30, h = 50, d1 = 5,
// written over whatever P held, as the window reuses its record.
inline void UPregled(TCrtezPodaci& P)
{
    OcistiCrtezPodatke(P);
    PostaviPregled(P);
}

inline TCrtezPodaci GredaPregled()
{
    TCrtezPodaci P;
    UPregled(P);
    return P;
}

// MEd = 200 kNm: singly reinforced, 6 bars of 16 mm in two rows, no
// compression layout (placeholder bars on top).
inline TCrtezPodaci GredaJednostruko()
{
    TCrtezPodaci P = GredaPregled();
    P.BezRezultata = false;
    P.ImaGlavnu = true;
    P.BrojGlavnih = 6;
    P.fi1 = 16;
    P.s1 = 0;
    P.OpisGlavne = "6 {fi}16";
    P.JedanRed = false;
    P.fiSpone = 8;
    P.ImaMoment = true;
    P.epsC = 3.5;
    P.epsS1 = 12.106832;
    P.ksi = 0.224261;
    P.epsC2 = 2;
    P.n = 2;
    P.ka = 0.415966;
    P.z = 40.8022;
    return P;
}

// MEd = 450 kNm: doubly reinforced, 6 bars of 25 mm below, 3 of 16 mm on top.
inline TCrtezPodaci GredaDvostruko()
{
    TCrtezPodaci P = GredaJednostruko();
    P.fi1 = 25;
    P.OpisGlavne = "6 {fi}25";
    P.ImaTlacnu = true;
    P.BrojTlacnih = 3;
    P.fi2 = 16;
    P.OpisTlacne = "3 {fi}16";
    P.fiSpone = 10;
    P.Dvostruko = true;
    P.epsS1 = 4.277778;
    P.ksi = 0.45;
    P.z = 36.5767;
    return P;
}

// Slab h = 20, d1 = 3, MEd = 40 kNm/m: mesh Q-335 plus bars of 10 mm at 20 cm.
inline TCrtezPodaci PlocaMrezaSipke()
{
    TCrtezPodaci P;
    OcistiCrtezPodatke(P);
    P.Element = VrstaPlocaMrezaSipke;
    P.b = 100;
    P.h = 20;
    P.d1 = 3;
    P.d2 = 3;
    P.d = 17;
    P.ImaGlavnu = true;
    P.fi1 = 8;
    P.s1 = 15;
    P.OpisGlavne = "Q-335 + {fi}10/20 cm";
    P.ImaDodatak = true;
    P.fiDod = 10;
    P.sDod = 20;
    P.OpisRazdjelne = "Q-335";
    P.ImaMoment = true;
    P.epsC = 2.270636;
    P.epsS1 = 20;
    P.ksi = 0.101956;
    P.epsC2 = 2;
    P.n = 2;
    P.ka = 0.383706;
    P.z = 16.3349;
    return P;
}

}  // namespace primjeri
