// The drawing surface on a cairo context: the sketch as vector graphics in a
// PDF page (or any other cairo target). Coordinates are the design space of
// the sketch; the caller sets the context's transformation so that one
// design unit lands where it should.
#pragma once

#include "drawing/surface.h"

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;

class TCairoCrtac final : public TCrtac {
public:
    // Draws on C in its current user space. Texts are laid out with Pango in
    // the report's font (Liberation Sans, metric-compatible with Arial).
    explicit TCairoCrtac(cairo_t* C);
    ~TCairoCrtac() override;
    TCairoCrtac(const TCairoCrtac&) = delete;
    TCairoCrtac& operator=(const TCairoCrtac&) = delete;

    void Olovka(TBoja Boja, int Debljina, bool Crtkano) override;
    void BezOlovke() override;
    void Ispuna(TBoja Boja) override;
    void BezIspune() override;
    void Linija(int x1, int y1, int x2, int y2) override;
    void Poligon(std::span<const TTocka> Tocke) override;
    void Elipsa(int Lijevo, int Gore, int Desno, int Dolje) override;
    void Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje) override;
    void Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja, int Poravnanje, bool Grcki,
                bool Podebljano) override;

private:
    // Fills and outlines the current path by the state in force, then clears it.
    void Oboji();

    cairo_t* c;
    PangoContext* pango = nullptr;
    bool imaOlovku = false;
    TBoja bojaOlovke = 0;
    double sirinaOlovke = 1;
    bool crtkano = false;
    bool imaIspunu = false;
    TBoja bojaIspune = 0;
};

// Cairo source colour of a TBoja.
void PostaviBoju(cairo_t* C, TBoja Boja);
