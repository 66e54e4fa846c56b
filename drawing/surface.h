// The abstract drawing surface of the sketch and the glyph mapping of sketch
// texts to single-byte code pages. The arithmetic of a screen surface is in
// screen_scale.h.
//
// Design space: 1650 x 700 units, origin top left, x to the right, y down.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Colour as 0x00BBGGRR (red in the low byte).
using TBoja = std::uint32_t;

// The colour written #RRGGBB as the number 0xRRGGBB.
constexpr TBoja BojaRgb(std::uint32_t rrggbb)
{
    return ((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) | ((rrggbb & 0xFFu) << 16);
}

constexpr int SirinaSkice = 1650;
constexpr int VisinaSkice = 700;

// Real to drawing coordinate: nearest integer, halves to the even neighbour.
// NaN gives 0; values beyond +-1e9 are held there so that the sums made of
// coordinates cannot overflow.
int Zaokruzi(double x);

// Halving of an integer sum: truncates toward zero, also for negative sums.
constexpr int Pola(int x) { return x / 2; }

struct TTocka {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TTocka&, const TTocka&) = default;
};

constexpr TTocka Tocka(std::int32_t x, std::int32_t y) { return TTocka{x, y}; }

// Text alignment of Natpis.
constexpr int PoravnanjeLijevo = 0;
constexpr int PoravnanjeSredina = 1;
constexpr int PoravnanjeDesno = 2;

// The drawing surface: nine operations in design units. Pen and fill are
// states that last until the next pen or fill operation; Natpis changes
// neither.
class TCrtac {
public:
    virtual ~TCrtac() = default;

    // Solid pen of width Debljina, or, when Crtkano, a dashed pen of width 1.
    virtual void Olovka(TBoja Boja, int Debljina, bool Crtkano) = 0;
    // Following shapes get no outline.
    virtual void BezOlovke() = 0;
    // Following shapes are filled solid with Boja.
    virtual void Ispuna(TBoja Boja) = 0;
    // Following shapes are not filled.
    virtual void BezIspune() = 0;
    virtual void Linija(int x1, int y1, int x2, int y2) = 0;
    // Closed polygon through all points (the last index is Tocke.size() - 1).
    virtual void Poligon(std::span<const TTocka> Tocke) = 0;
    // Ellipse inscribed in the box; right and bottom edges are inside.
    virtual void Elipsa(int Lijevo, int Gore, int Desno, int Dolje) = 0;
    virtual void Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje) = 0;
    // One line of Arial text. S holds code-page bytes as USkicaTekst gives
    // them: code page 1253 when Grcki, else 1252. Poravnanje 1 puts the middle
    // at x, 2 the right end, anything else the left end; y is the vertical
    // middle. An empty S draws nothing.
    virtual void Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja,
                        int Poravnanje, bool Grcki, bool Podebljano) = 0;
};

// Glyph mapping of a marked-up UTF-8 text for the sketch. Grcki is set when
// S contains a Greek letter among the sketch's tokens of MarkupTokeni
// ("{eps}", "{ksi}", "{zeta}", "{sig}"). Izlaz gets single-byte text in code
// page 1253 (Grcki) or 1252: each sketch token as the byte of its character
// ({eps} E5, {prom} 89, {.} B7, {2} B2, ...), {fi} as "fi" when Grcki else D8.
// Every other token and the index markup stay as typed. Other characters are
// written in the chosen code page; one it cannot show becomes '?'.
void USkicaTekst(const std::string& S, bool& Grcki, std::string& Izlaz);

// Code page 1252 (Grcki false) or 1253 (Grcki true) byte string to UTF-8,
// for surfaces whose canvas takes Unicode. Bytes the code page leaves
// undefined become U+FFFD.
std::string KodnaStranicaUUtf8(std::string_view Bajtovi, bool Grcki);

// Maps S with USkicaTekst and draws it with the surface's Natpis.
void CrtajTekst(TCrtac& Crtac, int x, int y, const std::string& S, int Velicina, TBoja Boja,
                int Poravnanje, bool Podebljano);
