#include "drawing/surface.h"

#include "design/code_pages.h"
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

TKodnaStranica Stranica(bool Grcki) { return Grcki ? TKodnaStranica::Cp1253 : TKodnaStranica::Cp1252; }

// The byte of a character in the sketch's code page; '?' when it has none.
char UBajt(char32_t cp, bool Grcki)
{
    if (cp == 0)
        return '\0';
    const unsigned char b = BajtKodneStranice(Stranica(Grcki), cp);
    return b ? static_cast<char>(b) : '?';
}

// Greek letters of the sketch: a text with one of them is drawn in code page 1253.
bool GrckoSlovo(char32_t z) { return z >= 0x0391 && z <= 0x03C9; }

}  // namespace

void USkicaTekst(const std::string& S, bool& Grcki, std::string& Izlaz)
{
    const std::string_view s(S);
    Grcki = false;
    for (size_t i = s.find('{'); i != std::string_view::npos; i = s.find('{', i + 1))
        if (const TMarkupToken* t = TokenNa(s, i); t && t->skica && GrckoSlovo(t->znak))
            Grcki = true;

    std::string r;
    r.reserve(S.size());
    size_t i = 0;
    while (i < s.size()) {
        const TMarkupToken* t = TokenNa(s, i);
        if (t && t->skica) {
            // Code page 1253 has no Ø: a Greek text spells the diameter out.
            if (Grcki && t->znak == U'Ø')
                r += "fi";
            else
                r += UBajt(t->znak, Grcki);
            i += t->token.size();
            continue;
        }
        r += UBajt(CitajUtf8(s, i), Grcki);
    }
    Izlaz = std::move(r);
}

std::string KodnaStranicaUUtf8(std::string_view Bajtovi, bool Grcki)
{
    std::string r;
    r.reserve(Bajtovi.size() * 2);
    for (char c : Bajtovi)
        DodajUtf8(r, ZnakKodneStranice(Stranica(Grcki), static_cast<unsigned char>(c)));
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
