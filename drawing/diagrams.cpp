// Strain and stress diagrams beside the section.
#include "drawing/sketch.h"

#include "design/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>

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
        Tocka(Zaokruzi(x2 - 16 * ux + 6.4 * uy), Zaokruzi(y2 - 16 * uy - 6.4 * ux)),
        Tocka(Zaokruzi(x2 - 16 * ux - 6.4 * uy), Zaokruzi(y2 - 16 * uy + 6.4 * ux)),
    };
    Crtac.Poligon(glava);
}

void Dijagrami(TCrtac& Crtac, const TCrtezPodaci& P, int xDef, int xNap, int yVrh, int yAs1)
{
    const int xm = Pola(xDef + xNap);
    const int ym = Pola(yVrh + yAs1);

    // What stands in for the diagrams when there is nothing to show.
    if (P.BezRezultata) {
        CrtajTekst(Crtac, xm, ym, "pokrenite proracun", 28, Paleta::Siva, PoravnanjeSredina, false);
        return;
    }
    if (!P.Kombinacija.empty())
        CrtajTekst(Crtac, xm, VisinaSkice - 30, P.Kombinacija, 24, Paleta::Siva, PoravnanjeSredina, true);
    if (P.VlakMaliEks) {
        CrtajTekst(Crtac, xm, ym - 16, "vlak s malim ekscentricitetom", 26, Paleta::Glavna,
                   PoravnanjeSredina, false);
        CrtajTekst(Crtac, xm, ym + 18, "(cijeli presjek je vlacan)", 24, Paleta::Siva,
                   PoravnanjeSredina, false);
        return;
    }
    if (!P.ImaMoment) {
        CrtajTekst(Crtac, xm, ym, "MEd = 0", 26, Paleta::Siva, PoravnanjeSredina, false);
        return;
    }

    // Titles and axes.
    CrtajTekst(Crtac, xDef, yVrh - 45, "deformacije", 26, Paleta::Siva, PoravnanjeSredina, false);
    CrtajTekst(Crtac, xNap + 60, yVrh - 45, "naprezanja i sile", 26, Paleta::Siva, PoravnanjeSredina,
               false);
    Crtac.Olovka(Paleta::Obris, 2, false);
    Crtac.Linija(xDef, yVrh - 15, xDef, yAs1 + 15);
    Crtac.Linija(xNap, yVrh - 15, xNap, yAs1 + 15);

    // Strain scale: the larger strain is 150 units long.
    const double m = std::max(P.epsC, P.epsS1);
    if (!(m > 0))
        return;
    const double ks = 150 / m;
    const int yN = yVrh + Zaokruzi((yAs1 - yVrh) * P.ksi);
    const int xC = xDef + Zaokruzi(P.epsC * ks);
    const int xS = xDef - Zaokruzi(P.epsS1 * ks);

    // Strain diagram.
    Crtac.BezOlovke();
    Crtac.Ispuna(Paleta::TlacnaZona);
    const TTocka tlak[] = {Tocka(xDef, yVrh), Tocka(xC, yVrh), Tocka(xDef, yN)};
    Crtac.Poligon(tlak);
    Crtac.Ispuna(Paleta::VlacnaZona);
    const TTocka vlak[] = {Tocka(xDef, yN), Tocka(xS, yAs1), Tocka(xDef, yAs1)};
    Crtac.Poligon(vlak);
    Crtac.Olovka(Paleta::Obris, 3, false);
    Crtac.Linija(xC, yVrh, xS, yAs1);
    Crtac.Olovka(Paleta::Tlacna, 3, false);
    Crtac.Linija(xDef, yVrh, xC, yVrh);
    Crtac.Olovka(Paleta::Glavna, 3, false);
    Crtac.Linija(xS, yAs1, xDef, yAs1);

    // Neutral axis across both diagrams.
    Crtac.Olovka(Paleta::Siva, 1, true);
    Crtac.Linija(xDef - 175, yN, xNap + 230, yN);

    // Strain texts.
    CrtajTekst(Crtac, xC + 10, yVrh, "{eps}c2 = " + Broj2(P.epsC) + " {prom}", 24, Paleta::Tlacna,
               PoravnanjeLijevo, false);
    CrtajTekst(Crtac, xS - 10, yAs1, "{eps}s1 = " + Broj2(P.epsS1) + " {prom}", 24, Paleta::Glavna,
               PoravnanjeDesno, false);
    CrtajTekst(Crtac, xDef + 12, yN + 22, "x = {ksi}{.}d = " + Broj1(P.ksi * P.d) + " cm", 24,
               Paleta::Obris, PoravnanjeLijevo, false);

    // Concrete stress block: the parabola-rectangle diagram, 110 units wide at
    // full strength, sampled at 40 equal steps of depth from the neutral axis
    // up to the compressed face.
    std::array<TTocka, 43> blok;
    blok[0] = Tocka(xNap, yN);
    for (int i = 0; i <= 40; ++i) {
        const double e = i * P.epsC / 40;
        const double f = e >= P.epsC2 ? 1.0 : 1.0 - std::pow(1.0 - e / P.epsC2, P.n);
        blok[static_cast<size_t>(i + 1)] =
            Tocka(xNap + Zaokruzi(110 * f), yN - Zaokruzi(static_cast<double>(i) / 40 * (yN - yVrh)));
    }
    blok[42] = Tocka(xNap, yVrh);
    Crtac.Olovka(Paleta::Tlacna, 2, false);
    Crtac.Ispuna(Paleta::TlacnaZona);
    Crtac.Poligon(blok);
    CrtajTekst(Crtac, xNap + 55, yVrh - 16, "fcd", 22, Paleta::Tlacna, PoravnanjeSredina, false);

    // Internal forces.
    const int yFc = yVrh + Zaokruzi((yN - yVrh) * P.ka);
    Strelica(Crtac, xNap + 230, yFc, xNap + 6, yFc, Paleta::Tlacna, 4);
    CrtajTekst(Crtac, xNap + 238, P.Dvostruko ? yFc + 16 : yFc, "Fc", 26, Paleta::Tlacna,
               PoravnanjeLijevo, false);
    Strelica(Crtac, xNap + 6, yAs1, xNap + 230, yAs1, Paleta::Glavna, 4);
    CrtajTekst(Crtac, xNap + 238, yAs1, "Fs1", 26, Paleta::Glavna, PoravnanjeLijevo, false);
    if (P.Dvostruko) {
        const int yS2 = yVrh + Zaokruzi(P.d2 / P.d * (yAs1 - yVrh));
        Strelica(Crtac, xNap + 230, yS2, xNap + 6, yS2, Paleta::Tlacna, 3);
        CrtajTekst(Crtac, xNap + 238, yS2 - 16, "Fs2", 24, Paleta::Tlacna, PoravnanjeLijevo, false);
    }

    // Lever arm.
    KotaVertikalna(Crtac, xNap - 45, yFc, yAs1, "z = " + Broj1(P.z), true);
}
