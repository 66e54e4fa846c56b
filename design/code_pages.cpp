#include "design/code_pages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr char32_t X = 0xFFFD;  // not defined by the code page

using TGornja = std::array<char32_t, 128>;  // bytes 0x80..0xFF

constexpr TGornja Cp1250 = {
    0x20AC, X,      0x201A, X,      0x201E, 0x2026, 0x2020, 0x2021,
    X,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    X,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    X,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr TGornja Cp1252 = [] {
    TGornja t{};
    constexpr char32_t gornji[32] = {
        0x20AC, X,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, X,      0x017D, X,
        X,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, X,      0x017E, 0x0178};
    for (size_t i = 0; i < 32; ++i)
        t[i] = gornji[i];
    // 0xA0..0xFF: Latin-1.
    for (size_t i = 32; i < 128; ++i)
        t[i] = static_cast<char32_t>(0x80 + i);
    return t;
}();

constexpr TGornja Cp1253 = [] {
    TGornja t{};
    constexpr char32_t gornji[64] = {
        0x20AC, X,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        X,      0x2030, X,      0x2039, X,      X,      X,      X,
        X,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        X,      0x2122, X,      0x203A, X,      X,      X,      X,
        0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
        0x00A8, 0x00A9, X,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015,
        0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x0384, 0x00B5, 0x00B6, 0x00B7,
        0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F};
    for (size_t i = 0; i < 64; ++i)
        t[i] = gornji[i];
    // 0xC0..0xFF: the Greek alphabet, with 0xD2 and 0xFF undefined.
    for (int b = 0xC0; b <= 0xFF; ++b)
        t[static_cast<size_t>(b - 0x80)] = static_cast<char32_t>(0x0390 + (b - 0xC0));
    t[0xD2 - 0x80] = X;
    t[0xFF - 0x80] = X;
    return t;
}();

// The reverse table: (character, byte) pairs of the defined bytes, sorted by
// character for a binary search.
struct TObrnuta {
    std::array<std::pair<char32_t, unsigned char>, 128> Parovi{};
    size_t Broj = 0;
};

constexpr TObrnuta Obrni(const TGornja& t)
{
    TObrnuta r;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] != X)
            r.Parovi[r.Broj++] = {t[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(r.Parovi.begin(), r.Parovi.begin() + static_cast<std::ptrdiff_t>(r.Broj));
    return r;
}

constexpr TObrnuta Obrnuta1250 = Obrni(Cp1250);
constexpr TObrnuta Obrnuta1252 = Obrni(Cp1252);
constexpr TObrnuta Obrnuta1253 = Obrni(Cp1253);

const TGornja& Tablica(TKodnaStranica s)
{
    switch (s) {
    case TKodnaStranica::Cp1250: return Cp1250;
    case TKodnaStranica::Cp1252: return Cp1252;
    default: return Cp1253;
    }
}

const TObrnuta& Obrnuta(TKodnaStranica s)
{
    switch (s) {
    case TKodnaStranica::Cp1250: return Obrnuta1250;
    case TKodnaStranica::Cp1252: return Obrnuta1252;
    default: return Obrnuta1253;
    }
}

}  // namespace

char32_t ZnakKodneStranice(TKodnaStranica Stranica, unsigned char B)
{
    return B < 0x80 ? char32_t{B} : Tablica(Stranica)[B - 0x80u];
}

unsigned char BajtKodneStranice(TKodnaStranica Stranica, char32_t Cp)
{
    if (Cp < 0x80)
        return static_cast<unsigned char>(Cp);
    const TObrnuta& o = Obrnuta(Stranica);
    const auto kraj = o.Parovi.begin() + static_cast<std::ptrdiff_t>(o.Broj);
    const auto it = std::lower_bound(o.Parovi.begin(), kraj, Cp,
                                     [](const auto& par, char32_t cp) { return par.first < cp; });
    return it != kraj && it->first == Cp ? it->second : 0;
}
