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
#include "app/project.h"
#include "app/window.h"
#include "design/markup.h"
#include "design/number_format.h"
#include "json_output.h"
#include "sustav.h"

namespace {

// The input options, in the order the window reads its fields.
const std::vector<std::string> UlazneOpcije = {"naslov", "element", "beton", "celik", "alfa-cc", "b", "h",
                                               "d1",     "med",     "ned",   "ved",   "nagib",   "udio"};

class TCliAlati : public TAlati {
public:
    std::vector<std::string> Poruke;
    TDatum Datum;

    void Poruka(const std::string& Tekst) override { Poruke.push_back(Tekst); }
    // Nobody to ask: a question is never answered yes.
    bool Pitanje(const std::string&) override { return false; }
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

// Types the load combinations into the window: the first into the fields
// MEd, NEd and VEd, the others into the table.
void PostaviKombinacije(TProzor& P, const std::vector<TRedKombinacije>& Kombinacije)
{
    if (Kombinacije.empty())
        return;
    P.NazivPrve = Kombinacije[0].Naziv;
    P.edMEd.Tekst = Kombinacije[0].MEd;
    P.edNEd.Tekst = Kombinacije[0].NEd;
    P.edVEd.Tekst = Kombinacije[0].VEd;
    P.tblKombinacije.assign(Kombinacije.begin() + 1, Kombinacije.end());
    P.KombinacijaPromjena();
}

// The rows of the repeated --kombinacija "NAZIV;MEd;NEd;VEd", given in place
// of --med, --ned and --ved.
std::vector<TRedKombinacije> RedoviKombinacija(const std::vector<std::string>& Tekstovi,
                                               const std::map<std::string, std::string>& Ulaz)
{
    std::vector<TRedKombinacije> redovi;
    if (Tekstovi.empty())
        return redovi;
    for (const char* sila : {"med", "ned", "ved"})
        if (Ulaz.count(sila))
            throw TPrekid{2, "--kombinacija se zadaje umjesto --med, --ned i --ved."};
    for (const std::string& t : Tekstovi) {
        TRedKombinacije r;
        if (!RastaviKombinaciju(t, r))
            throw TPrekid{2, "Neispravna kombinacija: \"" + t + "\" (NAZIV;MEd;NEd;VEd ili MEd;NEd;VEd)."};
        redovi.push_back(std::move(r));
    }
    return redovi;
}

// Runs one position as the window would: inputs, "Proračun", the chosen layout.
void Izracunaj(TProzor& P, TCliAlati& Alati, const std::map<std::string, std::string>& Ulaz,
               std::optional<int> Armatura, const std::vector<TRedKombinacije>& Kombinacije = {})
{
    PostaviUlaz(P, Ulaz);
    PostaviKombinacije(P, Kombinacije);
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

// The report as the window's export writes it (RTF, or PDF when Pdf);
// refused without a chosen layout.
std::string Izvjestaj(TProzor& P, bool Pdf = false)
{
    if (!P.FIzvUlaz.ImaOdabranu)
        throw TPrekid{2, TProzor::PorukaNijeOdabrana};
    return Pdf ? P.PripremiIzvjestajPdf() : P.PripremiIzvjestaj();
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
    for (const TOznaka* l : {&P.lblAs1, &P.lblAs2, &P.lblSpone, &P.lblKontrola, &P.lblPosmik})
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

// One summary row of a calculated position.
void IspisiRed(std::ostream& out, int Broj, const TProzor& P, const std::vector<std::string>& Poruke,
               bool sKombinacijama)
{
    const TIzvUlaz& U = P.FIzvUlaz;
    const std::string jed = U.Element == VrstaGreda ? " cm2" : " cm2/m";
    std::string napomene = UObicanTekst(U.Napomene);
    for (const auto& p : Poruke)
        napomene += (napomene.empty() ? "" : " ") + p;
    out << Broj << ';' << CsvPolje(U.Naslov) << ';' << CsvPolje(P.cbElement.Tekst()) << ';'
        << CsvPolje(Broj2(U.Rezultat.As1Mer) + jed) << ';' << CsvPolje(P.cbArmatura.Tekst()) << ';'
        << (U.SavijanjeOk ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA") << ';'
        << (U.Posmik.Ispravno ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA") << ';' << CsvPolje(napomene);
    if (sKombinacijama) {
        const TIshodKombinacija& K = P.FKombinacije;
        const auto naziv = [&](int i) { return K.Kombinacije[static_cast<size_t>(i)].Kombinacija.Naziv; };
        out << ';'
            << (K.ViseKombinacija()
                    ? CsvPolje("savijanje " + naziv(K.MjerodavnaSavijanje) + ", posmik " + naziv(K.MjerodavnaPosmik))
                    : std::string());
    }
    out << '\n';
}

// The position's report in the folder, named after its title (with _1, _2,
// ... after a name already written in this run).
void ZapisiIzvjestajPozicije(const std::string& Mapa, std::set<std::string>& Napisani, TProzor& P, bool Pdf)
{
    const std::string stem = ImeDatoteke(P.FIzvUlaz.Naslov);
    std::string ime = stem;
    for (int n = 1; Napisani.count(ime); ++n)
        ime = stem + "_" + std::to_string(n);
    Napisani.insert(ime);
    ZapisiDatoteku(
        (std::filesystem::u8path(Mapa) / std::filesystem::u8path(ime + (Pdf ? ".pdf" : ".rtf"))).string(),
        Izvjestaj(P, Pdf));
}

// The CSV batch: each position run and its summary row printed; with
// Projekt the positions are collected as typed instead, nothing is run or
// printed.
int Skupno(const std::string& Datoteka, const std::optional<std::string>& MapaIzvjestaja, const TDatum& Datum,
           bool Pdf, std::ostream& out, std::ostream& err, TProjekt* Projekt = nullptr)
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
        if (s != "armatura" && s != "kombinacija" &&
            std::find(UlazneOpcije.begin(), UlazneOpcije.end(), s) == UlazneOpcije.end()) {
            err << "Nepoznat stupac \"" << s << "\" u zaglavlju.\n";
            return 2;
        }
    }

    // An optional column names the combination of a row: consecutive rows of
    // one title that name theirs form one position.
    const bool sKombinacijama = std::find(stupci.begin(), stupci.end(), "kombinacija") != stupci.end();
    if (!Projekt)
        out << "red;naslov;element;As1,req;armatura;savijanje;posmik;napomene" << (sKombinacijama ? ";mjerodavna" : "")
            << "\n";
    int losih = 0;
    int brojRed = 1;
    std::set<std::string> napisani;
    std::string red;
    int kod = 0;
    const auto greska = [&](int Red, int Kod, const std::string& Poruka) {
        ++losih;
        kod = std::max(kod, Kod);
        err << "Red " << Red << ": " << Poruka << '\n';
    };

    // One position: its first row, and the rows of its further combinations.
    struct TRedCsv {
        int Broj = 0;
        std::map<std::string, std::string> Ulaz;
        std::optional<int> Armatura;
        std::string Kombinacija;
    };
    std::vector<TRedCsv> grupa;
    int losRedGrupe = 0;  // a row of the group that could not be read: the position is not run
    const auto pozicija = [&]() {
        if (grupa.empty())
            return;
        const TRedCsv& prvi = grupa.front();
        if (losRedGrupe) {
            greska(prvi.Broj, 2,
                   "pozicija nije prora\xC4\x8Dunata zbog gre\xC5\xA1ke u redu " + std::to_string(losRedGrupe) + ".");
            return;
        }
        TCliAlati alati;
        alati.Datum = Datum;
        try {
            std::vector<TRedKombinacije> kombinacije;
            if (sKombinacijama && !prvi.Kombinacija.empty()) {
                // A force left out of the file keeps the field's start-up text.
                TProzor pocetni(alati);
                for (const TRedCsv& r : grupa) {
                    TRedKombinacije k;
                    k.Naziv = r.Kombinacija;
                    const auto sila = [&](const char* ime, const TUnos& polje) {
                        const auto it = r.Ulaz.find(ime);
                        return it != r.Ulaz.end() ? it->second : polje.Tekst;
                    };
                    k.MEd = sila("med", pocetni.edMEd);
                    k.NEd = sila("ned", pocetni.edNEd);
                    k.VEd = sila("ved", pocetni.edVEd);
                    kombinacije.push_back(std::move(k));
                }
            }
            std::map<std::string, std::string> ulaz = prvi.Ulaz;
            if (!kombinacije.empty())
                for (const char* sila : {"med", "ned", "ved"})
                    ulaz.erase(sila);
            TProzor P(alati);
            if (Projekt) {
                // The position as typed, with the layout picked in the file.
                PostaviUlaz(P, ulaz);
                PostaviKombinacije(P, kombinacije);
                if (prvi.Armatura && *prvi.Armatura < 0)
                    throw TPrekid{2, "Nema armature s rednim brojem " + std::to_string(*prvi.Armatura) + "."};
                TPozicija poz = P.Pozicija();
                poz.Armatura = prvi.Armatura;
                Projekt->Pozicije.push_back(std::move(poz));
                return;
            }
            Izracunaj(P, alati, ulaz, prvi.Armatura, kombinacije);
            IspisiRed(out, prvi.Broj, P, alati.Poruke, sKombinacijama);
            if (MapaIzvjestaja)
                ZapisiIzvjestajPozicije(*MapaIzvjestaja, napisani, P, Pdf);
        } catch (const TPrekid& e) {
            greska(prvi.Broj, e.Kod, e.Poruka);
        } catch (const TGreskaUnosa& e) {
            greska(prvi.Broj, 2, e.what());
        }
    };

    while (std::getline(f, red)) {
        ++brojRed;
        if (Obrezi(red).empty())
            continue;
        const std::vector<std::string> polja = CsvRed(red, sep);
        TRedCsv r;
        r.Broj = brojRed;
        bool procitan = true;
        try {
            // The title and the combination are taken first, so that a row
            // that cannot be read still stops its position.
            std::string armatura;
            for (size_t i = 0; i < polja.size() && i < stupci.size(); ++i) {
                if (stupci[i] == "armatura")
                    armatura = Obrezi(polja[i]);
                else if (stupci[i] == "kombinacija")
                    r.Kombinacija = Obrezi(polja[i]);
                else
                    r.Ulaz[stupci[i]] = polja[i];
            }
            if (polja.size() > stupci.size())
                throw TPrekid{2, "Red ima vi\xC5\xA1" "e polja od zaglavlja."};
            if (!armatura.empty())
                r.Armatura = RedniBroj(armatura);
        } catch (const TPrekid& e) {
            greska(brojRed, e.Kod, e.Poruka);
            procitan = false;
        } catch (const TGreskaUnosa& e) {
            greska(brojRed, 2, e.what());
            procitan = false;
        }

        // A row that names its combination joins the position before it when
        // that one names its combinations too and has the same title.
        const auto naslov = [](const TRedCsv& x) {
            const auto it = x.Ulaz.find("naslov");
            return it == x.Ulaz.end() ? std::string() : Obrezi(it->second);
        };
        const bool nastavak = !r.Kombinacija.empty() && !grupa.empty() && !grupa.front().Kombinacija.empty() &&
                              naslov(grupa.front()) == naslov(r);
        if (!nastavak) {
            pozicija();
            grupa.clear();
            losRedGrupe = 0;
            // An unreadable row that names its combination still opens its
            // position, which is then not run.
            if (!procitan && !r.Kombinacija.empty())
                losRedGrupe = brojRed;
            if (procitan || losRedGrupe)
                grupa.push_back(std::move(r));
            continue;
        }
        if (!procitan) {
            if (!losRedGrupe)
                losRedGrupe = brojRed;
            continue;
        }
        // The section and material columns come from the position's first row.
        const TRedCsv& prvi = grupa.front();
        std::string razlika;
        for (const auto& [stupac, vrijednost] : r.Ulaz) {
            if (stupac == "med" || stupac == "ned" || stupac == "ved" || Obrezi(vrijednost).empty())
                continue;
            const auto it = prvi.Ulaz.find(stupac);
            const std::string prva = it == prvi.Ulaz.end() ? std::string() : it->second;
            if (Obrezi(prva) != Obrezi(vrijednost)) {
                razlika = "stupac \"" + stupac + "\" (\"" + vrijednost + "\") razlikuje se od prvog reda pozicije (\"" +
                          prva + "\").";
                break;
            }
        }
        if (razlika.empty() && r.Armatura && r.Armatura != prvi.Armatura)
            razlika = "stupac \"armatura\" razlikuje se od prvog reda pozicije.";
        if (!razlika.empty()) {
            greska(brojRed, 2, razlika);
            if (!losRedGrupe)
                losRedGrupe = brojRed;
            continue;
        }
        grupa.push_back(std::move(r));
    }
    pozicija();
    return losih ? kod : 0;
}

// Every position of a project run as the window runs it: the summary rows
// of the batch (or a JSON array), each position's report in MapaIzvjestaja.
int PokreniProjekt(const std::string& Datoteka, const std::optional<std::string>& MapaIzvjestaja,
                   const TDatum& Datum, bool Pdf, bool Json, std::ostream& out, std::ostream& err)
{
    TProjekt projekt;
    std::string poruka;
    if (!OtvoriProjekt(Datoteka, projekt, poruka))
        throw TPrekid{1, poruka};
    bool sKombinacijama = false;
    for (const TPozicija& p : projekt.Pozicije)
        sKombinacijama = sKombinacijama || p.Kombinacije.size() > 1;
    if (!Json)
        out << "red;naslov;element;As1,req;armatura;savijanje;posmik;napomene" << (sKombinacijama ? ";mjerodavna" : "")
            << "\n";
    nlohmann::json niz = nlohmann::json::array();
    std::set<std::string> napisani;
    int kod = 0;
    for (size_t i = 0; i < projekt.Pozicije.size(); ++i) {
        const int broj = static_cast<int>(i) + 1;
        TCliAlati alati;
        alati.Datum = Datum;
        TProzor P(alati);
        P.PostaviPoziciju(projekt.Pozicije[i]);
        try {
            P.btnProracunClick();
            if (!P.FValjano)
                throw TPrekid{2, alati.Poruke.empty() ? std::string() : alati.Poruke.back()};
            if (Json)
                niz.push_back(JsonPozicija(P, alati.Poruke));
            else
                IspisiRed(out, broj, P, alati.Poruke, sKombinacijama);
            if (MapaIzvjestaja)
                ZapisiIzvjestajPozicije(*MapaIzvjestaja, napisani, P, Pdf);
        } catch (const TPrekid& e) {
            kod = std::max(kod, e.Kod);
            err << "Pozicija " << broj << " (" << P.edNaslov.Tekst << "): " << e.Poruka << '\n';
            if (Json)
                niz.push_back({{"naslov", P.edNaslov.Tekst}, {"greska", e.Poruka}});
        }
    }
    if (Json)
        out << JsonTekst(niz) << '\n';
    return kod;
}

}  // namespace

int PokreniCli(const std::vector<std::string>& Argumenti, std::ostream& out, std::ostream& err)
{
    CLI::App app{"Kvadrelon - dimenzioniranje AB presjeka (HRN EN 1992-1-1), naredbeni redak", "kvadrelon-cli"};
    std::map<std::string, std::string> ulaz;
    for (const auto& ime : UlazneOpcije)
        app.add_option_function<std::string>("--" + ime, [&ulaz, ime](const std::string& v) { ulaz[ime] = v; },
                                             "tekst polja '" + ime + "' kako bi se upisao u prozor");
    std::vector<std::string> kombinacije;
    app.add_option("--kombinacija", kombinacije,
                   "kombinacija optere\xC4\x87" "enja \"NAZIV;MEd;NEd;VEd\" (naziv se mo\xC5\xBE" "e izostaviti), "
                   "ponovljivo, umjesto --med, --ned i --ved")
        ->allow_extra_args(false);
    std::optional<int> armatura;
    app.add_option("--armatura", armatura, "redni broj (od 0) armature s popisa umjesto preporu\xC4\x8D" "ene");
    std::string znak;
    app.add_option("--decimalni-znak", znak, "decimalni znak ispisa: , ili .");
    bool json = false;
    app.add_flag("--json", json, "ispis kao JSON");
    std::string izvjestaj, skica, datum, csv, izvjestaji, pdf, format;
    app.add_option("--izvjestaj", izvjestaj, "zapi\xC5\xA1i izvje\xC5\xA1taj (RTF) u datoteku");
    app.add_option("--datum", datum, "datum u izvje\xC5\xA1taju, DD.MM.YYYY (zadano: danas)");
    app.add_option("--skica", skica, "zapi\xC5\xA1i skicu (WMF) u datoteku");
    app.add_option("--csv", csv, "skupni prora\xC4\x8Dun: CSV datoteka s jednom pozicijom po redu");
    app.add_option("--izvjestaji", izvjestaji, "uz --csv: mapa za izvje\xC5\xA1taje pozicija");
    app.add_option("--pdf", pdf, "zapi\xC5\xA1i izvje\xC5\xA1taj kao PDF u datoteku");
    app.add_option("--format", format, "uz --izvjestaji: rtf (zadano) ili pdf");
    std::string projekt, spremi;
    app.add_option("--projekt", projekt, "prora\xC4\x8Dun svih pozicija projekta (.kvadrelon)");
    app.add_option("--spremi", spremi, "spremi poziciju zadanu opcijama (ili pozicije iz --csv) kao projekt");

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
        if (!format.empty() && format != "rtf" && format != "pdf")
            throw TPrekid{2, "Format izvje\xC5\xA1taja mora biti rtf ili pdf (upisano \"" + format + "\")."};

        if (!projekt.empty()) {
            if (!csv.empty() || !spremi.empty() || !izvjestaj.empty() || !pdf.empty() || !skica.empty())
                throw TPrekid{2, "Uz --projekt se mogu zadati samo --izvjestaji, --format, --json, --datum i "
                                 "--decimalni-znak."};
            return PokreniProjekt(projekt, izvjestaji.empty() ? std::nullopt : std::optional<std::string>(izvjestaji),
                                  d, format == "pdf", json, out, err);
        }
        if (!spremi.empty()) {
            TProjekt novi;
            int kod = 0;
            if (!csv.empty()) {
                // A project never silently lacks a row of its batch.
                kod = Skupno(csv, std::nullopt, d, false, out, err, &novi);
                if (kod != 0) {
                    err << "Projekt nije spremljen.\n";
                    return kod;
                }
            } else {
                TCliAlati alati;
                alati.Datum = d;
                TProzor P(alati);
                PostaviUlaz(P, ulaz);
                PostaviKombinacije(P, RedoviKombinacija(kombinacije, ulaz));
                TPozicija poz = P.Pozicija();
                poz.Armatura = armatura;
                if (armatura && *armatura < 0)
                    throw TPrekid{2, "Nema armature s rednim brojem " + std::to_string(*armatura) + "."};
                novi.Pozicije.push_back(std::move(poz));
            }
            std::string poruka;
            if (!SpremiProjekt(spremi, novi, poruka))
                throw TPrekid{1, poruka};
            return kod;
        }
        if (!csv.empty())
            return Skupno(csv, izvjestaji.empty() ? std::nullopt : std::optional<std::string>(izvjestaji), d,
                          format == "pdf", out, err);

        TCliAlati alati;
        alati.Datum = d;
        TProzor P(alati);
        Izracunaj(P, alati, ulaz, armatura, RedoviKombinacija(kombinacije, ulaz));
        if (!izvjestaj.empty())
            ZapisiDatoteku(izvjestaj, Izvjestaj(P));
        if (!pdf.empty())
            ZapisiDatoteku(pdf, Izvjestaj(P, true));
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
