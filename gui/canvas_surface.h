// The screen drawing surface: the sketch's design space of 1650 x 700 units
// scaled onto a QPainter area of Sirina x Visina pixels, proportions kept
// and centred.
#pragma once

#include <QColor>
#include <QFont>

#include "drawing/screen_scale.h"

class QPainter;

// The QColor of a 0x00BBGGRR colour.
QColor UQColor(TBoja Boja);

// Arial, or a face with Arial's metrics where Arial is missing.
QFont FontSkice(int Piksela, bool Podebljano);

class TCanvasCrtac final : public TCrtac {
public:
    // Platno is not owned; it stays in force for the life of the surface.
    // The pen and the brush start as a canvas's do: black solid pen of one
    // pixel, white solid brush.
    TCanvasCrtac(QPainter& Platno, int Sirina, int Visina);

    void Olovka(TBoja Boja, int Debljina, bool Crtkano) override;
    void BezOlovke() override;
    void Ispuna(TBoja Boja) override;
    void BezIspune() override;
    void Linija(int x1, int y1, int x2, int y2) override;
    void Poligon(std::span<const TTocka> Tocke) override;
    void Elipsa(int Lijevo, int Gore, int Desno, int Dolje) override;
    void Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje) override;
    void Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja, int Poravnanje,
                bool Grcki, bool Podebljano) override;

    const TEkranMjerilo& Mjerilo() const { return mjerilo; }

private:
    QPainter& platno;
    TEkranMjerilo mjerilo;
};
