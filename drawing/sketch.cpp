#include "drawing/sketch.h"

#include "design/number_format.h"

#include <algorithm>
#include <cmath>

void OcistiCrtezPodatke(TCrtezPodaci& P) { P = TCrtezPodaci{}; }

void CrtajSkicu(TCrtac& Crtac, const TCrtezPodaci& P)
{
    if (!(P.b > 0 && P.h > 0 && P.d > 0))
        return;
    if (P.Element == VrstaGreda)
        CrtajGredu(Crtac, P);
    else
        CrtajPlocu(Crtac, P);
}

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
    Crtac.Linija(x - 9, y1, x + 9, y1);
    Crtac.Linija(x - 9, y2, x + 9, y2);
    Crtac.Linija(x - 6, y1 + 6, x + 6, y1 - 6);
    Crtac.Linija(x - 6, y2 + 6, x + 6, y2 - 6);
    const int y = Pola(y1 + y2);
    if (TekstLijevo)
        CrtajTekst(Crtac, x - 12, y, S, 26, Paleta::Obris, PoravnanjeDesno, false);
    else
        CrtajTekst(Crtac, x + 12, y, S, 26, Paleta::Obris, PoravnanjeLijevo, false);
}

void KotaHorizontalna(TCrtac& Crtac, int y, int x1, int x2, const std::string& S)
{
    Crtac.Olovka(Paleta::Obris, 2, false);
    Crtac.Linija(x1, y, x2, y);
    Crtac.Linija(x1, y - 9, x1, y + 9);
    Crtac.Linija(x2, y - 9, x2, y + 9);
    Crtac.Linija(x1 - 6, y + 6, x1 + 6, y - 6);
    Crtac.Linija(x2 - 6, y + 6, x2 + 6, y - 6);
    if (!S.empty())
        CrtajTekst(Crtac, Pola(x1 + x2), y + 24, S, 26, Paleta::Obris, PoravnanjeSredina, false);
}

int BrojSipkiUPojasu(double s)
{
    if (!(s > 0))
        return 0;
    const double n = std::floor(100.0 / s + 0.000001);
    return static_cast<int>(std::min(n, 1000.0));
}

void CrtajGredu(TCrtac& Crtac, const TCrtezPodaci& P)
{
    const double b = P.b;
    const double h = P.h;
    const double k = std::min(470.0 / b, 530.0 / h);
    const int xL = 405 - Zaokruzi(b * k / 2);
    const auto X = [&](double v) { return xL + Zaokruzi(v * k); };
    const auto Y = [&](double v) { return 70 + Zaokruzi(v * k); };
    const int yT = 70;
    const int xR = X(b);
    const int yB = Y(h);

    // Outline.
    Crtac.Olovka(Paleta::Obris, 5, false);
    Crtac.Ispuna(Paleta::Presjek);
    Crtac.Pravokutnik(xL, yT, xR, yB);

    // Stirrup: its centre line lies the clear cover plus half its diameter
    // inside every face.
    const double c = std::max(P.d1 - P.fi1 / 20 - P.fiSpone / 10, 1.5);
    const double e = c + P.fiSpone / 20;
    Crtac.Olovka(Paleta::Siva, std::max(Zaokruzi(P.fiSpone / 10 * k), 2), false);
    Crtac.BezIspune();
    Crtac.Pravokutnik(X(e), Y(e), X(b - e), Y(h - e));

    // A row of m bars: the outer centres d1 from the side faces, the others
    // spread evenly between them, from left to right.
    const auto RedSipki = [&](int m, int y, int r, TBoja Boja) {
        if (m <= 0)
            return;
        if (m == 1) {
            KrugSipke(Crtac, X(b / 2), y, r, Boja);
            return;
        }
        const int x0 = X(P.d1);
        const int x1 = X(b - P.d1);
        for (int i = 0; i < m; ++i)
            KrugSipke(Crtac, x0 + Zaokruzi(static_cast<double>(i) * (x1 - x0) / (m - 1)), y, r, Boja);
    };

    // Tension bars, the lower row first.
    const int m = P.ImaGlavnu && P.BrojGlavnih >= 1 ? P.BrojGlavnih : 2;
    const int r = std::max(Zaokruzi(P.fi1 / 20 * k), 6);
    const int yS = Y(h - P.d1);
    int yG = yS;
    if (P.JedanRed || m <= 2) {
        RedSipki(m, yS, r, Paleta::Glavna);
    } else {
        const int dolje = (m + 1) / 2;
        RedSipki(dolje, yS, r, Paleta::Glavna);
        yG = Y(h - P.d1 - std::max(2.5, P.fi1 / 10) - P.fi1 / 10);
        RedSipki(m - dolje, yG, r, Paleta::Glavna);
    }

    // Compression bars, always drawn (two of 10 mm when none is chosen).
    const bool tlacna = P.ImaTlacnu && P.BrojTlacnih >= 1;
    const int mC = tlacna ? P.BrojTlacnih : 2;
    const double fiC = tlacna ? P.fi2 : 10.0;
    const int yC = Y(P.d2);
    RedSipki(mC, yC, std::max(Zaokruzi(fiC / 20 * k), 5), Paleta::Tlacna);

    // Layout texts inside the section.
    const int xSredina = Pola(xL + xR);
    if (!P.OpisGlavne.empty())
        CrtajTekst(Crtac, xSredina, yG - r - 26, P.OpisGlavne, 26, Paleta::Glavna, PoravnanjeSredina, true);
    if (!P.OpisTlacne.empty())
        CrtajTekst(Crtac, xSredina, yC + r + 26, P.OpisTlacne, 24, Paleta::Tlacna, PoravnanjeSredina, true);

    // Dimensions.
    KotaVertikalna(Crtac, xL - 50, yT, yB, "h = " + Broj1(h), true);
    KotaVertikalna(Crtac, xR + 45, yS, yB, "d1 = " + Broj1(P.d1), false);
    KotaVertikalna(Crtac, xR + 45, yT, yC, "d2 = " + Broj1(P.d2), false);
    KotaHorizontalna(Crtac, yB + 40, xL, xR, "b = " + Broj1(b) + " cm");

    Dijagrami(Crtac, P, 980, 1290, 70, yS);
}

void CrtajPlocu(TCrtac& Crtac, const TCrtezPodaci& P)
{
    const double h = P.h;
    double k = 5.8;
    if (h * 5.8 > 360)
        k = 360 / h;
    const int xL = 510 - Zaokruzi(50 * k);
    const int xR = xL + Zaokruzi(100 * k);
    const int yT = 330 - Zaokruzi(h * k / 2);
    const int yB = yT + Zaokruzi(h * k);

    // Outline.
    Crtac.Olovka(Paleta::Obris, 5, false);
    Crtac.Ispuna(Paleta::Presjek);
    Crtac.Pravokutnik(xL, yT, xR, yB);

    // Main bars: each in the middle of its own width s.
    const double s = P.s1 > 0 ? P.s1 : 20.0;
    const int r = std::max(Zaokruzi(P.fi1 / 20 * k), 5);
    const int yS = yB - Zaokruzi(P.d1 * k);
    const int N = BrojSipkiUPojasu(s);
    int xa = 0;
    int xb = 0;
    for (int i = 0; i < N; ++i) {
        const int x = xL + Zaokruzi((i + 0.5) * s * k);
        if (i == 1)
            xa = x;
        if (i == 2)
            xb = x;
        KrugSipke(Crtac, x, yS, r, Paleta::Glavna);
    }

    // Second component (second mesh or added bars) just above the main bars.
    int y2 = yS;
    int r2 = r;
    if (P.ImaDodatak && P.sDod > 0) {
        r2 = std::max(Zaokruzi(P.fiDod / 20 * k), 5);
        y2 = yS - r - r2 - 3;
        const int N2 = BrojSipkiUPojasu(P.sDod);
        for (int i = 0; i < N2; ++i)
            KrugSipke(Crtac, xL + Zaokruzi((i + 0.5) * P.sDod * k), y2, r2, Paleta::Dodatak);
    }

    // Distribution reinforcement, always drawn.
    const int yR = y2 - r2 - 5;
    Crtac.Olovka(Paleta::Razdjelna, std::max(Zaokruzi(0.9 * r), 3), false);
    Crtac.Linija(xL + 6, yR, xR - 6, yR);

    // Top bars.
    if (P.ImaTlacnu && P.s2 > 0) {
        const int r3 = std::max(Zaokruzi(P.fi2 / 20 * k), 5);
        const int y3 = yT + Zaokruzi(P.d2 * k);
        const int N3 = BrojSipkiUPojasu(P.s2);
        for (int i = 0; i < N3; ++i)
            KrugSipke(Crtac, xL + Zaokruzi((i + 0.5) * P.s2 * k), y3, r3, Paleta::Tlacna);
    }

    // Texts.
    if (!P.OpisGlavne.empty())
        CrtajTekst(Crtac, Pola(xL + xR), yT - 75, "glavna: " + P.OpisGlavne, 26, Paleta::Glavna,
                   PoravnanjeSredina, true);
    if (!P.OpisRazdjelne.empty())
        CrtajTekst(Crtac, xR - 12, yR - 24, "razdjelna: " + P.OpisRazdjelne, 22, Paleta::Glavna,
                   PoravnanjeDesno, false);

    // Dimensions.
    KotaVertikalna(Crtac, xL - 45, yT, yB, "h = " + Broj1(h), true);
    KotaVertikalna(Crtac, xR + 40, yS, yB, "d1 = " + Broj1(P.d1), false);

    // Spacing of the main bars, between the second and the third.
    if (N >= 3) {
        Crtac.Olovka(Paleta::Siva, 1, true);
        Crtac.Linija(xa, yS, xa, yT - 30);
        Crtac.Linija(xb, yS, xb, yT - 30);
        KotaHorizontalna(Crtac, yT - 30, xa, xb, "");
        CrtajTekst(Crtac, Pola(xa + xb), yT - 46, "s = " + BrojKratko(s) + " cm", 24, Paleta::Obris,
                   PoravnanjeSredina, false);
    }

    KotaHorizontalna(Crtac, yB + 40, xL, xR, "b = 100 cm (pojas)");

    Dijagrami(Crtac, P, 1125, 1370, 110, 560);
}
