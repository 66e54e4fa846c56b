// The screen scale arithmetic that a screen surface uses: the design space
// fitted into a pixel area. Kept free of any toolkit so it can be tested
// alone.
#pragma once

#include "drawing/surface.h"

// Screen scale of a surface that fills Sirina x Visina pixels with the
// design space, keeping its proportions and centring it.
struct TEkranMjerilo {
    double Mjerilo = 1.0;  // pixels per design unit
    int PomakX = 0;        // pixel position of the design origin
    int PomakY = 0;

    static TEkranMjerilo Za(int Sirina, int Visina);

    int EkranX(int x) const { return Zaokruzi(x * Mjerilo) + PomakX; }
    int EkranY(int y) const { return Zaokruzi(y * Mjerilo) + PomakY; }
    TTocka Ekran(TTocka t) const { return Tocka(EkranX(t.x), EkranY(t.y)); }

    // Pixel width of a solid pen: the scaled width, at least 1.
    int SirinaOlovke(int Debljina) const;
    // Font height in pixels for a character height in design units:
    // negative (character height without internal leading), at most -7.
    int VisinaFonta(int Velicina) const;
    // Left x of a text w pixels wide drawn at design x with the alignment.
    int TekstLijevo(int x, int w, int Poravnanje) const;
    // Top y of a text t pixels high whose middle is at design y.
    int TekstGore(int y, int t) const { return EkranY(y) - Pola(t); }
};

// Pixel box of Elipsa and Pravokutnik for a canvas whose right and bottom
// edges are exclusive: (EkranX(Lijevo), EkranY(Gore)) to
// (EkranX(Desno) + 1, EkranY(Dolje) + 1).
struct TEkranOkvir {
    int Lijevo, Gore, Desno, Dolje;
};
TEkranOkvir EkranOkvir(const TEkranMjerilo& M, int Lijevo, int Gore, int Desno, int Dolje);
