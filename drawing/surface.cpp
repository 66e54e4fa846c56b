#include "drawing/surface.h"

#include "design/markup.h"

#include <algorithm>
#include <array>
#include <cmath>

int Zaokruzi(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double granica = 1e9;
    x = std::clamp(x, -granica, granica);
    // The default floating-point environment rounds to nearest, halves to even.
    return static_cast<int>(std::nearbyint(x));
}

namespace {

constexpr char32_t X = 0xFFFD;  // not defined by the code page

// Bytes 0x80..0xFF of Windows code page 1252.
constexpr std::array<char32_t, 128> Cp1252 = [] {
    std::array<char32_t, 128> t{};
    constexpr char32_t gornji[32] = {
        0x20AC, X,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, X,      0x017D, X,
        X,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, X,      0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        t[static_cast<size_t>(i)] = gornji[i];
    for (int i = 32; i < 128; ++i)
        t[static_cast<size_t>(i)] = static_cast<char32_t>(0x80 + i);
    return t;
}();

// Bytes 0x80..0xFF of Windows code page 1253.
constexpr std::array<char32_t, 128> Cp1253 = [] {
    std::array<char32_t, 128> t{};
    constexpr char32_t gornji[64] = {
        0x20AC, X,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        X,      0x2030, X,      0x2039, X,      X,      X,      X,
        X,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        X,      0x2122, X,      0x203A, X,      X,      X,      X,
        0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, X,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
        0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
        0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F};
    for (int i = 0; i < 64; ++i)
        t[static_cast<size_t>(i)] = gornji[i];
    // 0xC0..0xFF: the Greek alphabet, with 0xD2 and 0xFF undefined.
    for (int b = 0xC0; b <= 0xFF; ++b)
        t[static_cast<size_t>(b - 0x80)] = static_cast<char32_t>(0x0390 + (b - 0xC0));
    t[0xD2 - 0x80] = X;
    t[0xFF - 0x80] = X;
    return t;
}();

const std::array<char32_t, 128>& Tablica(bool Grcki) { return Grcki ? Cp1253 : Cp1252; }

char UBajt(char32_t cp, bool Grcki)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    if (cp != X) {
        const auto& t = Tablica(Grcki);
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i] == cp)
                return static_cast<char>(0x80 + i);
    }
    return '?';
}

struct TGlif {
    std::string_view token;
    std::string_view bajtovi;
};

// The tokens the sketch draws as glyphs. They cannot overlap (each starts
// with "{" and holds no brace inside), so one left-to-right scan gives what
// replacing them one after the other would.
constexpr TGlif Glifovi[] = {
    {"{eps}", "\xE5"}, {"{ksi}", "\xEE"}, {"{zeta}", "\xE6"}, {"{sig}", "\xF3"},
    {"{prom}", "\x89"}, {"{.}", "\xB7"},  {"{2}", "\xB2"},
};

}  // namespace

void USkicaTekst(const std::string& S, bool& Grcki, std::string& Izlaz)
{
    Grcki = false;
    for (std::string_view g : {"{eps}", "{ksi}", "{zeta}", "{sig}"})
        if (S.find(g) != std::string::npos)
            Grcki = true;

    std::string r;
    r.reserve(S.size());
    const std::string_view s(S);
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '{') {
            bool nasao = false;
            for (const TGlif& g : Glifovi) {
                if (s.substr(i, g.token.size()) == g.token) {
                    r += g.bajtovi;
                    i += g.token.size();
                    nasao = true;
                    break;
                }
            }
            if (!nasao && s.substr(i, 4) == "{fi}") {
                r += Grcki ? std::string_view("fi") : std::string_view("\xD8");
                i += 4;
                nasao = true;
            }
            if (nasao)
                continue;
        }
        r += UBajt(CitajUtf8(s, i), Grcki);
    }
    Izlaz = std::move(r);
}

std::string KodnaStranicaUUtf8(std::string_view Bajtovi, bool Grcki)
{
    const auto& t = Tablica(Grcki);
    std::string r;
    r.reserve(Bajtovi.size() * 2);
    for (char c : Bajtovi) {
        const auto b = static_cast<unsigned char>(c);
        DodajUtf8(r, b < 0x80 ? char32_t{b} : t[b - 0x80u]);
    }
    return r;
}

void CrtajTekst(TCrtac& Crtac, int x, int y, const std::string& S, int Velicina, TBoja Boja,
                int Poravnanje, bool Podebljano)
{
    bool grcki = false;
    std::string izlaz;
    USkicaTekst(S, grcki, izlaz);
    Crtac.Natpis(x, y, izlaz, Velicina, Boja, Poravnanje, grcki, Podebljano);
}

TEkranMjerilo TEkranMjerilo::Za(int Sirina, int Visina)
{
    TEkranMjerilo m;
    m.Mjerilo = std::min(static_cast<double>(Sirina) / SirinaSkice,
                         static_cast<double>(Visina) / VisinaSkice);
    m.PomakX = Pola(Sirina - Zaokruzi(SirinaSkice * m.Mjerilo));
    m.PomakY = Pola(Visina - Zaokruzi(VisinaSkice * m.Mjerilo));
    return m;
}

int TEkranMjerilo::SirinaOlovke(int Debljina) const
{
    return std::max(Zaokruzi(Debljina * Mjerilo), 1);
}

int TEkranMjerilo::VisinaFonta(int Velicina) const
{
    return std::min(-Zaokruzi(Velicina * Mjerilo), -7);
}

int TEkranMjerilo::TekstLijevo(int x, int w, int Poravnanje) const
{
    switch (Poravnanje) {
    case PoravnanjeSredina: return EkranX(x) - Pola(w);
    case PoravnanjeDesno: return EkranX(x) - w;
    default: return EkranX(x);
    }
}

TEkranOkvir EkranOkvir(const TEkranMjerilo& M, int Lijevo, int Gore, int Desno, int Dolje)
{
    return {M.EkranX(Lijevo), M.EkranY(Gore), M.EkranX(Desno) + 1, M.EkranY(Dolje) + 1};
}
