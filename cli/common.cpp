#include "common.h"

#include <limits>

#include "design/markup.h"

std::string PorukaPisanja(const TRezultatPisanja& R, const std::string& Put)
{
    std::string p = "Ne mogu zapisati datoteku \"" + Put + "\": " + RazlogNeuspjeha(R);
    if (R.Putanja != Put)
        p += " (\"" + R.Putanja + "\")";
    return p + ".";
}

void Zapisi(const std::string& Put, const std::string& Bajtovi)
{
    const TRezultatPisanja r = ZapisiDatoteku(Put, Bajtovi);
    if (!r)
        throw TPrekid{1, PorukaPisanja(r, Put)};
}

int RedniBroj(const std::string& Tekst)
{
    const std::string t = Obrezi(Tekst);
    long long v = 0;
    bool ok = !t.empty() && t.size() <= 10;
    for (char c : t)
        if (c < '0' || c > '9')
            ok = false;
        else
            v = v * 10 + (c - '0');
    if (!ok || v > std::numeric_limits<int>::max())
        throw TPrekid{2, "Neispravan redni broj armature: \"" + Tekst + "\""};
    return static_cast<int>(v);
}
