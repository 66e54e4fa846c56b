// The sketch of the section: the beam section or the 100 cm slab strip to
// scale with its reinforcement and dimensions on the left, the strain and
// stress diagrams of the result on the right. Drawn onto any TCrtac in the
// design space of 1650 x 700 units.
#pragma once

#include "drawing/surface.h"
#include "design/element.h"

#include <cstdint>
#include <string>

// What the sketch is drawn from. Section lengths in cm, diameters in mm,
// spacings in cm, strains in per mille. Strings are marked-up texts.
struct TCrtezPodaci {
    VrstaElementa Element = VrstaGreda;
    double b = 0;
    double h = 0;
    double d1 = 0;
    double d2 = 0;
    double d = 0;
    bool ImaGlavnu = false;
    std::int32_t BrojGlavnih = 0;
    double fi1 = 0;
    double s1 = 0;
    std::string OpisGlavne;
    bool JedanRed = false;
    bool ImaDodatak = false;
    double fiDod = 0;
    double sDod = 0;
    bool ImaTlacnu = false;
    std::int32_t BrojTlacnih = 0;
    double fi2 = 0;
    double s2 = 0;
    std::string OpisTlacne;
    double fiSpone = 8.0;
    std::string OpisRazdjelne;
    bool BezRezultata = false;
    bool ImaMoment = false;
    bool VlakMaliEks = false;
    bool Dvostruko = false;
    double epsC = 0;
    double epsS1 = 0;
    double ksi = 0;
    double epsC2 = 2.0;
    double n = 2.0;
    double ka = 0;
    double z = 0;
};

// Resets the record: strings empty, every other field 0, then epsC2 = 2,
// n = 2 and fiSpone = 8.
void OcistiCrtezPodatke(TCrtezPodaci& P);

// Draws the sketch; nothing unless b, h and d are positive. A beam for
// element kind 0, else the slab strip; the diagrams last.
void CrtajSkicu(TCrtac& Crtac, const TCrtezPodaci& P);

// The colours of the sketch.
namespace Paleta {
constexpr TBoja Obris = BojaRgb(0x1F2A36);      // outline, dimensions and their texts
constexpr TBoja Presjek = BojaRgb(0xEEF1F4);    // section fill
constexpr TBoja Siva = BojaRgb(0x8A96A3);       // stirrup, extension lines, messages
constexpr TBoja Glavna = BojaRgb(0x2C6FBB);     // tension (main) bars and their texts
constexpr TBoja Tlacna = BojaRgb(0xC0392B);     // compression (top) bars and their texts
constexpr TBoja Dodatak = BojaRgb(0x1A3A80);    // second component of a slab's main layout
constexpr TBoja Razdjelna = BojaRgb(0x7FA7D6);  // slab distribution reinforcement
constexpr TBoja TlacnaZona = BojaRgb(0xF6D9D5); // compressed zone of the diagrams
constexpr TBoja VlacnaZona = BojaRgb(0xD9E6F6); // tensioned zone of the strain diagram
}  // namespace Paleta

// The pieces of the sketch, for the sketch code and its tests.
void CrtajGredu(TCrtac& Crtac, const TCrtezPodaci& P);
void CrtajPlocu(TCrtac& Crtac, const TCrtezPodaci& P);

// One bar: a disc of radius r centred on (x, y), filled, without outline.
void KrugSipke(TCrtac& Crtac, int x, int y, int r, TBoja Boja);

// Vertical dimension at x from y1 to y2: the line, ticks across at y1 and
// y2, oblique ticks at y1 and y2, then S at the middle, on the left
// (right-aligned) when TekstLijevo, else on the right.
void KotaVertikalna(TCrtac& Crtac, int x, int y1, int y2, const std::string& S, bool TekstLijevo);

// Horizontal dimension at y from x1 to x2, the same pieces; S centred 24
// units below (an empty S draws no text).
void KotaHorizontalna(TCrtac& Crtac, int y, int x1, int x2, const std::string& S);

// The strain and stress diagrams, or the message that stands for them.
// xDef: strain axis, xNap: stress axis, yVrh: compressed face, yAs1: tension
// reinforcement.
void Dijagrami(TCrtac& Crtac, const TCrtezPodaci& P, int xDef, int xNap, int yVrh, int yAs1);

// A line from (x1, y1) to (x2, y2) with a filled head, 16 long and 12.8
// wide, at (x2, y2).
void Strelica(TCrtac& Crtac, int x1, int y1, int x2, int y2, TBoja Boja, int Debljina);

// Number of bars of spacing s (cm) in the 100 cm strip: the integer part
// of 100/s + 0.000001; 0 for a spacing that is not positive, at most 1000.
int BrojSipkiUPojasu(double s);
