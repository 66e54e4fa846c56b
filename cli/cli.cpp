#include "cli.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "app/export.h"
#include "app/files.h"
#include "app/input.h"
#include "app/project.h"
#include "app/project_report.h"
#include "app/window.h"
#include "design/markup.h"
#include "design/number_format.h"
#include "engine/run.h"
#include "input_fields.h"
#include "json_output.h"
#include "sustav.h"

namespace {

// The options besides the input fields. A value option takes the next
// argument or the text after "=" (which may be empty); a flag takes none.
enum class TVrstaOpcije { Vrijednost, Zastavica, Ponovljiva };
struct TOpcija {
    const char* Ime;
    TVrstaOpcije Vrsta;
    const char* Opis;
};
constexpr TOpcija OstaleOpcije[] = {
    {"kombinacija", TVrstaOpcije::Ponovljiva,
     "kombinacija opterećenja \"NAZIV;MEd;NEd;VEd\" (naziv se može izostaviti), ponovljivo, umjesto --med, --ned i "
     "--ved"},
    {"armatura", TVrstaOpcije::Vrijednost, "redni broj (od 0) armature s popisa umjesto preporučene"},
    {"decimalni-znak", TVrstaOpcije::Vrijednost, "decimalni znak ispisa: , ili . (zadano: prema jeziku sustava)"},
    {"json", TVrstaOpcije::Zastavica, "ispis kao JSON"},
    {"izvjestaj", TVrstaOpcije::Vrijednost, "zapiši izvještaj (RTF) u datoteku; uz --projekt izvještaj projekta"},
    {"pdf", TVrstaOpcije::Vrijednost, "zapiši izvještaj kao PDF u datoteku; uz --projekt izvještaj projekta"},
    {"skica", TVrstaOpcije::Vrijednost, "zapiši skicu (WMF) u datoteku"},
    {"datum", TVrstaOpcije::Vrijednost,
     "datum u izvještaju, DD.MM.GGGG (zadano: danas; uz --projekt datum iz podataka projekta)"},
    {"csv", TVrstaOpcije::Vrijednost, "skupni proračun: CSV datoteka s jednom pozicijom po redu"},
    {"izvjestaji", TVrstaOpcije::Vrijednost, "uz --csv: mapa za izvještaje pozicija"},
    {"format", TVrstaOpcije::Vrijednost, "uz --izvjestaji: rtf (zadano) ili pdf"},
    {"prepisi", TVrstaOpcije::Zastavica, "uz --izvjestaji: zamijeni izvještaje koji su već u mapi"},
    {"nosivost", TVrstaOpcije::Zastavica, "izvještaj s poglavljem o nosivosti odabrane armature"},
    {"projekt", TVrstaOpcije::Vrijednost, "proračun svih pozicija projekta (.kvadrelon)"},
    {"spremi", TVrstaOpcije::Vrijednost,
     "spremi poziciju zadanu opcijama (ili pozicije iz --csv) kao projekt; uz --projekt projekt kako je pročitan"},
    {"help", TVrstaOpcije::Zastavica, "ovaj popis opcija"},
};

// Options that name a file or a folder: an empty name is refused at once.
constexpr std::string_view OpcijeDatoteka[] = {"izvjestaj", "pdf", "skica", "csv", "izvjestaji", "projekt", "spremi"};

// Limits of the batch input: a longer line or a bigger file is refused
// (an endless line from a device would otherwise fill the memory).
constexpr size_t NajduljiRedak = 64 * 1024;
constexpr long long NajvecaDatoteka = 100LL * 1024 * 1024;

class TCliAlati : public TTihiAlati {
public:
    std::string MapaPrograma() override { return PutUtf8(std::filesystem::current_path() / ""); }
    std::string PrivremenaMapa() override { return PutUtf8(std::filesystem::temp_directory_path() / ""); }
};

// A run that cannot go on; Kod is the exit status.
struct TPrekid {
    int Kod;
    std::string Poruka;
};

const TPoljeUlaza* PoljeUlaza(std::string_view Ime)
{
    for (const TPoljeUlaza& f : PoljaUlaza)
        if (Ime == f.Ime)
            return &f;
    return nullptr;
}

const TOpcija* Opcija(std::string_view Ime)
{
    for (const TOpcija& o : OstaleOpcije)
        if (Ime == o.Ime)
            return &o;
    return nullptr;
}

std::string TekstPomoci()
{
    std::string t = "Kvadrelon - dimenzioniranje AB presjeka (HRN EN 1992-1-1), naredbeni redak\n\n"
                    "Upotreba: kvadrelon-cli [opcije]\n"
                    "Vrijednost opcije slijedi kao idući argument ili iza \"=\" (--naslov=G1; "
                    "--naslov= je prazan tekst).\n\nPolja prozora:\n";
    for (const TPoljeUlaza& f : PoljaUlaza)
        t += "  --" + std::string(f.Ime) + " TEKST\n";
    t += "    tekst polja kako bi se upisao u prozor\n\nOstale opcije:\n";
    for (const TOpcija& o : OstaleOpcije) {
        std::string l = "  --" + std::string(o.Ime) + (o.Vrsta != TVrstaOpcije::Zastavica ? " VRIJEDNOST" : "");
        l.resize(std::max<size_t>(l.size() + 2, 30), ' ');
        t += l + o.Opis + "\n";
    }
    t += "\nIzlazni status: 0 uspjeh, 2 odbijen unos, 1 ostalo.\n";
    return t;
}

// The options given: name (without dashes) to value, "" for a flag.
using TArgumenti = std::map<std::string, std::string, std::less<>>;

// The values of a repeatable option go to Ponovljene, in their order.
TArgumenti Rasclani(const std::vector<std::string>& Argumenti, std::vector<std::string>& Ponovljene)
{
    TArgumenti r;
    for (size_t i = 0; i < Argumenti.size(); ++i) {
        const std::string& a = Argumenti[i];
        if (a == "-h") {
            r["help"];
            continue;
        }
        if (a.rfind("--", 0) != 0)
            throw TPrekid{2, a.size() > 1 && a[0] == '-' ? "Nepoznata opcija \"" + a + "\" (popis daje --help)."
                                                         : "Neočekivan argument \"" + a +
                                                               "\": vrijednost mora slijediti opciju (popis daje --help)."};
        const size_t jednako = a.find('=');
        const std::string ime = a.substr(2, jednako == std::string::npos ? std::string::npos : jednako - 2);
        const TOpcija* o = Opcija(ime);
        if (!o && !PoljeUlaza(ime))
            throw TPrekid{2, "Nepoznata opcija \"--" + ime + "\" (popis daje --help)."};
        const bool ponovljiva = o && o->Vrsta == TVrstaOpcije::Ponovljiva;
        if (r.count(ime) && !ponovljiva)
            throw TPrekid{2, "Opcija --" + ime + " je zadana dvaput."};
        if (o && o->Vrsta == TVrstaOpcije::Zastavica) {
            if (jednako != std::string::npos)
                throw TPrekid{2, "Opcija --" + ime + " ne prima vrijednost."};
            r[ime];
            continue;
        }
        if (jednako != std::string::npos) {
            r[ime] = a.substr(jednako + 1);
            if (ponovljiva)
                Ponovljene.push_back(r[ime]);
            continue;
        }
        if (i + 1 >= Argumenti.size())
            throw TPrekid{2, "Opcija --" + ime + " traži vrijednost."};
        const std::string& v = Argumenti[++i];
        if (v.rfind("--", 0) == 0)
            throw TPrekid{2, "Opcija --" + ime + " traži vrijednost, a slijedi \"" + v + "\" (prazan tekst: --" + ime +
                                 "=)."};
        r[ime] = v;
        if (ponovljiva)
            Ponovljene.push_back(v);
    }
    return r;
}

// The values of the positions of a batch are in its file's columns.
void OdbijUzCsv(const TArgumenti& A)
{
    const auto ima = [&A](std::string_view ime) { return A.find(ime) != A.end(); };
    for (const TPoljeUlaza& f : PoljaUlaza)
        if (ima(f.Ime))
            throw TPrekid{2, "Opcija --" + std::string(f.Ime) +
                                 " ne vrijedi uz --csv: vrijednosti pozicija su u stupcima datoteke."};
    if (ima("armatura"))
        throw TPrekid{2, "Opcija --armatura ne vrijedi uz --csv: redni broj armature je stupac \"armatura\" datoteke."};
    if (ima("kombinacija"))
        throw TPrekid{2, "Opcija --kombinacija ne vrijedi uz --csv: kombinacije su u stupcu \"kombinacija\" datoteke."};
}

// Options that do nothing in the mode chosen are refused.
void ProvjeriNacin(const TArgumenti& A)
{
    const auto ima = [&A](std::string_view ime) { return A.find(ime) != A.end(); };
    const auto odbij = [](const std::string& ime, const std::string& zasto) {
        throw TPrekid{2, "Opcija --" + ime + " " + zasto};
    };
    for (std::string_view ime : OpcijeDatoteka)
        if (auto it = A.find(ime); it != A.end() && it->second.empty())
            odbij(it->first, "traži naziv datoteke ili mape.");
    if (ima("projekt")) {
        // The positions, their layouts and combinations are in the file.
        for (const TPoljeUlaza& f : PoljaUlaza)
            if (ima(f.Ime))
                odbij(f.Ime, "ne vrijedi uz --projekt: vrijednosti pozicija su u projektu.");
        for (const char* ime : {"armatura", "kombinacija", "csv"})
            if (ima(ime))
                odbij(ime, "ne vrijedi uz --projekt.");
        // --spremi writes the project as read, nothing else.
        if (ima("spremi"))
            for (const char* ime : {"izvjestaj", "pdf", "izvjestaji", "json", "datum", "nosivost"})
                if (ima(ime))
                    odbij(ime, "ne vrijedi uz --projekt i --spremi: projekt se sprema kako je pročitan.");
        // --izvjestaj and --pdf write the project report.
        if (ima("skica"))
            odbij("skica", "ne vrijedi uz --projekt: skica je u izvještaju svake pozicije.");
        if (ima("datum") && !ima("izvjestaji") && !ima("izvjestaj") && !ima("pdf"))
            odbij("datum", "vrijedi samo uz izvještaje (--izvjestaji, --izvjestaj ili --pdf).");
    } else if (ima("spremi")) {
        // Saving writes the position as typed: nothing is calculated.
        for (const char* ime : {"izvjestaj", "pdf", "skica", "izvjestaji", "json", "datum", "nosivost"})
            if (ima(ime))
                odbij(ime, "ne vrijedi uz --spremi: projekt sprema samo upisane vrijednosti.");
        if (ima("csv"))
            OdbijUzCsv(A);
    } else if (ima("csv")) {
        OdbijUzCsv(A);
        for (const char* ime : {"izvjestaj", "pdf", "skica"})
            if (ima(ime))
                odbij(ime, "ne vrijedi uz --csv: izvještaji pozicija idu u mapu --izvjestaji.");
        if (ima("json"))
            odbij("json", "ne vrijedi uz --csv: skupni proračun ispisuje jedan CSV red po poziciji.");
        if (ima("datum") && !ima("izvjestaji"))
            odbij("datum", "vrijedi samo uz izvještaje (--izvjestaji).");
    } else {
        if (ima("izvjestaji"))
            odbij("izvjestaji", "vrijedi samo uz --csv ili --projekt.");
        if (ima("datum") && !ima("izvjestaj") && !ima("pdf"))
            odbij("datum", "vrijedi samo uz izvještaj (--izvjestaj ili --pdf).");
    }
    if (ima("format") && !ima("izvjestaji"))
        odbij("format", "vrijedi samo uz --izvjestaji.");
    if (auto it = A.find("format"); it != A.end() && it->second != "rtf" && it->second != "pdf")
        throw TPrekid{2, "Format izvještaja mora biti rtf ili pdf (upisano \"" + it->second + "\")."};
    if (ima("prepisi") && !ima("izvjestaji"))
        odbij("prepisi", "vrijedi samo uz --izvjestaji.");
    if (ima("nosivost") && !ima("izvjestaj") && !ima("pdf") && !ima("izvjestaji"))
        odbij("nosivost", "vrijedi samo uz --izvjestaj, --pdf ili --izvjestaji.");
    // Two outputs never go to one file, and no output replaces an input,
    // however their names are written (IstaDatoteka).
    const char* izlazi[] = {"izvjestaj", "pdf", "skica", "spremi"};
    for (size_t i = 0; i < std::size(izlazi); ++i) {
        const auto a = A.find(izlazi[i]);
        if (a == A.end())
            continue;
        for (const char* ulaz : {"csv", "projekt"})
            if (const auto u = A.find(ulaz); u != A.end() && IstaDatoteka(a->second, u->second))
                throw TPrekid{2, std::string("Opcija --") + izlazi[i] + " (\"" + a->second +
                                     "\") ne smije pisati u ulaznu datoteku opcije --" + ulaz + " (\"" + u->second +
                                     "\")."};
        for (size_t j = i + 1; j < std::size(izlazi); ++j)
            if (const auto b = A.find(izlazi[j]); b != A.end() && IstaDatoteka(a->second, b->second))
                throw TPrekid{2, std::string("Opcije --") + izlazi[i] + " i --" + izlazi[j] +
                                     " ne mogu pisati u istu datoteku (\"" + b->second + "\")."};
    }
    // The reports' folder must be one (a pipe or a device would otherwise be
    // reported as a missing folder at every position).
    if (const auto m = A.find("izvjestaji"); m != A.end())
        if (const std::string vrsta = NijeMapa(m->second); !vrsta.empty())
            throw TPrekid{2, "Opcija --izvjestaji: \"" + m->second + "\" nije mapa, nego " + vrsta + "."};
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

// A real calendar date from 1900 on: D.M.GGGG with one or two digits of
// day and month and four of the year.
TDatum CitajDatum(const std::string& s)
{
    if (const std::optional<TDatum> d = DatumIzTeksta(s))
        return *d;
    throw TPrekid{2, "Neispravan datum: \"" + s + "\" (DD.MM.GGGG, od 1900. godine)"};
}

// A layout number: decimal digits only (no sign, no octal or hex), within int.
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

int IndeksStavke(const TPadajuci& Lista, const std::string& Tekst)
{
    for (size_t i = 0; i < Lista.Stavke.size(); ++i)
        if (Lista.Stavke[i] == Tekst)
            return static_cast<int>(i);
    return -1;
}

// Types the given texts into the window's fields, as a user would. Returns
// the warnings: a width typed for a slab, whose strip is fixed.
std::vector<std::string> PostaviUlaz(TProzor& P, const std::map<std::string, std::string, std::less<>>& Ulaz)
{
    std::vector<std::string> upozorenja;
    for (const TPoljeUlaza& f : PoljaUlaza) {
        const auto it = Ulaz.find(f.Ime);
        if (it == Ulaz.end())
            continue;
        const std::string& v = it->second;
        if (f.Lista == &TProzor::cbElement) {
            int i = IndeksStavke(P.cbElement, v);
            if (i < 0 && v.size() == 1 && v[0] >= '0' && v[0] <= '3')
                i = v[0] - '0';
            if (i < 0)
                throw TPrekid{2, "Nepoznat element: \"" + v + "\" (0 do 3 ili naziv iz popisa)"};
            P.cbElement.Indeks = i;
            P.ElementPromjena();
        } else if (f.Lista) {
            // A class text must be an item of the list; a bad one is reported
            // as the window would read it.
            TPadajuci& lista = P.*f.Lista;
            const int i = IndeksStavke(lista, v);
            if (i < 0)
                throw TPrekid{2, TGreskaUnosa::NeispravnaKlasa(
                                     f.Lista == &TProzor::cbCelik ? TProzor::OpisCelika : TProzor::OpisBetona, v)
                                     .what()};
            lista.Indeks = i;
        } else {
            TUnos& polje = P.*f.Unos;
            if (polje.SamoCitanje) {
                double zadano = 0, fiksno = 0;
                if (!PokusajBroj(v, zadano) || !PokusajBroj(polje.Tekst, fiksno) || zadano != fiksno)
                    upozorenja.push_back("za ploču je " + std::string(f.Ime) + " = " + polje.Tekst + " cm (pojas); zadani " +
                                         f.Ime + " se ne koristi");
                continue;
            }
            polje.Tekst = v;
        }
    }
    P.UlazPromjena();
    return upozorenja;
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
                                               const std::map<std::string, std::string, std::less<>>& Ulaz)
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

// "Proračun" with the texts in the window, then the layout Armatura of its
// list when given: refused when there is none of that number.
void OdaberiArmaturu(TProzor& P, TCliAlati& Alati, std::optional<int> Armatura)
{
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

// Runs one position as the window would: inputs, "Proračun", the chosen layout.
std::vector<std::string> Izracunaj(TProzor& P, TCliAlati& Alati,
                                   const std::map<std::string, std::string, std::less<>>& Ulaz,
                                   std::optional<int> Armatura, const std::vector<TRedKombinacije>& Kombinacije = {})
{
    std::vector<std::string> upozorenja = PostaviUlaz(P, Ulaz);
    PostaviKombinacije(P, Kombinacije);
    OdaberiArmaturu(P, Alati, Armatura);
    return upozorenja;
}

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

// A JSON array printed element by element, byte for byte as JsonTekst prints
// the whole array: each element's lines indented by two blanks (a string
// never holds a line break in JSON, so the lines are the element's own).
class TJsonNiz {
public:
    explicit TJsonNiz(std::ostream& Out) : out(Out) {}

    void Dodaj(const nlohmann::json& Element)
    {
        out << (prazan ? "[\n" : ",\n");
        prazan = false;
        const std::string t = JsonTekst(Element);
        for (size_t i = 0; i < t.size();) {
            const size_t kraj = std::min(t.find('\n', i), t.size());
            out << "  ";
            out.write(t.data() + i, static_cast<std::streamsize>(kraj - i));
            if (kraj < t.size())
                out << '\n';
            i = kraj + 1;
        }
    }

    void Zatvori() { out << (prazan ? "[]" : "\n]") << '\n'; }

private:
    std::ostream& out;
    bool prazan = true;
};

// One row of the batch CSV: a field may be quoted ("..." with "" for a
// quote; blanks around the quotes are dropped). A quote inside an unquoted
// field, text after a closing quote, or a quote left open (a line break
// within a field) make the row unreadable: the message says which field.
std::vector<std::string> CsvRed(const std::string& red, char sep)
{
    std::vector<std::string> polja;
    std::string polje;
    size_t i = 0;
    const auto kvar = [&polja](const std::string& sto) {
        throw TPrekid{2, "Neispravan CSV u polju " + std::to_string(polja.size() + 1) + ": " + sto + "."};
    };
    for (;;) {
        polje.clear();
        size_t j = i;
        while (j < red.size() && (red[j] == ' ' || red[j] == '\t'))
            ++j;
        if (j < red.size() && red[j] == '"') {
            i = j + 1;
            bool zatvoreno = false;
            while (i < red.size()) {
                if (red[i] == '"' && i + 1 < red.size() && red[i + 1] == '"') {
                    polje += '"';
                    i += 2;
                } else if (red[i] == '"') {
                    zatvoreno = true;
                    ++i;
                    break;
                } else {
                    polje += red[i++];
                }
            }
            if (!zatvoreno)
                kvar("navodnici nisu zatvoreni u istom retku (prijelom retka unutar polja nije dopušten)");
            while (i < red.size() && (red[i] == ' ' || red[i] == '\t' || red[i] == '\r'))
                ++i;
            if (i < red.size() && red[i] != sep)
                kvar("iza zatvorenih navodnika slijedi tekst");
        } else {
            while (i < red.size() && red[i] != sep) {
                if (red[i] == '"')
                    kvar("navodnik usred polja (polje s navodnicima mora njima početi)");
                if (red[i] != '\r')
                    polje += red[i];
                ++i;
            }
        }
        polja.push_back(polje);
        if (i >= red.size())
            break;
        ++i;  // the separator
    }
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

// Lines of the batch input, with the limits of a line and of the file.
class TCitacRedaka {
public:
    TCitacRedaka(const std::string& Ime, TUlaznaDatoteka& D) : ime(Ime), dat(D) {}

    // The next line without its line feed; false at the end. Throws when a
    // limit is passed.
    bool Sljedeci(std::string& Red, int BrojReda)
    {
        Red.clear();
        for (;;) {
            if (pos == kraj) {
                if (gotovo)
                    return !Red.empty();
                const long n = CitajDio(dat, spremnik, sizeof spremnik);
                if (n < 0)
                    throw TPrekid{1, "Ne mogu pročitati datoteku \"" + ime + "\"."};
                if (n == 0) {
                    gotovo = true;
                    continue;
                }
                procitano += n;
                if (procitano > NajvecaDatoteka)
                    throw TPrekid{2, "Datoteka \"" + ime + "\" je veća od 100 MB; skupni proračun je prekinut u redu " +
                                         std::to_string(BrojReda) + "."};
                pos = 0;
                kraj = static_cast<size_t>(n);
            }
            const char* p = static_cast<const char*>(std::memchr(spremnik + pos, '\n', kraj - pos));
            const size_t do_ = p ? static_cast<size_t>(p - spremnik) : kraj;
            Red.append(spremnik + pos, do_ - pos);
            pos = p ? do_ + 1 : kraj;
            if (Red.size() > NajduljiRedak)
                throw TPrekid{2, "Red " + std::to_string(BrojReda) + ": redak je dulji od 64 kB; skupni proračun je prekinut."};
            if (p)
                return true;
        }
    }

private:
    const std::string& ime;
    TUlaznaDatoteka& dat;
    char spremnik[1 << 16];
    size_t pos = 0, kraj = 0;
    long long procitano = 0;
    bool gotovo = false;
};

struct TSkupno {
    std::string Datoteka;
    // With --projekt: the project report as RTF and as PDF.
    std::optional<std::string> IzvjestajProjekta;
    std::optional<std::string> PdfProjekta;
    std::optional<std::string> MapaIzvjestaja;
    bool Prepisi = false;
    bool Pdf = false;
    bool Nosivost = false;  // chapter 9 in the reports
    TDatum Datum;
    bool DatumZadan = false;  // --datum given: it dates the project report too
    // The run's input file and its other outputs (the project report), which
    // no report in the folder may replace.
    std::vector<std::string> Ulazi;
    std::vector<std::string> DrugiIzlazi;
    // When set, the positions are collected as typed into this project:
    // nothing is calculated or printed.
    TProjekt* Projekt = nullptr;
};

// The header of the summary rows.
void IspisiZaglavlje(std::ostream& out, bool sKombinacijama, bool sIzvjestajima)
{
    out << "red;naslov;element;As1,req;armatura;savijanje;posmik;napomene;MRd;iskoristenost"
        << (sKombinacijama ? ";mjerodavna" : "") << (sIzvjestajima ? ";izvjestaj" : "") << '\n';
}

// The summary row of a calculated position; Izvjestaj is the report's file
// name when reports are written.
void IspisiRed(std::ostream& out, int Broj, const TProzor& P, const std::vector<std::string>& Poruke,
               bool sKombinacijama, const std::optional<std::string>& Izvjestaj)
{
    const TIzvUlaz& U = P.FIzvUlaz;
    std::string napomene = UObicanTekst(U.Napomene);
    for (const auto& p : Poruke)
        napomene += (napomene.empty() ? "" : " ") + p;
    out << Broj << ';' << CsvPolje(U.Naslov) << ';' << CsvPolje(P.cbElement.Tekst()) << ';'
        << CsvPolje(Broj2(U.Rezultat.As1Mer) + JedinicaPovrsine(U.Element)) << ';' << CsvPolje(P.cbArmatura.Tekst())
        << ';' << TProzor::Ocjena(U.SavijanjeOk) << ';' << TProzor::Ocjena(U.Posmik.Ispravno) << ';'
        << CsvPolje(napomene) << ';' << (U.Nosivost.ImaMRd ? Broj2(U.Nosivost.MRd) : "") << ';'
        << (U.Nosivost.ImaEta ? BrojIskoristenosti(U.Nosivost.Eta) : "");
    if (sKombinacijama) {
        const TIshodKombinacija& K = P.FKombinacije;
        const auto naziv = [&](int i) { return K.Kombinacije[static_cast<size_t>(i)].Kombinacija.Naziv; };
        out << ';'
            << (K.ViseKombinacija()
                    ? CsvPolje("savijanje " + naziv(K.MjerodavnaSavijanje) + ", posmik " + naziv(K.MjerodavnaPosmik))
                    : std::string());
    }
    if (Izvjestaj)
        out << ';' << CsvPolje(*Izvjestaj);
    out << '\n';
}

// The reports of a batch: each position's title gives the file name, a name
// already used in this batch (or, without --prepisi, already in the folder)
// gets the next free "_n". The next n to try is kept per title, so that a
// title repeated thousands of times costs one attempt each.
class TImenaIzvjestaja {
public:
    explicit TImenaIzvjestaja(const TSkupno& S) : s(S) {}

    // Writes the report; the file name written, or throws the reason.
    std::string Zapisi(const std::string& Naslov, const std::string& Rtf)
    {
        namespace fs = std::filesystem;
        const std::string stem = ImeDatoteke(Naslov);
        int& n = sljedeci[stem];
        TNacinPisanja nacin;
        nacin.Prepisi = s.Prepisi;
        nacin.Trajno = false;
        for (;; ++n) {
            const std::string ime = (n == 0 ? stem : stem + "_" + std::to_string(n)) + (s.Pdf ? ".pdf" : ".rtf");
            if (!napisani.insert(ime).second)
                continue;
            const std::string put = PutUtf8(PutIzUtf8(*s.MapaIzvjestaja) / PutIzUtf8(ime));
            // A name another output of the run takes is used; an input is
            // never replaced (without --prepisi it exists and is kept anyway).
            const auto ista = [&put](const std::string& x) { return IstaDatoteka(put, x); };
            if (std::any_of(s.DrugiIzlazi.begin(), s.DrugiIzlazi.end(), ista))
                continue;
            if (s.Prepisi)
                if (const auto u = std::find_if(s.Ulazi.begin(), s.Ulazi.end(), ista); u != s.Ulazi.end())
                    throw TPrekid{2, "Izvještaj \"" + put + "\" ne smije zamijeniti ulaznu datoteku \"" + *u + "\"."};
            const TRezultatPisanja r = ZapisiDatoteku(put, Rtf, nacin);
            if (r) {
                ++n;
                return ime;
            }
            if (r.Ishod != TIshodPisanja::Postoji) {
                napisani.erase(ime);
                throw TPrekid{1, PorukaPisanja(r, put)};
            }
        }
    }

private:
    const TSkupno& s;
    std::set<std::string> napisani;
    std::unordered_map<std::string, int> sljedeci;
};

// The position's report in the batch's folder, when reports are asked for:
// the name of the file written (empty when it failed), and the failure, to
// be reported after the position's summary row.
struct TIzvjestajPozicije {
    std::optional<std::string> Ime;
    std::optional<TPrekid> Greska;
};

TIzvjestajPozicije ZapisiIzvjestajPozicije(const TSkupno& S, TImenaIzvjestaja& Imena, TProzor& P)
{
    TIzvjestajPozicije r;
    if (!S.MapaIzvjestaja)
        return r;
    r.Ime.emplace();
    try {
        *r.Ime = Imena.Zapisi(P.FIzvUlaz.Naslov, Izvjestaj(P, S.Pdf));
    } catch (const TPrekid& e) {
        r.Greska = e;
    }
    return r;
}

int Skupno(const TSkupno& S, std::ostream& out, std::ostream& err)
{
    TUlaznaDatoteka dat = OtvoriZaCitanje(S.Datoteka);
    if (dat.Opisnik < 0) {
        err << (dat.JeMapa ? "\"" + S.Datoteka + "\" je mapa, a ne CSV datoteka."
                           : "Ne mogu otvoriti datoteku \"" + S.Datoteka + "\".")
            << '\n';
        return dat.JeMapa ? 2 : 1;
    }
    struct TZatvori {
        TUlaznaDatoteka& d;
        ~TZatvori() { Zatvori(d); }
    } zatvori{dat};
    if (dat.Velicina > NajvecaDatoteka) {
        err << "Datoteka \"" << S.Datoteka << "\" je veća od 100 MB.\n";
        return 2;
    }
    TCitacRedaka citac(S.Datoteka, dat);

    std::string zaglavlje;
    std::vector<std::string> stupci;
    char sep = ';';
    try {
        if (!citac.Sljedeci(zaglavlje, 1)) {
            err << "Datoteka \"" << S.Datoteka << "\" je prazna.\n";
            return 1;
        }
        if (zaglavlje.rfind("\xEF\xBB\xBF", 0) == 0)
            zaglavlje.erase(0, 3);
        sep = zaglavlje.find(';') != std::string::npos ? ';' : ',';
        stupci = CsvRed(zaglavlje, sep);
    } catch (const TPrekid& e) {
        err << (e.Poruka.rfind("Red", 0) == 0 || e.Poruka.rfind("Datoteka", 0) == 0 ? "" : "Red 1: ") << e.Poruka
            << '\n';
        return e.Kod;
    }
    for (size_t i = 0; i < stupci.size(); ++i) {
        std::string& s = stupci[i];
        s = Obrezi(s);
        if (s.empty()) {
            err << "Red 1: stupac " << i + 1 << " u zaglavlju nema imena"
                << (i + 1 == stupci.size() ? " (separator na kraju zaglavlja?)" : "") << ".\n";
            return 2;
        }
        if (s != "armatura" && s != "kombinacija" && !PoljeUlaza(s)) {
            err << "Nepoznat stupac \"" << s << "\" u zaglavlju.\n";
            return 2;
        }
        if (std::find(stupci.begin(), stupci.begin() + static_cast<long>(i), s) != stupci.begin() + static_cast<long>(i)) {
            err << "Red 1: stupac \"" << s << "\" je u zaglavlju dvaput.\n";
            return 2;
        }
    }

    // An optional column names the combination of a row: consecutive rows of
    // one title that name theirs form one position.
    const bool sKombinacijama = std::find(stupci.begin(), stupci.end(), "kombinacija") != stupci.end();
    if (!S.Projekt)
        IspisiZaglavlje(out, sKombinacijama, S.MapaIzvjestaja.has_value());
    int losih = 0;
    int kod = 0;
    TImenaIzvjestaja imena(S);
    const auto greska = [&](int Red, int Kod, const std::string& Poruka) {
        ++losih;
        kod = std::max(kod, Kod);
        err << "Red " << Red << ": " << Poruka << '\n';
    };

    // One position: its first row, and the rows of its further combinations.
    struct TRedCsv {
        int Broj = 0;
        std::map<std::string, std::string, std::less<>> Ulaz;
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
            greska(prvi.Broj, 2, "pozicija nije proračunata zbog greške u redu " + std::to_string(losRedGrupe) + ".");
            return;
        }
        TCliAlati alati;
        alati.Datum = S.Datum;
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
            std::map<std::string, std::string, std::less<>> ulaz = prvi.Ulaz;
            if (!kombinacije.empty())
                for (const char* sila : {"med", "ned", "ved"})
                    ulaz.erase(sila);
            TProzor P(alati);
            if (S.Projekt) {
                // The position as typed, with the layout picked in the file.
                PostaviUlaz(P, ulaz);
                PostaviKombinacije(P, kombinacije);
                TPozicija poz = P.Pozicija();
                poz.Armatura = prvi.Armatura;
                // A picked layout is saved only when the list has it.
                if (prvi.Armatura)
                    OdaberiArmaturu(P, alati, prvi.Armatura);
                S.Projekt->Pozicije.push_back(std::move(poz));
                return;
            }
            P.chkNosivost = S.Nosivost;
            for (const auto& u : Izracunaj(P, alati, ulaz, prvi.Armatura, kombinacije))
                err << "Red " << prvi.Broj << ": " << u << '\n';
            const TIzvjestajPozicije iz = ZapisiIzvjestajPozicije(S, imena, P);
            IspisiRed(out, prvi.Broj, P, alati.Poruke, sKombinacijama, iz.Ime);
            if (iz.Greska)
                throw *iz.Greska;
        } catch (const TPrekid& e) {
            greska(prvi.Broj, e.Kod, e.Poruka);
        } catch (const TGreskaUnosa& e) {
            greska(prvi.Broj, 2, e.what());
        }
    };

    int brojRed = 1;
    std::string red;
    for (;;) {
        ++brojRed;
        try {
            if (!citac.Sljedeci(red, brojRed))
                break;
        } catch (const TPrekid& e) {
            grupa.clear();  // the position of an unfinished file is not run
            err << e.Poruka << '\n';
            return std::max(kod, e.Kod);
        }
        if (Obrezi(red).empty())
            continue;
        TRedCsv r;
        r.Broj = brojRed;
        bool procitan = true;
        bool neispravanCsv = false;
        try {
            std::vector<std::string> polja;
            try {
                polja = CsvRed(red, sep);
            } catch (const TPrekid&) {
                neispravanCsv = true;
                throw;
            }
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
                throw TPrekid{2, "Red ima više polja od zaglavlja."};
            if (polja.size() < stupci.size())
                throw TPrekid{2, "Red ima manje polja od zaglavlja (" + std::to_string(polja.size()) + " od " +
                                     std::to_string(stupci.size()) + ")."};
            if (!armatura.empty())
                r.Armatura = RedniBroj(armatura);
        } catch (const TPrekid& e) {
            greska(brojRed, e.Kod, e.Poruka);
            procitan = false;
        } catch (const TGreskaUnosa& e) {
            greska(brojRed, 2, e.what());
            procitan = false;
        }

        // A row whose fields cannot be told apart may belong to the open
        // position of several combinations: that position is not run.
        if (neispravanCsv) {
            if (!grupa.empty() && !grupa.front().Kombinacija.empty() && !losRedGrupe)
                losRedGrupe = brojRed;
            continue;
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
// of the batch (or a JSON array), each position's report in the folder.
int PokreniProjekt(const std::string& Datoteka, const TSkupno& S, bool Json, std::ostream& out, std::ostream& err)
{
    TProjekt projekt;
    std::string poruka;
    TNeuspjehProjekta neuspjeh{};
    if (!OtvoriProjekt(Datoteka, projekt, poruka, &neuspjeh))
        throw TPrekid{neuspjeh == TNeuspjehProjekta::Odbijen ? 2 : 1, poruka};
    bool sKombinacijama = false;
    for (const TPozicija& p : projekt.Pozicije)
        sKombinacijama = sKombinacijama || p.Kombinacije.size() > 1;
    if (!Json)
        IspisiZaglavlje(out, sKombinacijama, S.MapaIzvjestaja.has_value());
    // The JSON array is printed an object at a time, as each position is
    // run, so that the memory does not grow with the project.
    TJsonNiz niz(out);
    TImenaIzvjestaja imena(S);
    int kod = 0;
    for (size_t i = 0; i < projekt.Pozicije.size(); ++i) {
        const int broj = static_cast<int>(i) + 1;
        TCliAlati alati;
        alati.Datum = S.Datum;
        TProzor P(alati);
        P.PostaviPoziciju(projekt.Pozicije[i]);
        P.chkNosivost = P.chkNosivost || S.Nosivost;
        bool ispisana = false;
        try {
            P.btnProracunClick();
            if (!P.FValjano)
                throw TPrekid{2, alati.Poruke.empty() ? std::string() : alati.Poruke.back()};
            // A picked layout the list does not have: the run goes on with
            // the recommended one and says so.
            if (!P.PorukaZamjene().empty()) {
                alati.Poruke.push_back(P.PorukaZamjene());
                err << "Pozicija " << broj << " (" << P.edNaslov.Tekst << "): " << P.PorukaZamjene() << '\n';
            }
            const TIzvjestajPozicije iz = ZapisiIzvjestajPozicije(S, imena, P);
            ispisana = true;
            if (Json)
                niz.Dodaj(JsonPozicija(P, alati.Poruke));
            else
                IspisiRed(out, broj, P, alati.Poruke, sKombinacijama, iz.Ime);
            if (iz.Greska)
                throw *iz.Greska;
        } catch (const TPrekid& e) {
            kod = std::max(kod, e.Kod);
            err << "Pozicija " << broj << " (" << P.edNaslov.Tekst << "): " << e.Poruka << '\n';
            // A position that has its row already lost only its report.
            if (Json && !ispisana)
                niz.Dodaj({{"naslov", P.edNaslov.Tekst}, {"greska", e.Poruka}});
        }
    }
    if (Json)
        niz.Zatvori();

    // The project report lists every position; one without a layout is
    // listed with its reason and fails as its report fails in a batch.
    const std::string ime = PutUtf8(PutIzUtf8(Datoteka).filename());
    if (S.DatumZadan)
        projekt.Podaci.Datum = DatumUTekst(S.Datum);
    bool prijavljeno = false;
    for (const auto& [put, pdf] : {std::pair{S.IzvjestajProjekta, false}, std::pair{S.PdfProjekta, true}}) {
        if (!put)
            continue;
        TCliAlati alati;
        alati.Datum = S.Datum;
        try {
            const TIzvjestajProjekta I = IzvjestajProjekta(projekt, ime, alati, pdf, S.Nosivost);
            // Said once; the batch's reports say it already.
            for (size_t i = 0; i < I.Stavke.size() && !prijavljeno && !S.MapaIzvjestaja; ++i)
                if (I.Stavke[i].Proracunata && !I.Stavke[i].UIzvjestaju) {
                    kod = std::max(kod, 2);
                    err << "Pozicija " << i + 1 << " (" << I.Stavke[i].Naslov
                        << "): " << TProzor::PorukaNijeOdabrana << '\n';
                }
            prijavljeno = true;
            Zapisi(*put, I.Dokument);
        } catch (const TPrekid& e) {
            kod = std::max(kod, e.Kod);
            err << e.Poruka << '\n';
        } catch (const std::bad_alloc&) {
            throw;  // said once, at the top
        } catch (const std::exception& e) {
            kod = std::max(kod, 1);
            err << e.what() << '\n';
        }
    }
    return kod;
}

}  // namespace

int PokreniCli(const std::vector<std::string>& Argumenti, std::ostream& out, std::ostream& err)
{
    // A rejected command line is reported as JSON too when --json was asked for.
    const bool json = std::find(Argumenti.begin(), Argumenti.end(), "--json") != Argumenti.end();
    try {
        std::vector<std::string> kombinacije;
        const TArgumenti A = Rasclani(Argumenti, kombinacije);
        const auto vrijednost = [&A](std::string_view ime) -> const std::string* {
            const auto it = A.find(ime);
            return it == A.end() ? nullptr : &it->second;
        };
        if (vrijednost("help")) {
            out << TekstPomoci();
            return 0;
        }
        ProvjeriNacin(A);

        if (const std::string* znak = vrijednost("decimalni-znak")) {
            if (*znak != "," && *znak != ".")
                throw TPrekid{2, "Decimalni znak mora biti , ili . (upisano \"" + *znak + "\")."};
            PostaviDecimalniZnak((*znak)[0]);
        } else {
            PostaviDecimalniZnak(ZnakIzLokala());
        }
        const std::string* datum = vrijednost("datum");
        const TDatum d = datum ? CitajDatum(*datum) : DanasnjiDatum();

        TSkupno s;
        if (const std::string* mapa = vrijednost("izvjestaji"))
            s.MapaIzvjestaja = *mapa;
        s.Prepisi = vrijednost("prepisi") != nullptr;
        const std::string* format = vrijednost("format");
        s.Pdf = format && *format == "pdf";
        s.Nosivost = vrijednost("nosivost") != nullptr;
        s.Datum = d;
        s.DatumZadan = datum != nullptr;

        if (const std::string* projekt = vrijednost("projekt")) {
            if (const std::string* spremi = vrijednost("spremi")) {
                // A re-save: the project as read, in this program's form.
                TProjekt P;
                std::string poruka;
                TNeuspjehProjekta neuspjeh{};
                if (!OtvoriProjekt(*projekt, P, poruka, &neuspjeh) || !SpremiProjekt(*spremi, P, poruka, &neuspjeh))
                    throw TPrekid{neuspjeh == TNeuspjehProjekta::Odbijen ? 2 : 1, poruka};
                return 0;
            }
            s.Ulazi = {*projekt};
            if (const std::string* put = vrijednost("izvjestaj"))
                s.IzvjestajProjekta = *put;
            if (const std::string* put = vrijednost("pdf"))
                s.PdfProjekta = *put;
            for (const auto& put : {s.IzvjestajProjekta, s.PdfProjekta})
                if (put)
                    s.DrugiIzlazi.push_back(*put);
            return PokreniProjekt(*projekt, s, json, out, err);
        }

        std::map<std::string, std::string, std::less<>> ulaz;
        for (const TPoljeUlaza& f : PoljaUlaza)
            if (const std::string* v = vrijednost(f.Ime))
                ulaz[f.Ime] = *v;
        std::optional<int> armatura;
        if (const std::string* a = vrijednost("armatura"))
            armatura = RedniBroj(*a);

        if (const std::string* spremi = vrijednost("spremi")) {
            TProjekt novi;
            int kod = 0;
            if (const std::string* csv = vrijednost("csv")) {
                // A project never silently lacks a row of its batch.
                s.Datoteka = *csv;
                s.Projekt = &novi;
                kod = Skupno(s, out, err);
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
                // A picked layout is saved only when the list has it.
                if (armatura)
                    OdaberiArmaturu(P, alati, armatura);
                novi.Pozicije.push_back(std::move(poz));
            }
            std::string poruka;
            TNeuspjehProjekta neuspjeh{};
            if (!SpremiProjekt(*spremi, novi, poruka, &neuspjeh))
                throw TPrekid{neuspjeh == TNeuspjehProjekta::Odbijen ? 2 : 1, poruka};
            return kod;
        }

        if (const std::string* csv = vrijednost("csv")) {
            s.Datoteka = *csv;
            s.Ulazi = {*csv};
            return Skupno(s, out, err);
        }

        TCliAlati alati;
        alati.Datum = d;
        TProzor P(alati);
        P.chkNosivost = vrijednost("nosivost") != nullptr;
        for (const auto& u : Izracunaj(P, alati, ulaz, armatura, RedoviKombinacija(kombinacije, ulaz)))
            err << u << '\n';
        if (const std::string* put = vrijednost("izvjestaj"))
            Zapisi(*put, Izvjestaj(P));
        if (const std::string* put = vrijednost("pdf"))
            Zapisi(*put, Izvjestaj(P, true));
        if (const std::string* put = vrijednost("skica"))
            Zapisi(*put, P.SkicaWmf());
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
    } catch (const std::bad_alloc&) {
        // What was held is freed by now: the message can be written.
        err << "Nema dovoljno memorije za ovaj proračun; proračun je prekinut.\n";
        return 1;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
}
