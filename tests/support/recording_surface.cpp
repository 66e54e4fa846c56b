#include "support/recording_surface.h"

#include <cstdio>

std::string BojaHex(TBoja b)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", b & 0xFFu, (b >> 8) & 0xFFu, (b >> 16) & 0xFFu);
    return buf;
}

std::string TPoziv::TekstUtf8() const { return KodnaStranicaUUtf8(S, Grcki); }

namespace {

std::string StanjeOpis(const TStanjeCrtaca& s)
{
    std::string r = " olovka ";
    if (!s.ImaOlovku)
        r += "nema";
    else
        r += BojaHex(s.BojaOlovke) + " " + (s.Crtkano ? "crtkano" : std::to_string(s.Debljina));
    r += " ispuna ";
    r += s.ImaIspunu ? BojaHex(s.BojaIspune) : "nema";
    return r;
}

std::string Brojevi(const std::array<int, 4>& k)
{
    return std::to_string(k[0]) + " " + std::to_string(k[1]) + " " + std::to_string(k[2]) + " " +
           std::to_string(k[3]);
}

}  // namespace

std::string TPoziv::Opis() const
{
    std::string r;
    switch (Vrsta) {
    case TVrstaPoziva::Olovka:
        r = "Olovka ";
        r += BojaHex(Stanje.BojaOlovke);
        r += ' ';
        r += std::to_string(Stanje.Debljina);
        if (Stanje.Crtkano)
            r += " crtkano";
        return r;
    case TVrstaPoziva::BezOlovke: return "BezOlovke";
    case TVrstaPoziva::Ispuna:
        r = "Ispuna ";
        r += BojaHex(Stanje.BojaIspune);
        return r;
    case TVrstaPoziva::BezIspune: return "BezIspune";
    case TVrstaPoziva::Linija: r = "Linija "; break;
    case TVrstaPoziva::Elipsa: r = "Elipsa "; break;
    case TVrstaPoziva::Pravokutnik: r = "Pravokutnik "; break;
    case TVrstaPoziva::Poligon:
        r = "Poligon";
        for (const TTocka& t : Tocke) {
            r += ' ';
            r += std::to_string(t.x);
            r += ',';
            r += std::to_string(t.y);
        }
        r += StanjeOpis(Stanje);
        return r;
    case TVrstaPoziva::Natpis:
        r = "Natpis ";
        r += std::to_string(K[0]);
        r += ' ';
        r += std::to_string(K[1]);
        r += " \"";
        r += TekstUtf8();
        r += "\" ";
        r += std::to_string(Velicina);
        r += ' ';
        r += BojaHex(BojaTeksta);
        r += Poravnanje == PoravnanjeSredina ? " sredina" : Poravnanje == PoravnanjeDesno ? " desno" : " lijevo";
        if (Grcki)
            r += " grcki";
        if (Podebljano)
            r += " podebljano";
        return r;
    }
    r += Brojevi(K);
    r += StanjeOpis(Stanje);
    return r;
}

TPoziv& TSnimacCrtac::Novi(TVrstaPoziva v)
{
    TPoziv& p = Pozivi.emplace_back();
    p.Vrsta = v;
    p.Stanje = Stanje;
    return p;
}

void TSnimacCrtac::Olovka(TBoja Boja, int Debljina, bool Crtkano)
{
    Stanje.ImaOlovku = true;
    Stanje.BojaOlovke = Boja;
    Stanje.Debljina = Debljina;
    Stanje.Crtkano = Crtkano;
    Novi(TVrstaPoziva::Olovka);
}

void TSnimacCrtac::BezOlovke()
{
    Stanje.ImaOlovku = false;
    Novi(TVrstaPoziva::BezOlovke);
}

void TSnimacCrtac::Ispuna(TBoja Boja)
{
    Stanje.ImaIspunu = true;
    Stanje.BojaIspune = Boja;
    Novi(TVrstaPoziva::Ispuna);
}

void TSnimacCrtac::BezIspune()
{
    Stanje.ImaIspunu = false;
    Novi(TVrstaPoziva::BezIspune);
}

void TSnimacCrtac::Linija(int x1, int y1, int x2, int y2)
{
    Novi(TVrstaPoziva::Linija).K = {x1, y1, x2, y2};
}

void TSnimacCrtac::Poligon(std::span<const TTocka> Tocke)
{
    Novi(TVrstaPoziva::Poligon).Tocke.assign(Tocke.begin(), Tocke.end());
}

void TSnimacCrtac::Elipsa(int Lijevo, int Gore, int Desno, int Dolje)
{
    Novi(TVrstaPoziva::Elipsa).K = {Lijevo, Gore, Desno, Dolje};
}

void TSnimacCrtac::Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje)
{
    Novi(TVrstaPoziva::Pravokutnik).K = {Lijevo, Gore, Desno, Dolje};
}

void TSnimacCrtac::Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja,
                          int Poravnanje, bool Grcki, bool Podebljano)
{
    TPoziv& p = Novi(TVrstaPoziva::Natpis);
    p.K = {x, y, 0, 0};
    p.S = S;
    p.Velicina = Velicina;
    p.BojaTeksta = Boja;
    p.Poravnanje = Poravnanje;
    p.Grcki = Grcki;
    p.Podebljano = Podebljano;
}

std::vector<TPoziv> TSnimacCrtac::Samo(TVrstaPoziva v) const
{
    std::vector<TPoziv> r;
    for (const TPoziv& p : Pozivi)
        if (p.Vrsta == v)
            r.push_back(p);
    return r;
}

std::vector<std::string> TSnimacCrtac::Tekstovi() const
{
    std::vector<std::string> r;
    for (const TPoziv& p : Pozivi)
        if (p.Vrsta == TVrstaPoziva::Natpis)
            r.push_back(p.TekstUtf8());
    return r;
}

const TPoziv* TSnimacCrtac::NadjiTekst(const std::string& t) const
{
    for (const TPoziv& p : Pozivi)
        if (p.Vrsta == TVrstaPoziva::Natpis && p.TekstUtf8() == t)
            return &p;
    return nullptr;
}

std::string TSnimacCrtac::Ispis() const
{
    std::string r;
    for (const TPoziv& p : Pozivi)
        r += p.Opis() + "\n";
    return r;
}
