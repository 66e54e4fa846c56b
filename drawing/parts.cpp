#include "drawing/parts.h"

#include <cmath>

namespace {

// The pieces of a dimension line, in design units.
constexpr int PolaCrtice = 9;           // half length of the ticks across the line
constexpr int PolaKoseCrtice = 6;       // half extent of the oblique ticks, each way
constexpr int RazmakTekstaSbocna = 12;  // a vertical dimension's text from the line
constexpr int RazmakTekstaIspod = 24;   // a horizontal dimension's text below the line

// The head of an arrow: its length along the line and half its width.
constexpr double DuljinaGlave = 16;
constexpr double PolaSirineGlave = 6.4;

}  // namespace

void KrugSipke(TCrtac& Crtac, int x, int y, int r, TBoja Boja)
{
    Crtac.BezOlovke();
    Crtac.Ispuna(Boja);
    Crtac.Elipsa(x - r, y - r, x + r, y + r);
}

void KotaVertikalna(TCrtac& Crtac, int x, int y1, int y2, const std::string& S, bool TekstLijevo)
{
    Crtac.Olovka(Paleta::Obris, 2, false);
    Crtac.Linija(x, y1, x, y2);
    Crtac.Linija(x - PolaCrtice, y1, x + PolaCrtice, y1);
    Crtac.Linija(x - PolaCrtice, y2, x + PolaCrtice, y2);
    Crtac.Linija(x - PolaKoseCrtice, y1 + PolaKoseCrtice, x + PolaKoseCrtice, y1 - PolaKoseCrtice);
    Crtac.Linija(x - PolaKoseCrtice, y2 + PolaKoseCrtice, x + PolaKoseCrtice, y2 - PolaKoseCrtice);
    const int y = Pola(y1 + y2);
    if (TekstLijevo)
        CrtajTekst(Crtac, x - RazmakTekstaSbocna, y, S, VelicinaTeksta::Glavni, Paleta::Obris, PoravnanjeDesno,
                   false);
    else
        CrtajTekst(Crtac, x + RazmakTekstaSbocna, y, S, VelicinaTeksta::Glavni, Paleta::Obris, PoravnanjeLijevo,
                   false);
}

void KotaHorizontalna(TCrtac& Crtac, int y, int x1, int x2, const std::string& S)
{
    Crtac.Olovka(Paleta::Obris, 2, false);
    Crtac.Linija(x1, y, x2, y);
    Crtac.Linija(x1, y - PolaCrtice, x1, y + PolaCrtice);
    Crtac.Linija(x2, y - PolaCrtice, x2, y + PolaCrtice);
    Crtac.Linija(x1 - PolaKoseCrtice, y + PolaKoseCrtice, x1 + PolaKoseCrtice, y - PolaKoseCrtice);
    Crtac.Linija(x2 - PolaKoseCrtice, y + PolaKoseCrtice, x2 + PolaKoseCrtice, y - PolaKoseCrtice);
    if (!S.empty())
        CrtajTekst(Crtac, Pola(x1 + x2), y + RazmakTekstaIspod, S, VelicinaTeksta::Glavni, Paleta::Obris,
                   PoravnanjeSredina, false);
}

void Strelica(TCrtac& Crtac, int x1, int y1, int x2, int y2, TBoja Boja, int Debljina)
{
    Crtac.Olovka(Boja, Debljina, false);
    Crtac.Linija(x1, y1, x2, y2);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double L = std::sqrt(dx * dx + dy * dy);
    if (L < 1)
        return;
    const double ux = dx / L;
    const double uy = dy / L;
    Crtac.Ispuna(Boja);
    const TTocka glava[] = {
        Tocka(x2, y2),
        Tocka(Zaokruzi(x2 - DuljinaGlave * ux + PolaSirineGlave * uy),
              Zaokruzi(y2 - DuljinaGlave * uy - PolaSirineGlave * ux)),
        Tocka(Zaokruzi(x2 - DuljinaGlave * ux - PolaSirineGlave * uy),
              Zaokruzi(y2 - DuljinaGlave * uy + PolaSirineGlave * ux)),
    };
    Crtac.Poligon(glava);
}
