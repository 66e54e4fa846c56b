#include "support/recording_document.h"

#include <cstdio>
#include <stdexcept>

#include "design/markup.h"

namespace {

// Brace tokens as their characters, everything else as it is.
std::string ZnakoviTokena(std::string_view S)
{
    std::string r;
    for (size_t i = 0; i < S.size();) {
        if (const TMarkupToken* t = TokenNa(S, i)) {
            DodajUtf8(r, t->znak);
            i += t->token.size();
        } else {
            r += S[i++];
        }
    }
    return r;
}

std::string Celije(const std::vector<TTekst>& C)
{
    std::string r;
    for (size_t i = 0; i < C.size(); ++i)
        r += (i ? " | " : "") + TekstSnimke(C[i]);
    return r;
}

}  // namespace

std::string TekstSnimke(const TTekst& T)
{
    std::string r;
    for (const TDioTeksta& d : T.Dijelovi) {
        switch (d.Vrsta) {
        case TDioTeksta::TVrsta::Oznake:
        case TDioTeksta::TVrsta::Doslovno:
            r += ZnakoviTokena(d.S);
            break;
        case TDioTeksta::TVrsta::PodebljanoOd:
        case TDioTeksta::TVrsta::PodebljanoDo:
            r += '*';
            break;
        case TDioTeksta::TVrsta::StranicaSidra:
            r += "[str. " + d.S + "]";
            break;
        }
    }
    return r;
}

std::string TSnimacDokumenta::Tekst() const
{
    std::string r;
    for (const std::string& l : Retci)
        r += l + "\n";
    return r;
}

std::string TSnimacDokumenta::Poglavlje(int n) const
{
    const std::string oznaka = "poglavlje " + std::to_string(n) + ". ";
    std::string r;
    bool u = false;
    for (const std::string& l : Retci) {
        if (l.starts_with("poglavlje "))
            u = l.starts_with(oznaka);
        if (u)
            r += l + "\n";
    }
    return r;
}

void TSnimacDokumenta::Okvir(std::string_view NaslovPozicije, std::string_view NaslovDokumenta, int Dan,
                             int Mjesec, int Godina)
{
    char datum[32];
    std::snprintf(datum, sizeof datum, "%02d.%02d.%04d", Dan, Mjesec, Godina);
    Retci.push_back("okvir: " + ZnakoviTokena(NaslovPozicije) + " | " + ZnakoviTokena(NaslovDokumenta) + " | " +
                    datum);
}

void TSnimacDokumenta::UkupnoStranica() { Retci.push_back("ukupno stranica"); }

void TSnimacDokumenta::Odjeljak(std::string_view NaslovPozicije, std::string_view NaslovDokumenta)
{
    Retci.push_back("odjeljak: " + ZnakoviTokena(NaslovPozicije) + " | " + ZnakoviTokena(NaslovDokumenta));
}

void TSnimacDokumenta::Odlomak(const TTekst& Tekst, int, int, int, int, int)
{
    Retci.push_back("odlomak: " + TekstSnimke(Tekst));
}

void TSnimacDokumenta::Poglavlje(std::string_view Broj, std::string_view Naslov)
{
    Retci.push_back("poglavlje " + std::string(Broj) + " " + ZnakoviTokena(Naslov));
}

void TSnimacDokumenta::Stavka(std::string_view Oznaka, const TTekst& Vrijednost)
{
    Retci.push_back("stavka: " + ZnakoviTokena(Oznaka) + " | " + TekstSnimke(Vrijednost));
}

void TSnimacDokumenta::RedTablice(const std::vector<TTekst>& C, const std::vector<int>& Sirine, bool Zaglavlje,
                                  bool, bool)
{
    if (C.size() != Sirine.size())
        throw std::invalid_argument("RedTablice: cells and widths differ in number");
    Retci.push_back((Zaglavlje ? "zaglavlje: " : "red: ") + Celije(C));
}

void TSnimacDokumenta::Tablica(const TTablica& T)
{
    if (T.Zaglavlje.size() != T.Sirine.size())
        throw std::invalid_argument("Tablica: header cells and widths differ in number");
    Retci.push_back("tablica: " + Celije(T.Zaglavlje));
    for (const auto& red : T.Redovi) {
        if (red.size() != T.Sirine.size())
            throw std::invalid_argument("Tablica: cells and widths differ in number");
        Retci.push_back("  red: " + Celije(red));
    }
}

void TSnimacDokumenta::Traka(const TTekst& Tekst, int Pozadina, int)
{
    const char* vrsta = Pozadina == BojaIzvjestaja::OkPozadina        ? "ok"
                        : Pozadina == BojaIzvjestaja::GreskaPozadina  ? "greska"
                        : Pozadina == BojaIzvjestaja::InfoPozadina    ? "info"
                                                                      : "?";
    Retci.push_back(std::string("traka ") + vrsta + ": " + TekstSnimke(Tekst));
}

void TSnimacDokumenta::Razmak(int) { Retci.push_back("razmak"); }

void TSnimacDokumenta::Slika(const TSlika& S)
{
    char opis[96];
    std::snprintf(opis, sizeof opis, "slika: %d,%d x %d,%d mm, WMF %zu B%s", S.Sirina / 10, S.Sirina % 10,
                  S.Visina / 10, S.Visina % 10, S.Wmf.size(), S.Crtaj ? ", crtež" : "");
    Retci.push_back(opis);
}

void TSnimacDokumenta::Sidro(std::string_view Ime) { Retci.push_back("sidro: " + std::string(Ime)); }

void TSnimacDokumenta::Kraj() { Retci.push_back("kraj"); }
