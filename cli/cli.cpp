#include "cli.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/export.h"
#include "app/input.h"
#include "app/window.h"
#include "design/markup.h"
#include "design/number_format.h"
#include "json_output.h"

namespace {

// The input options, in the order the window reads its fields.
const std::vector<std::string> UlazneOpcije = {"naslov", "element", "beton", "celik", "alfa-cc", "b", "h",
                                               "d1",     "med",     "ned",   "ved",   "nagib",   "udio"};

class TCliAlati : public TAlati {
public:
    std::vector<std::string> Poruke;
    TDatum Datum;

    void Poruka(const std::string& Tekst) override { Poruke.push_back(Tekst); }
    void Cekanje(bool) override {}
    void OtvoriDokument(const std::string&) override {}
    std::string MapaPrograma() override { return (std::filesystem::current_path() / "").string(); }
    std::string PrivremenaMapa() override { return (std::filesystem::temp_directory_path() / "").string(); }
    TDatum Danas() override { return Datum; }
};

// A run that cannot go on; Kod is the exit status.
struct TPrekid {
    int Kod;
    std::string Poruka;
};

char ZnakIzLokala()
{
    try {
        const std::locale l("");
        const char z = std::use_facet<std::numpunct<char>>(l).decimal_point();
        return z == ',' ? ',' : '.';
    } catch (const std::exception&) {
        return '.';
    }
}

TDatum DanasnjiDatum()
{
    const std::time_t t = std::time(nullptr);
    std::tm lokalno{};
#ifdef _WIN32
    localtime_s(&lokalno, &t);
#else
    localtime_r(&t, &lokalno);
#endif
    return {lokalno.tm_mday, lokalno.tm_mon + 1, lokalno.tm_year + 1900};
}

TDatum CitajDatum(const std::string& s)
{
    int d = 0, m = 0, g = 0;
    char t1 = 0, t2 = 0;
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    if (!(in >> d >> t1 >> m >> t2 >> g) || t1 != '.' || t2 != '.' || !in.eof() || d < 1 || d > 31 || m < 1 ||
        m > 12 || g < 1 || g > 9999)
        throw TPrekid{2, "Neispravan datum: \"" + s + "\" (DD.MM.YYYY)"};
    return {d, m, g};
}

int IndeksStavke(const TPadajuci& Lista, const std::string& Tekst)
{
    for (size_t i = 0; i < Lista.Stavke.size(); ++i)
        if (Lista.Stavke[i] == Tekst)
            return static_cast<int>(i);
    return -1;
}

// Types the given texts into the window's fields, as a user would.
void PostaviUlaz(TProzor& P, const std::map<std::string, std::string>& Ulaz)
{
    if (auto it = Ulaz.find("element"); it != Ulaz.end()) {
        int i = IndeksStavke(P.cbElement, it->second);
        if (i < 0 && it->second.size() == 1 && it->second[0] >= '0' && it->second[0] <= '3')
            i = it->second[0] - '0';
        if (i < 0)
            throw TPrekid{2, "Nepoznat element: \"" + it->second + "\" (0 do 3 ili naziv iz popisa)"};
        P.cbElement.Indeks = i;
        P.ElementPromjena();
    }
    // Class texts must be items of the lists; a bad one is reported as the
    // window would read it, steel first.
    const std::pair<const char*, TPadajuci*> klase[] = {{"celik", &P.cbCelik}, {"beton", &P.cbBeton}};
    for (auto [ime, lista] : klase) {
        auto it = Ulaz.find(ime);
        if (it == Ulaz.end())
            continue;
        const int i = IndeksStavke(*lista, it->second);
        if (i < 0)
            throw TPrekid{2, TGreskaUnosa::NeispravnaKlasa(std::string("klasu ") + (lista == &P.cbCelik ? "celika" : "betona"),
                                                           it->second).what()};
        lista->Indeks = i;
    }
    const std::pair<const char*, TUnos*> polja[] = {
        {"naslov", &P.edNaslov}, {"alfa-cc", &P.edAlfaCC}, {"b", &P.edB},     {"h", &P.edH},
        {"d1", &P.edD1},         {"med", &P.edMEd},        {"ned", &P.edNEd}, {"ved", &P.edVEd},
        {"nagib", &P.edAlfaS},   {"udio", &P.edPct},
    };
    for (auto [ime, polje] : polja)
        if (auto it = Ulaz.find(ime); it != Ulaz.end()) {
            if (polje->SamoCitanje)
                continue;  // a slab strip's width is fixed
            polje->Tekst = it->second;
        }
    P.UlazPromjena();
}

// Runs one position as the window would: inputs, "Proračun", the chosen layout.
void Izracunaj(TProzor& P, TCliAlati& Alati, const std::map<std::string, std::string>& Ulaz,
               std::optional<int> Armatura)
{
    PostaviUlaz(P, Ulaz);
    P.btnProracunClick();
    if (!P.FValjano)
        throw TPrekid{2, Alati.Poruke.empty() ? std::string() : Alati.Poruke.back()};
    if (Armatura) {
        if (*Armatura < 0 || *Armatura >= static_cast<int>(P.cbArmatura.Stavke.size()))
            throw TPrekid{2, "Nema armature s rednim brojem " + std::to_string(*Armatura) + " (ima ih " +
                                 std::to_string(P.cbArmatura.Stavke.size()) + ")."};
        P.cbArmatura.Indeks = *Armatura;
        P.ArmaturaPromjena();
    }
}

void ZapisiDatoteku(const std::string& Put, const std::string& Bajtovi)
{
    if (!SpremiTekst(Put, Bajtovi))
        throw TPrekid{1, "Ne mogu zapisati datoteku \"" + Put + "\"."};
}

// The report as the window's export writes it; refused without a chosen layout.
std::string Izvjestaj(TProzor& P)
{
    if (!P.FIzvUlaz.ImaOdabranu)
        throw TPrekid{2, TProzor::PorukaNijeOdabrana};
    return P.PripremiIzvjestaj();
}

void IspisiTekst(std::ostream& out, const TProzor& P, const std::vector<std::string>& Poruke)
{
    for (const auto& l : P.memRez)
        out << l << '\n';
    out << '\n' << P.lblArmatura.Tekst << '\n';
    if (P.cbArmatura.Stavke.empty())
        out << "  (nema)\n";
    for (size_t i = 0; i < P.cbArmatura.Stavke.size(); ++i)
        out << (static_cast<int>(i) == P.cbArmatura.Indeks ? "  * " : "    ") << i << ": " << P.cbArmatura.Stavke[i]
            << '\n';
    out << '\n';
    for (const TOznaka* l :
         {&P.lblAs1, &P.lblAs2, &P.lblSpone, &P.lblKontrola, &P.lblPosmik, &P.lblMRd, &P.lblNosivost})
        if (!l->Tekst.empty())
            out << l->Tekst << '\n';
    out << "Status: " << P.sbStatus << '\n';
    for (const auto& p : Poruke)
        out << "Poruka: " << p << '\n';
}

std::string JsonTekst(const nlohmann::json& j)
{
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

// CSV: a field may be quoted ("..." with "" for a quote); the separator is
// ";" when the header holds one, else ",".
std::vector<std::string> CsvRed(const std::string& red, char sep)
{
    std::vector<std::string> polja;
    std::string polje;
    bool navodnici = false;
    for (size_t i = 0; i < red.size(); ++i) {
        const char c = red[i];
        if (navodnici) {
            if (c == '"' && i + 1 < red.size() && red[i + 1] == '"') {
                polje += '"';
                ++i;
            } else if (c == '"') {
                navodnici = false;
            } else {
                polje += c;
            }
        } else if (c == '"') {
            navodnici = true;
        } else if (c == sep) {
            polja.push_back(polje);
            polje.clear();
        } else if (c != '\r') {
            polje += c;
        }
    }
    polja.push_back(polje);
    return polja;
}

std::string CsvPolje(const std::string& s)
{
    if (s.find_first_of(";\"\r\n") == std::string::npos)
        return s;
    std::string r = "\"";
    for (char c : s)
        r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

// The layout column of a batch row: a whole number, read like the window's
// numbers. A fraction or a number beyond int is refused (converting it to
// int would be undefined).
int RedniBroj(const std::string& Tekst)
{
    const double v = CitajBroj(Tekst, "armatura");
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw TPrekid{2, "Neispravan redni broj armature: \"" + Tekst + "\""};
    return static_cast<int>(v);
}

int Skupno(const std::string& Datoteka, const std::optional<std::string>& MapaIzvjestaja, const TDatum& Datum,
           bool Nosivost, std::ostream& out, std::ostream& err)
{
    std::ifstream f(std::filesystem::u8path(Datoteka), std::ios::binary);
    if (!f) {
        err << "Ne mogu otvoriti datoteku \"" << Datoteka << "\".\n";
        return 1;
    }
    std::string zaglavlje;
    if (!std::getline(f, zaglavlje)) {
        err << "Datoteka \"" << Datoteka << "\" je prazna.\n";
        return 1;
    }
    if (zaglavlje.rfind("\xEF\xBB\xBF", 0) == 0)
        zaglavlje.erase(0, 3);
    const char sep = zaglavlje.find(';') != std::string::npos ? ';' : ',';
    std::vector<std::string> stupci = CsvRed(zaglavlje, sep);
    for (auto& s : stupci) {
        s = Obrezi(s);
        if (s != "armatura" && std::find(UlazneOpcije.begin(), UlazneOpcije.end(), s) == UlazneOpcije.end()) {
            err << "Nepoznat stupac \"" << s << "\" u zaglavlju.\n";
            return 2;
        }
    }

    out << "red;naslov;element;As1,req;armatura;savijanje;posmik;napomene;MRd;iskoristenost\n";
    int losih = 0;
    int brojRed = 1;
    std::set<std::string> napisani;
    std::string red;
    int kod = 0;
    while (std::getline(f, red)) {
        ++brojRed;
        if (Obrezi(red).empty())
            continue;
        const std::vector<std::string> polja = CsvRed(red, sep);
        std::map<std::string, std::string> ulaz;
        std::optional<int> armatura;
        TCliAlati alati;
        alati.Datum = Datum;
        try {
            if (polja.size() > stupci.size())
                throw TPrekid{2, "Red ima vi\xC5\xA1" "e polja od zaglavlja."};
            for (size_t i = 0; i < polja.size(); ++i) {
                if (stupci[i] == "armatura") {
                    if (!Obrezi(polja[i]).empty())
                        armatura = RedniBroj(polja[i]);
                } else {
                    ulaz[stupci[i]] = polja[i];
                }
            }
            TProzor P(alati);
            P.chkNosivost = Nosivost;
            Izracunaj(P, alati, ulaz, armatura);
            const TIzvUlaz& U = P.FIzvUlaz;
            const std::string jed = U.Element == VrstaGreda ? " cm2" : " cm2/m";
            std::string napomene = UObicanTekst(U.Napomene);
            for (const auto& p : alati.Poruke)
                napomene += (napomene.empty() ? "" : " ") + p;
            out << brojRed << ';' << CsvPolje(U.Naslov) << ';' << CsvPolje(P.cbElement.Tekst()) << ';'
                << CsvPolje(Broj2(U.Rezultat.As1Mer) + jed) << ';' << CsvPolje(P.cbArmatura.Tekst()) << ';'
                << (U.SavijanjeOk ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA") << ';'
                << (U.Posmik.Ispravno ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA") << ';' << CsvPolje(napomene) << ';'
                << (U.Nosivost.ImaMRd ? Broj2(U.Nosivost.MRd) : "") << ';'
                << (U.Nosivost.ImaEta ? Broj2(U.Nosivost.Eta) : "") << '\n';
            if (MapaIzvjestaja) {
                const std::string stem = ImeDatoteke(U.Naslov);
                std::string ime = stem;
                for (int n = 1; napisani.count(ime); ++n)
                    ime = stem + "_" + std::to_string(n);
                napisani.insert(ime);
                ZapisiDatoteku((std::filesystem::u8path(*MapaIzvjestaja) / std::filesystem::u8path(ime + ".rtf")).string(),
                               Izvjestaj(P));
            }
        } catch (const TPrekid& e) {
            ++losih;
            kod = std::max(kod, e.Kod);
            err << "Red " << brojRed << ": " << e.Poruka << '\n';
        } catch (const TGreskaUnosa& e) {
            ++losih;
            kod = std::max(kod, 2);
            err << "Red " << brojRed << ": " << e.what() << '\n';
        }
    }
    return losih ? kod : 0;
}

}  // namespace

int PokreniCli(const std::vector<std::string>& Argumenti, std::ostream& out, std::ostream& err)
{
    CLI::App app{"Kvadrelon - dimenzioniranje AB presjeka (HRN EN 1992-1-1), naredbeni redak", "kvadrelon-cli"};
    std::map<std::string, std::string> ulaz;
    for (const auto& ime : UlazneOpcije)
        app.add_option_function<std::string>("--" + ime, [&ulaz, ime](const std::string& v) { ulaz[ime] = v; },
                                             "tekst polja '" + ime + "' kako bi se upisao u prozor");
    std::optional<int> armatura;
    app.add_option("--armatura", armatura, "redni broj (od 0) armature s popisa umjesto preporu\xC4\x8D" "ene");
    std::string znak;
    app.add_option("--decimalni-znak", znak, "decimalni znak ispisa: , ili .");
    bool json = false;
    app.add_flag("--json", json, "ispis kao JSON");
    std::string izvjestaj, skica, datum, csv, izvjestaji;
    app.add_option("--izvjestaj", izvjestaj, "zapi\xC5\xA1i izvje\xC5\xA1taj (RTF) u datoteku");
    app.add_option("--datum", datum, "datum u izvje\xC5\xA1taju, DD.MM.YYYY (zadano: danas)");
    app.add_option("--skica", skica, "zapi\xC5\xA1i skicu (WMF) u datoteku");
    app.add_option("--csv", csv, "skupni prora\xC4\x8Dun: CSV datoteka s jednom pozicijom po redu");
    app.add_option("--izvjestaji", izvjestaji, "uz --csv: mapa za izvje\xC5\xA1taje pozicija");
    bool nosivost = false;
    app.add_flag("--nosivost", nosivost, "izvje\xC5\xA1taj s poglavljem o nosivosti odabrane armature");

    std::vector<std::string> args(Argumenti.rbegin(), Argumenti.rend());
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << e.what() << '\n';
        return 2;
    }

    try {
        if (znak.empty())
            PostaviDecimalniZnak(ZnakIzLokala());
        else if (znak == "," || znak == ".")
            PostaviDecimalniZnak(znak[0]);
        else
            throw TPrekid{2, "Decimalni znak mora biti , ili . (upisano \"" + znak + "\")."};
        const TDatum d = datum.empty() ? DanasnjiDatum() : CitajDatum(datum);

        if (!csv.empty())
            return Skupno(csv, izvjestaji.empty() ? std::nullopt : std::optional<std::string>(izvjestaji), d, nosivost,
                          out, err);

        TCliAlati alati;
        alati.Datum = d;
        TProzor P(alati);
        P.chkNosivost = nosivost;
        Izracunaj(P, alati, ulaz, armatura);
        if (!izvjestaj.empty())
            ZapisiDatoteku(izvjestaj, Izvjestaj(P));
        if (!skica.empty())
            ZapisiDatoteku(skica, P.SkicaWmf());
        if (json)
            out << JsonTekst(JsonPozicija(P, alati.Poruke)) << '\n';
        else
            IspisiTekst(out, P, alati.Poruke);
        return 0;
    } catch (const TPrekid& e) {
        if (json)
            out << JsonTekst({{"greska", e.Poruka}}) << '\n';
        err << e.Poruka << '\n';
        return e.Kod;
    } catch (const TGreskaUnosa& e) {
        if (json)
            out << JsonTekst({{"greska", e.what()}}) << '\n';
        err << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}
