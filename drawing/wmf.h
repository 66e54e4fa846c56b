// The metafile surface: records the drawing operations as Windows Metafile
// records (anisotropic mapping, window extent Sirina x Visina, no placeable
// header) and hands back the complete metafile as bytes.
#pragma once

#include "drawing/surface.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Record function numbers.
namespace Wmf {
constexpr std::uint16_t SetMapMode = 0x0103;
constexpr std::uint16_t SetWindowOrg = 0x020B;
constexpr std::uint16_t SetWindowExt = 0x020C;
constexpr std::uint16_t SetBkMode = 0x0102;
constexpr std::uint16_t CreatePenIndirect = 0x02FA;
constexpr std::uint16_t CreateBrushIndirect = 0x02FC;
constexpr std::uint16_t CreateFontIndirect = 0x02FB;
constexpr std::uint16_t SelectObject = 0x012D;
constexpr std::uint16_t DeleteObject = 0x01F0;
constexpr std::uint16_t SetTextColor = 0x0209;
constexpr std::uint16_t SetTextAlign = 0x012E;
constexpr std::uint16_t TextOut = 0x0521;
constexpr std::uint16_t MoveTo = 0x0214;
constexpr std::uint16_t LineTo = 0x0213;
constexpr std::uint16_t Polygon = 0x0324;
constexpr std::uint16_t Ellipse = 0x0418;
constexpr std::uint16_t Rectangle = 0x041B;
constexpr std::uint16_t Eof = 0x0000;
}  // namespace Wmf

class TWmfCrtac final : public TCrtac {
public:
    // Sirina, Visina: the window extent (the sketch passes 1650 x 700).
    TWmfCrtac(int Sirina, int Visina);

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

    // Finishes the metafile (end record and header) and returns its bytes,
    // 2 bytes per word, low byte first. A further call returns the same
    // bytes; drawing after the first call is not recorded.
    std::string DajWmf();

private:
    void DodajRijec(std::uint16_t w);
    void DodajZapis(std::uint16_t Funkcija, std::span<const std::int32_t> Parametri);
    void DodajZapis(std::uint16_t Funkcija, std::initializer_list<std::int32_t> Parametri);
    int NoviObjekt();
    void OdaberiObjekt(int& Trenutni, int Novi);
    void NovaOlovka(int Stil, int Debljina, TBoja Boja);
    void NovaIspuna(int Stil, TBoja Boja);

    std::vector<std::uint16_t> Rijeci;
    std::int32_t BrojRijeci = 9;
    std::array<bool, 16> Zauzet{};
    std::int32_t BrojObjekata = 0;
    std::int32_t NajveciZapis = 0;
    std::int32_t OlovkaObj = -1;
    std::int32_t IspunaObj = -1;
    std::int32_t FontObj = -1;
    bool Zavrsen = false;
    std::string Bajtovi;
};

// Draws with Crtaj on a fresh metafile surface of the given extent and
// returns the metafile's bytes.
template <class F>
std::string DajWmf(int Sirina, int Visina, F&& Crtaj)
{
    TWmfCrtac c(Sirina, Visina);
    Crtaj(static_cast<TCrtac&>(c));
    return c.DajWmf();
}
