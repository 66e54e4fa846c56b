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
