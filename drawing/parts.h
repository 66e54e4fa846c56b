// The pieces that the sketch of the section, its strain and stress diagrams
// and the M–N diagram share: the palette, the text heights, a bar, the
// dimension lines and an arrow. All in the design space of surface.h.
#pragma once

#include "drawing/surface.h"

#include <string>

// The colours of the drawings.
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

// Text heights in design units, from the largest: a message that stands in
// for a drawing; the main texts (dimensions, titles, the main layout, the
// forces); the secondary ones (the compression layout, strains, the slab's
// spacing); the small ones (the distribution layout, fcd, axis values).
namespace VelicinaTeksta {
constexpr int Poruka = 28;
constexpr int Glavni = 26;
constexpr int Sporedni = 24;
constexpr int Mali = 22;
}  // namespace VelicinaTeksta

// One bar: a disc of radius r centred on (x, y), filled, without outline.
void KrugSipke(TCrtac& Crtac, int x, int y, int r, TBoja Boja);

// Vertical dimension at x from y1 to y2: the line, ticks across at y1 and
// y2, oblique ticks at y1 and y2, then S at the middle, on the left
// (right-aligned) when TekstLijevo, else on the right.
void KotaVertikalna(TCrtac& Crtac, int x, int y1, int y2, const std::string& S, bool TekstLijevo);

// Horizontal dimension at y from x1 to x2, the same pieces; S centred 24
// units below (an empty S draws no text).
void KotaHorizontalna(TCrtac& Crtac, int y, int x1, int x2, const std::string& S);

// A line from (x1, y1) to (x2, y2) with a filled head, 16 long and 12.8
// wide, at (x2, y2).
void Strelica(TCrtac& Crtac, int x1, int y1, int x2, int y2, TBoja Boja, int Debljina);
