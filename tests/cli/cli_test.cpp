#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/fake_toolkit.h"
#include "app/window.h"
#include "cli/cli.h"
#include "cli/sustav.h"
#include "design/number_format.h"
#include "support/pomoc.h"

namespace {

namespace fs = std::filesystem;

struct Ishod {
    int kod;
    std::string izlaz;
    std::string greske;
};

Ishod Pokreni(std::vector<std::string> args)
{
    std::ostringstream out, err;
    const int kod = PokreniCli(args, out, err);
    PostaviDecimalniZnak('.');
    return {kod, out.str(), err.str()};
}

std::string Procitaj(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class Mapa : public testing::Test {
protected:
    fs::path d = kvtest::NovaMapa("cli");
    void TearDown() override { fs::remove_all(d); }
};

// The help text is UTF-8: "preporučene" once came out with a broken byte,
// its "č" written as a hex escape that swallowed the following letters.
TEST(Cli, HelpTextIsCroatianUtf8)
{
    const Ishod r = Pokreni({"--help"});
    EXPECT_EQ(r.kod, 0);
    EXPECT_NE(r.izlaz.find("umjesto preporučene"), std::string::npos) << r.izlaz;
}

TEST(Cli, JsonOfTheWorkedBeam)
{
    const Ishod r = Pokreni({"--beton", "C30/37", "--med", "150", "--ved", "150", "--udio", "100", "--json",
                             "--decimalni-znak", ","});
    ASSERT_EQ(r.kod, 0) << r.greske;
    const auto j = nlohmann::json::parse(r.izlaz);
    const auto& R = j["rezultat"];
    EXPECT_EQ(R["fck"], 30);
    EXPECT_NEAR(R["miEd"].get<double>(), 0.1235, 5e-5);
    EXPECT_NEAR(R["epsS1"].get<double>(), 17.89, 0.005);
    EXPECT_NEAR(R["x"].get<double>(), 7.36, 0.005);
    EXPECT_NEAR(R["As1"].get<double>(), 8.23, 0.005);
    EXPECT_NEAR(R["MRdLim"].get<double>(), 359.76, 0.005);
    EXPECT_EQ(R["Opis"], "Jednostruko armirani presjek - slom po betonu ({eps}c2 = 3,50{prom}).");
    EXPECT_EQ(R.size(), 46u);
    EXPECT_EQ(j["posmik"]["fiSpone"], 6);
    EXPECT_EQ(j["posmik"].size(), 29u);
    EXPECT_EQ(j["ulaz"]["beton"], "C30/37");
    EXPECT_EQ(j["ulaz"]["alfa-cc"], "1,00");
    const int odabrana = j["odabrana"];
    ASSERT_GE(odabrana, 0);
    EXPECT_EQ(j["opcije"][odabrana]["tekst"], "3 fi20   (9,42 cm2)");
    EXPECT_EQ(j["opcije"][0].size(), 15u);
    EXPECT_TRUE(j["tlacna"].is_null());
    EXPECT_EQ(j["kontrole"]["SavijanjeOk"], true);
    EXPECT_EQ(j["prikaz"]["lblKontrola"], "Savijanje:  ZADOVOLJAVA");
    EXPECT_EQ(j["prikaz"]["memo"][0], "MATERIJAL");
    EXPECT_TRUE(j["poruke"].empty());
    // numbers round-trip
    EXPECT_EQ(R["fyd"].get<double>(), 500 / 1.15 / 10);
}

TEST(Cli, RejectedInputsExitTwoWithTheWindowsMessage)
{
    struct Row {
        std::vector<std::string> args;
        std::string poruka;
    } rows[] = {
        {{"--beton", "C33/40"}, "Ne mogu procitati klasu betona iz \"C33/40\""},
        {{"--beton", "C33/40", "--celik", "B600"}, "Ne mogu procitati klasu celika iz \"B600\""},
        {{"--h", "5o"}, "Neispravan unos za visinu h: \"5o\""},
        {{"--d1", "25"}, "Provjeri dimenzije: b > 0, h > 0, 0 < d1 < h/2."},
        {{"--alfa-cc", "0.7", "--b", "x"}, "Neispravan unos za sirinu b: \"x\""},
        {{"--element", "7"}, "Nepoznat element: \"7\" (0 do 3 ili naziv iz popisa)"},
        {{"--armatura", "99"}, "Nema armature s rednim brojem 99 (ima ih 10)."},
        // The mark that is not the given separator, followed by three digits.
        {{"--ned", "-2.000", "--decimalni-znak", ","},
         "Nejasan unos za uzduznu silu NEd. -2.000: upi\xC5\xA1ite -2000 ili -2,000"},
        {{"--decimalni-znak", ".", "--med", "1,500"},
         "Nejasan unos za moment MEd. 1,500: upi\xC5\xA1ite 1500 ili 1.500"},
    };
    for (const auto& r : rows) {
        const Ishod i = Pokreni(r.args);
        EXPECT_EQ(i.kod, 2) << r.poruka;
        EXPECT_EQ(i.greske, r.poruka + "\n");
    }
    std::vector<std::string> args = rows[0].args;
    args.push_back("--json");
    const Ishod i = Pokreni(args);
    EXPECT_EQ(nlohmann::json::parse(i.izlaz), nlohmann::json({{"greska", rows[0].poruka}}));
}

// With its own separator the same text is a plain decimal.
TEST(Cli, ThousandsLookingNumberFollowsTheGivenSeparator)
{
    const Ishod tocka = Pokreni({"--ned", "-2.000", "--decimalni-znak", ".", "--json"});
    ASSERT_EQ(tocka.kod, 0) << tocka.greske;
    const Ishod zarez = Pokreni({"--ned", "-2,000", "--decimalni-znak", ",", "--json"});
    ASSERT_EQ(zarez.kod, 0) << zarez.greske;
    const Ishod dva = Pokreni({"--ned", "-2", "--decimalni-znak", ".", "--json"});
    const auto ocekivano = nlohmann::json::parse(dva.izlaz)["rezultat"];
    for (const Ishod* i : {&tocka, &zarez}) {
        const auto r = nlohmann::json::parse(i->izlaz)["rezultat"];
        EXPECT_EQ(r["NEd"], -2.0);
        EXPECT_EQ(r["As1"], ocekivano["As1"]);
    }
}

TEST(Cli, TextOutputMarksTheChosenLayoutAndMessages)
{
    Ishod r = Pokreni({"--element", "Ploča - mreže", "--h", "60", "--med", "400", "--decimalni-znak", "."});
    EXPECT_EQ(r.kod, 0);
    EXPECT_NE(r.izlaz.find("Glavna armatura:\n  (nema)\n"), std::string::npos);
    EXPECT_NE(r.izlaz.find("Poruka: Ni dvije mreže nisu dovoljne (potrebno "), std::string::npos);
    EXPECT_NE(r.izlaz.find("Savijanje:  NE ZADOVOLJAVA"), std::string::npos);

    r = Pokreni({"--armatura", "2", "--decimalni-znak", "."});
    EXPECT_EQ(r.kod, 0);
    EXPECT_NE(r.izlaz.find("  * 2: "), std::string::npos) << r.izlaz;
}

TEST_F(Mapa, ReportAndSketchEqualTheWindowsExport)
{
    const fs::path rtf = d / "izvjestaj.rtf";
    const fs::path wmf = d / "skica.wmf";
    const Ishod r = Pokreni({"--naslov", "Greda G1", "--beton", "C30/37", "--med", "400", "--ned", "-100", "--ved",
                             "300", "--decimalni-znak", ",", "--izvjestaj", rtf.string(), "--skica", wmf.string(),
                             "--datum", "05.03.2026"});
    ASSERT_EQ(r.kod, 0) << r.greske;

    PostaviDecimalniZnak(',');
    TLazniAlati alati;
    alati.Program = d.string() + "/";
    TProzor p(alati);
    p.edNaslov.Tekst = "Greda G1";
    p.cbBeton.Indeks = 4;
    p.edMEd.Tekst = "400";
    p.edNEd.Tekst = "-100";
    p.edVEd.Tekst = "300";
    p.btnIzvjestajClick();
    PostaviDecimalniZnak('.');
    ASSERT_EQ(alati.Otvoreni.size(), 1u);
    EXPECT_EQ(Procitaj(rtf), Procitaj(alati.Otvoreni[0]));
    EXPECT_EQ(Procitaj(wmf), p.FIzvUlaz.Skica);
    EXPECT_NE(Procitaj(rtf).find("05.03.2026"), std::string::npos);
}

TEST_F(Mapa, UnwritableFileExitsOne)
{
    fs::create_directory(d / "x.rtf");
    const Ishod r = Pokreni({"--izvjestaj", (d / "x.rtf").string()});
    EXPECT_EQ(r.kod, 1);
    EXPECT_NE(r.greske.find("Ne mogu zapisati datoteku"), std::string::npos);
    EXPECT_EQ(Pokreni({"--datum", "32.01.2026"}).kod, 2);
}

TEST_F(Mapa, CsvBatchGoesOnPastABadRow)
{
    const fs::path csv = d / "pozicije.csv";
    std::ofstream(csv) << "naslov;element;beton;h;med;ved;alfa-cc\n"
                          "G1;0;C30/37;50;150;150;1\n"
                          "P1/2;Ploča - šipke;C25/30;20;30;40;\"0,85\"\n"
                          "Loša;0;C30/37;50;abc;0;1\n"
                          "\n"
                          "G1;0;C35/45;60;250;100;1\n";
    const Ishod r = Pokreni({"--csv", csv.string(), "--izvjestaji", d.string(), "--decimalni-znak", ",",
                             "--datum", "01.02.2026"});
    EXPECT_EQ(r.kod, 2);
    EXPECT_EQ(r.greske, "Red 4: Neispravan unos za moment MEd: \"abc\"\n");
    std::istringstream in(r.izlaz);
    std::vector<std::string> retci;
    for (std::string l; std::getline(in, l);)
        retci.push_back(l);
    ASSERT_EQ(retci.size(), 4u) << r.izlaz;
    EXPECT_EQ(retci[0], "red;naslov;element;As1,req;armatura;savijanje;posmik;napomene");
    EXPECT_EQ(retci[1].rfind("2;G1;Greda;8,23 cm2;3 fi20   (9,42 cm2);ZADOVOLJAVA;ZADOVOLJAVA;", 0), 0u) << retci[1];
    EXPECT_EQ(retci[2].rfind("3;P1/2;Ploča - šipke;", 0), 0u) << retci[2];
    EXPECT_EQ(retci[3].rfind("6;G1;Greda;", 0), 0u);
    EXPECT_TRUE(fs::exists(d / "G1.rtf"));
    EXPECT_TRUE(fs::exists(d / "G1_1.rtf"));
    EXPECT_TRUE(fs::exists(d / "P1_2.rtf"));
    EXPECT_FALSE(fs::exists(d / "Loša.rtf"));
}

// --pdf writes the window's PDF report; a batch writes PDFs with --format pdf;
// any other format is refused before anything is computed.
TEST_F(Mapa, PdfReportAndPdfBatch)
{
    if (!KV_PDF)
        GTEST_SKIP() << "built without the PDF writer";
    const fs::path pdf = d / "izvjestaj.pdf";
    Ishod r = Pokreni({"--naslov", "Greda G1", "--med", "150", "--pdf", pdf.string(), "--datum", "05.03.2026"});
    ASSERT_EQ(r.kod, 0) << r.greske;
    TLazniAlati alati;
    TProzor p(alati);
    p.edNaslov.Tekst = "Greda G1";
    p.btnProracunClick();
    EXPECT_EQ(Procitaj(pdf), p.PripremiIzvjestajPdf());
    EXPECT_EQ(Procitaj(pdf).rfind("%PDF-", 0), 0u);

    const fs::path csv = d / "pozicije.csv";
    std::ofstream(csv) << "naslov;med\nG1;150\nG1;100\n";
    r = Pokreni({"--csv", csv.string(), "--izvjestaji", d.string(), "--format", "pdf"});
    EXPECT_EQ(r.kod, 0) << r.greske;
    EXPECT_EQ(Procitaj(d / "G1.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(Procitaj(d / "G1_1.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_FALSE(fs::exists(d / "G1.rtf"));

    r = Pokreni({"--csv", csv.string(), "--izvjestaji", d.string(), "--format", "doc"});
    EXPECT_EQ(r.kod, 2);
    EXPECT_EQ(r.greske, "Format izvje\xC5\xA1taja mora biti rtf ili pdf (upisano \"doc\").\n");
}

// The layout column of a batch is a whole number: a fraction or a number
// beyond int was converted to int regardless (undefined behaviour; it came
// out as -2147483648).
TEST_F(Mapa, CsvLayoutNumberMustBeAWholeInt)
{
    const fs::path csv = d / "armature.csv";
    std::ofstream(csv) << "naslov;med;armatura\n"
                          "A;100;99999999999\n"
                          "B;100;1,5\n"
                          "C;100;1e300\n"
                          "D;100;2\n";
    const Ishod r = Pokreni({"--csv", csv.string(), "--decimalni-znak", "."});
    EXPECT_EQ(r.kod, 2);
    EXPECT_EQ(r.greske, "Red 2: Neispravan redni broj armature: \"99999999999\"\n"
                        "Red 3: Neispravan redni broj armature: \"1,5\"\n"
                        "Red 4: Neispravan redni broj armature: \"1e300\"\n");
    EXPECT_NE(r.izlaz.find("\n5;D;"), std::string::npos) << r.izlaz;
}

}  // namespace

// The Windows streams end each line with CR LF exactly once, however the
// text arrives: a LF alone, a CR LF already there, a CR LF split between
// two writes, a lone CR.
TEST(CrLfBuffer, EachLineEndsWithOneCrLf)
{
    const struct {
        std::vector<std::string> dijelovi;
        std::string ocekivano;
    } slucajevi[] = {
        {{"a\nb\n"}, "a\r\nb\r\n"},
        {{"a\r\nb\r\n"}, "a\r\nb\r\n"},
        {{"a\r", "\nb"}, "a\r\nb"},
        {{"a\r", "b\n"}, "a\rb\r\n"},
        {{"\n\n"}, "\r\n\r\n"},
        {{"Poruka: Nema kombinacije.\r\nOdaberite \"Ploča - šipke\".\n"},
         "Poruka: Nema kombinacije.\r\nOdaberite \"Ploča - šipke\".\r\n"},
        {{""}, ""},
    };
    for (const auto& s : slucajevi) {
        std::ostringstream cilj;
        TCrLfBuffer buf(cilj.rdbuf());
        std::ostream out(&buf);
        for (const auto& d : s.dijelovi)
            out << d;
        out.put('x').flush();
        EXPECT_EQ(cilj.str(), s.ocekivano + "x");
    }
    // one character at a time, as std::endl and put write
    std::ostringstream cilj;
    TCrLfBuffer buf(cilj.rdbuf());
    std::ostream out(&buf);
    out << 'a' << std::endl;
    out.put('\r').put('\n').put('\n');
    EXPECT_EQ(cilj.str(), "a\r\n\r\n\r\n");
}
