#include "app/input.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "design/markup.h"

TGreskaUnosa TGreskaUnosa::NeispravanBroj(const std::string& Opis, const std::string& Tekst)
{
    return TGreskaUnosa("Neispravan unos za " + Opis + ": \"" + Tekst + "\"");
}

TGreskaUnosa TGreskaUnosa::NeispravnaKlasa(const std::string& Opis, const std::string& Tekst)
{
    return TGreskaUnosa("Ne mogu procitati " + Opis + " iz \"" + Tekst + "\"");
}

namespace {

bool JeZnamenka(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar and converts without any locale.
bool Pretvori(std::string s, double& v)
{
    for (char& c : s)
        if (c == ',')
            c = '.';
    size_t i = 0;
    bool negativan = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negativan = s[i] == '-';
        ++i;
    }
    const size_t pocetak = i;
    size_t znamenke = 0;
    bool tocka = false;
    for (; i < s.size(); ++i) {
        if (JeZnamenka(s[i]))
            ++znamenke;
        else if (s[i] == '.' && !tocka)
            tocka = true;
        else
            break;
    }
    if (znamenke == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t eZnamenke = j;
        while (j < s.size() && JeZnamenka(s[j]))
            ++j;
        if (j == eZnamenke)
            return false;
        i = j;
    }
    if (i != s.size())
        return false;

    double x = 0;
    const char* prvi = s.data() + pocetak;
    const char* kraj = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(prvi, kraj, x, std::chars_format::general);
    if (ec != std::errc() || ptr != kraj || !std::isfinite(x))
        return false;
    v = negativan ? -x : x;
    return true;
}

}  // namespace

double CitajBroj(const std::string& Tekst, const std::string& Opis)
{
    double v = 0;
    if (!Pretvori(Obrezi(Tekst), v))
        throw TGreskaUnosa::NeispravanBroj(Opis, Tekst);
    return v;
}

bool PokusajBroj(const std::string& Tekst, double& Vrijednost)
{
    double v = 0;
    if (!Pretvori(Obrezi(Tekst), v))
        return false;
    Vrijednost = v;
    return true;
}

int CitajKlasu(const std::string& Tekst, const std::string& Opis)
{
    size_t i = 0;
    while (i < Tekst.size() && !JeZnamenka(Tekst[i]))
        ++i;
    if (i == Tekst.size())
        throw TGreskaUnosa::NeispravnaKlasa(Opis, Tekst);
    long long broj = 0;
    for (; i < Tekst.size() && JeZnamenka(Tekst[i]); ++i) {
        broj = broj * 10 + (Tekst[i] - '0');
        if (broj > std::numeric_limits<int>::max())
            throw TGreskaUnosa::NeispravnaKlasa(Opis, Tekst);
    }
    return static_cast<int>(broj);
}

TKombinacija CitajKombinaciju(const TRedKombinacije& Red, int Indeks)
{
    TKombinacija K;
    K.Naziv = NazivKombinacije(Red.Naziv, Indeks);
    try {
        K.MEd = CitajBroj(Red.MEd, "moment MEd");
        K.NEd = CitajBroj(Red.NEd, "uzduznu silu NEd");
        K.VEd = CitajBroj(Red.VEd, "poprecnu silu VEd");
    } catch (const TGreskaUnosa& e) {
        throw TGreskaUnosa(K.Naziv + ": " + e.what());
    }
    return K;
}

bool RastaviKombinaciju(const std::string& Tekst, TRedKombinacije& Red)
{
    std::vector<std::string> dijelovi(1);
    for (char c : Tekst) {
        if (c == ';')
            dijelovi.emplace_back();
        else
            dijelovi.back() += c;
    }
    if (dijelovi.size() == 3)
        dijelovi.insert(dijelovi.begin(), std::string());
    if (dijelovi.size() != 4)
        return false;
    Red = TRedKombinacije{Obrezi(dijelovi[0]), dijelovi[1], dijelovi[2], dijelovi[3]};
    return true;
}
