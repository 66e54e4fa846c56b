#include "drawing/wmf.h"

#include <cmath>

namespace {

constexpr std::int32_t NizakDio(TBoja b) { return static_cast<std::int32_t>(b & 0xFFFFu); }
constexpr std::int32_t VisokDio(TBoja b) { return static_cast<std::int32_t>((b >> 16) & 0xFFFFu); }

constexpr int OlovkaPuna = 0;
constexpr int OlovkaCrtkana = 1;
constexpr int OlovkaNista = 5;
constexpr int IspunaPuna = 0;
constexpr int IspunaPrazna = 1;

}  // namespace

TWmfCrtac::TWmfCrtac(int Sirina, int Visina) : Rijeci(4096, 0)
{
    DodajZapis(Wmf::SetMapMode, {8});  // MM_ANISOTROPIC
    DodajZapis(Wmf::SetWindowOrg, {0, 0});
    DodajZapis(Wmf::SetWindowExt, {Visina, Sirina});
    DodajZapis(Wmf::SetBkMode, {1});  // TRANSPARENT
}

void TWmfCrtac::DodajRijec(std::uint16_t w)
{
    if (static_cast<size_t>(BrojRijeci) >= Rijeci.size())
        Rijeci.resize(Rijeci.size() * 2, 0);
    Rijeci[static_cast<size_t>(BrojRijeci)] = w;
    ++BrojRijeci;
}

void TWmfCrtac::DodajZapis(std::uint16_t Funkcija, std::span<const std::int32_t> Parametri)
{
    const auto velicina = static_cast<std::int32_t>(Parametri.size()) + 3;
    if (velicina > NajveciZapis)
        NajveciZapis = velicina;
    const auto u = static_cast<std::uint32_t>(velicina);
    DodajRijec(static_cast<std::uint16_t>(u & 0xFFFFu));
    DodajRijec(static_cast<std::uint16_t>(u >> 16));
    DodajRijec(Funkcija);
    for (std::int32_t p : Parametri)
        DodajRijec(static_cast<std::uint16_t>(static_cast<std::uint32_t>(p) & 0xFFFFu));
}

void TWmfCrtac::DodajZapis(std::uint16_t Funkcija, std::initializer_list<std::int32_t> Parametri)
{
    DodajZapis(Funkcija, std::span<const std::int32_t>(Parametri.begin(), Parametri.size()));
}

int TWmfCrtac::NoviObjekt()
{
    for (int i = 0; i < static_cast<int>(Zauzet.size()); ++i) {
        if (!Zauzet[static_cast<size_t>(i)]) {
            Zauzet[static_cast<size_t>(i)] = true;
            if (i + 1 > BrojObjekata)
                BrojObjekata = i + 1;
            return i;
        }
    }
    // At most four objects are ever in the table (pen, brush, font and the
    // one being made), so this is not reached.
    return 0;
}

void TWmfCrtac::OdaberiObjekt(int& Trenutni, int Novi)
{
    DodajZapis(Wmf::SelectObject, {Novi});
    if (Trenutni >= 0) {
        DodajZapis(Wmf::DeleteObject, {Trenutni});
        Zauzet[static_cast<size_t>(Trenutni)] = false;
    }
    Trenutni = Novi;
}

void TWmfCrtac::NovaOlovka(int Stil, int Debljina, TBoja Boja)
{
    const int obj = NoviObjekt();
    DodajZapis(Wmf::CreatePenIndirect, {Stil, Debljina, 0, NizakDio(Boja), VisokDio(Boja)});
    OdaberiObjekt(OlovkaObj, obj);
}

void TWmfCrtac::NovaIspuna(int Stil, TBoja Boja)
{
    const int obj = NoviObjekt();
    DodajZapis(Wmf::CreateBrushIndirect, {Stil, NizakDio(Boja), VisokDio(Boja), 0});
    OdaberiObjekt(IspunaObj, obj);
}

void TWmfCrtac::Olovka(TBoja Boja, int Debljina, bool Crtkano)
{
    if (Crtkano)
        NovaOlovka(OlovkaCrtkana, 1, Boja);
    else
        NovaOlovka(OlovkaPuna, Debljina, Boja);
}

void TWmfCrtac::BezOlovke() { NovaOlovka(OlovkaNista, 0, 0); }

void TWmfCrtac::Ispuna(TBoja Boja) { NovaIspuna(IspunaPuna, Boja); }

void TWmfCrtac::BezIspune() { NovaIspuna(IspunaPrazna, 0); }

void TWmfCrtac::Linija(int x1, int y1, int x2, int y2)
{
    DodajZapis(Wmf::MoveTo, {y1, x1});
    DodajZapis(Wmf::LineTo, {y2, x2});
}

void TWmfCrtac::Poligon(std::span<const TTocka> Tocke)
{
    std::vector<std::int32_t> p;
    p.reserve(1 + 2 * Tocke.size());
    p.push_back(static_cast<std::int32_t>(Tocke.size()));
    for (const TTocka& t : Tocke) {
        p.push_back(t.x);
        p.push_back(t.y);
    }
    DodajZapis(Wmf::Polygon, p);
}

void TWmfCrtac::Elipsa(int Lijevo, int Gore, int Desno, int Dolje)
{
    DodajZapis(Wmf::Ellipse, {Dolje, Desno, Gore, Lijevo});
}

void TWmfCrtac::Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje)
{
    DodajZapis(Wmf::Rectangle, {Dolje, Desno, Gore, Lijevo});
}

void TWmfCrtac::Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja,
                       int Poravnanje, bool Grcki, bool Podebljano)
{
    if (S.empty())
        return;

    // LOGFONT: 18 bytes of numbers, then the 32-byte face name.
    std::array<unsigned char, 50> f{};
    const auto u16 = [&f](size_t at, std::int64_t v) {
        const auto w = static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu);
        f[at] = static_cast<unsigned char>(w & 0xFF);
        f[at + 1] = static_cast<unsigned char>(w >> 8);
    };
    u16(0, -static_cast<std::int64_t>(Velicina));  // height
    u16(2, 0);                     // width
    u16(4, 0);                     // escapement
    u16(6, 0);                     // orientation
    u16(8, Podebljano ? 700 : 400);  // weight
    f[10] = 0;                     // italic
    f[11] = 0;                     // underline
    f[12] = 0;                     // strike-out
    f[13] = Grcki ? 161 : 0;       // character set
    f[14] = 0;                     // output precision
    f[15] = 0;                     // clipping precision
    f[16] = 2;                     // quality
    f[17] = 0x22;                  // variable pitch, Swiss family
    const std::string_view ime = "Arial";
    for (size_t i = 0; i < ime.size(); ++i)
        f[18 + i] = static_cast<unsigned char>(ime[i]);

    std::vector<std::int32_t> p;
    p.reserve(25);
    for (size_t i = 0; i < f.size(); i += 2)
        p.push_back(f[i] | (f[i + 1] << 8));
    const int obj = NoviObjekt();
    DodajZapis(Wmf::CreateFontIndirect, p);
    OdaberiObjekt(FontObj, obj);

    DodajZapis(Wmf::SetTextColor, {NizakDio(Boja), VisokDio(Boja)});
    const int poravnanje = Poravnanje == PoravnanjeSredina ? 6 : Poravnanje == PoravnanjeDesno ? 2 : 0;
    DodajZapis(Wmf::SetTextAlign, {poravnanje});

    const size_t L = S.size();
    p.clear();
    p.reserve(3 + (L + 1) / 2);
    p.push_back(static_cast<std::int32_t>(L));
    for (size_t i = 0; i < L; i += 2) {
        const auto lo = static_cast<unsigned char>(S[i]);
        const auto hi = i + 1 < L ? static_cast<unsigned char>(S[i + 1]) : 0u;
        p.push_back(static_cast<std::int32_t>(lo | (hi << 8)));
    }
    // Computed wide: the record keeps the low 16 bits of any int anyway.
    p.push_back(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(y) - Zaokruzi(0.58 * Velicina))));
    p.push_back(x);
    DodajZapis(Wmf::TextOut, p);
}

std::string TWmfCrtac::DajWmf()
{
    if (Zavrsen)
        return Bajtovi;
    Zavrsen = true;

    DodajRijec(3);
    DodajRijec(0);
    DodajRijec(Wmf::Eof);

    const auto ukupno = static_cast<std::uint32_t>(BrojRijeci);
    const auto najveci = static_cast<std::uint32_t>(NajveciZapis);
    const std::uint16_t zaglavlje[9] = {
        1,
        9,
        0x0300,
        static_cast<std::uint16_t>(ukupno & 0xFFFFu),
        static_cast<std::uint16_t>(ukupno >> 16),
        static_cast<std::uint16_t>(BrojObjekata),
        static_cast<std::uint16_t>(najveci & 0xFFFFu),
        static_cast<std::uint16_t>(najveci >> 16),
        0,
    };
    for (size_t i = 0; i < 9; ++i)
        Rijeci[i] = zaglavlje[i];

    Bajtovi.resize(2 * static_cast<size_t>(BrojRijeci));
    for (size_t i = 0; i < static_cast<size_t>(BrojRijeci); ++i) {
        Bajtovi[2 * i] = static_cast<char>(Rijeci[i] & 0xFF);
        Bajtovi[2 * i + 1] = static_cast<char>(Rijeci[i] >> 8);
    }
    return Bajtovi;
}
