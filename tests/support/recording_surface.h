// A drawing surface that lists the operations it receives, each shape with
// the pen and fill in force when it was drawn. Drawing code is tested as a
// sequence of calls with it.
#pragma once

#include "drawing/surface.h"

#include <array>
#include <string>
#include <vector>

enum class TVrstaPoziva {
    Olovka,
    BezOlovke,
    Ispuna,
    BezIspune,
    Linija,
    Poligon,
    Elipsa,
    Pravokutnik,
    Natpis,
};

// Pen and fill state as a surface holds it.
struct TStanjeCrtaca {
    bool ImaOlovku = false;  // false before any pen and after BezOlovke
    TBoja BojaOlovke = 0;
    int Debljina = 0;        // as asked; a dashed pen draws 1 wide anyway
    bool Crtkano = false;
    bool ImaIspunu = false;  // false before any fill and after BezIspune
    TBoja BojaIspune = 0;
};

struct TPoziv {
    TVrstaPoziva Vrsta = TVrstaPoziva::Linija;
    // Olovka, Ispuna: the arguments. Shapes and texts: the state in force.
    TStanjeCrtaca Stanje;
    // Linija: x1, y1, x2, y2. Elipsa, Pravokutnik: Lijevo, Gore, Desno,
    // Dolje. Natpis: x, y.
    std::array<int, 4> K{};
    std::vector<TTocka> Tocke;  // Poligon
    // Natpis
    std::string S;  // code-page bytes as received
    int Velicina = 0;
    TBoja BojaTeksta = 0;
    int Poravnanje = 0;
    bool Grcki = false;
    bool Podebljano = false;

    // S decoded from its code page.
    std::string TekstUtf8() const;
    // One readable line, e.g. "Linija 10 20 30 40 olovka #1F2A36 2".
    std::string Opis() const;
};

// "#RRGGBB" of a colour.
std::string BojaHex(TBoja b);

class TSnimacCrtac final : public TCrtac {
public:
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

    std::vector<TPoziv> Pozivi;

    // All calls of one kind, in order.
    std::vector<TPoziv> Samo(TVrstaPoziva v) const;
    // Texts (decoded to UTF-8) of all Natpis calls, in order.
    std::vector<std::string> Tekstovi() const;
    // The first Natpis whose decoded text equals t, or nullptr.
    const TPoziv* NadjiTekst(const std::string& t) const;
    // Opis of every call, one per line.
    std::string Ispis() const;

private:
    TPoziv& Novi(TVrstaPoziva v);
    TStanjeCrtaca Stanje;
};
