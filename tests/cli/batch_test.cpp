// kvadrelon-cli end to end from data files: every *.tsv in tests/cli/batch
// holds rows of an argument line and what its run must give. The format is
// described at the top of each file:
//
//   argumenti <TAB> kod <TAB> provjera <TAB> ocekivano
//
// argumenti  the command line without the program's name, split at blanks;
//            "..." keeps blanks and may be empty; {mapa} is the file's own
//            fresh folder (shared by its rows, in order), {podaci} the folder
//            of the data files. Empty: the row checks the run of the row
//            above.
// kod        the exit status, or empty on a row that checks the run above.
// provjera   what is compared with ocekivano:
//              izlaz         the whole standard output
//              greske        the whole standard error
//              redak         standard output has this whole line
//              nema          standard output has no line that holds this
//              json POINTER  the JSON value of the output at the pointer
//                            (a number given with k decimals matches a value
//                            that rounds to it; otherwise exact)
//              datoteka IME  the file IME in {mapa} is there and holds the text
//              datoteka-bez IME  the file IME in {mapa} is there without the text
//              nema-datoteke IME  there is no file IME in {mapa}
// ocekivano  text with \n, \r, \t and \\ escapes (any other backslash stays).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pokretanje.h"
#include "support/pomoc.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Polja(const std::string& Red)
{
    std::vector<std::string> p;
    size_t a = 0;
    for (size_t t; (t = Red.find('\t', a)) != std::string::npos; a = t + 1)
        p.push_back(Red.substr(a, t - a));
    p.push_back(Red.substr(a));
    return p;
}

std::string BezEscapea(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[i + 1];
            if (c == 'n' || c == 'r' || c == 't' || c == '\\') {
                r += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
            r += s[i];
        } else {
            r += s[i];
        }
    }
    return r;
}

std::string Zamijeni(std::string s, const std::string& sto, const std::string& cime)
{
    for (size_t i = s.find(sto); i != std::string::npos; i = s.find(sto, i + cime.size()))
        s.replace(i, sto.size(), cime);
    return s;
}

// The argument line split at blanks outside double quotes.
std::vector<std::string> Argumenti(const std::string& Linija)
{
    std::vector<std::string> a;
    std::string tekuci;
    bool ima = false, navodnici = false;
    for (const char c : Linija) {
        if (c == '"') {
            navodnici = !navodnici;
            ima = true;
        } else if (c == ' ' && !navodnici) {
            if (ima)
                a.push_back(tekuci);
            tekuci.clear();
            ima = false;
        } else {
            tekuci += c;
            ima = true;
        }
    }
    if (ima)
        a.push_back(tekuci);
    return a;
}

std::vector<std::string> Retci(const std::string& s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

// A number written with k decimals matches a value that rounds to it.
bool JsonJednak(const nlohmann::json& Stvarno, const std::string& Ocekivano)
{
    const auto o = nlohmann::json::parse(Ocekivano, nullptr, false);
    if (o.is_discarded())
        return false;
    const size_t tocka = Ocekivano.find('.');
    if (o.is_number_float() && Stvarno.is_number() && tocka != std::string::npos &&
        Ocekivano.find_first_of("eE") == std::string::npos) {
        const int decimala = static_cast<int>(Ocekivano.size() - tocka - 1);
        const double pola = 0.5 * std::pow(10.0, -decimala);
        return std::abs(Stvarno.get<double>() - o.get<double>()) <= pola * (1 + 1e-9);
    }
    return Stvarno == o;
}

void ProvjeriDatoteku(const fs::path& Datoteka, const fs::path& Mapa, const fs::path& Podaci)
{
    std::ifstream in(Datoteka);
    ASSERT_TRUE(in) << Datoteka;
    kvtest::Ishod ishod{};
    bool imaIshod = false;
    int broj = 0;
    for (std::string red; std::getline(in, red);) {
        ++broj;
        if (red.empty() || red[0] == '#')
            continue;
        SCOPED_TRACE(Datoteka.filename().string() + ":" + std::to_string(broj) + ": " + red);
        const std::vector<std::string> p = Polja(red);
        ASSERT_EQ(p.size(), 4u) << "a row has four tab-separated cells";
        if (!p[0].empty()) {
            std::string linija = Zamijeni(p[0], "{mapa}", Mapa.string());
            linija = Zamijeni(linija, "{podaci}", Podaci.string());
            ishod = kvtest::Pokreni(Argumenti(linija));
            imaIshod = true;
            ASSERT_FALSE(p[1].empty()) << "a row with arguments gives the exit status";
        }
        ASSERT_TRUE(imaIshod) << "the first row gives the arguments";
        if (!p[1].empty()) {
            EXPECT_EQ(ishod.kod, std::stoi(p[1])) << ishod.greske;
        }
        const std::string ocekivano =
            Zamijeni(Zamijeni(BezEscapea(p[3]), "{mapa}", Mapa.string()), "{podaci}", Podaci.string());
        const std::string& provjera = p[2];
        const size_t razmak = provjera.find(' ');
        const std::string vrsta = provjera.substr(0, razmak);
        const std::string argument = razmak == std::string::npos ? "" : provjera.substr(razmak + 1);
        if (vrsta == "izlaz") {
            EXPECT_EQ(ishod.izlaz, ocekivano);
        } else if (vrsta == "greske") {
            EXPECT_EQ(ishod.greske, ocekivano);
        } else if (vrsta == "redak") {
            const auto r = Retci(ishod.izlaz);
            EXPECT_NE(std::find(r.begin(), r.end(), ocekivano), r.end()) << ishod.izlaz;
        } else if (vrsta == "nema") {
            for (const auto& l : Retci(ishod.izlaz))
                EXPECT_EQ(l.find(ocekivano), std::string::npos) << l;
        } else if (vrsta == "json") {
            const auto j = nlohmann::json::parse(ishod.izlaz, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << ishod.izlaz;
            const nlohmann::json::json_pointer put(argument);
            ASSERT_TRUE(j.contains(put)) << argument;
            EXPECT_TRUE(JsonJednak(j.at(put), ocekivano)) << argument << " = " << j.at(put).dump();
        } else if (vrsta == "datoteka" || vrsta == "datoteka-bez") {
            EXPECT_TRUE(fs::is_regular_file(Mapa / argument)) << argument;
            const std::string sadrzaj = kvtest::Procitaj(Mapa / argument);
            EXPECT_EQ(sadrzaj.find(ocekivano) != std::string::npos, vrsta == "datoteka")
                << argument << ":\n" << sadrzaj.substr(0, 2000);
        } else if (vrsta == "nema-datoteke") {
            EXPECT_FALSE(fs::exists(Mapa / argument)) << argument;
        } else {
            ADD_FAILURE() << "unknown check \"" << provjera << "\"";
        }
    }
}

TEST(CliSkupno, EveryRowOfTheDataFiles)
{
    const fs::path podaci = KV_CLI_PODACI;
    std::vector<fs::path> datoteke;
    for (const auto& e : fs::directory_iterator(podaci))
        if (e.path().extension() == ".tsv")
            datoteke.push_back(e.path());
    std::sort(datoteke.begin(), datoteke.end());
    ASSERT_FALSE(datoteke.empty()) << podaci;
    for (const auto& d : datoteke) {
        kvtest::TPrivremenaMapa mapa("cli-skupno");
        ProvjeriDatoteku(d, mapa.Put(), podaci);
    }
}

}  // namespace
