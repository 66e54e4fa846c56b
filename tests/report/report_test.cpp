// The calculation report: whole documents pinned by golden files, the lines
// that tell the cases apart, and a round trip through LibreOffice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>


#include "design/capacity.h"
#include "design/bending.h"
#include "design/markup.h"
#include "design/number_format.h"
#include "design/shear.h"
#include "reinforcement/options.h"
#include "engine/checks.h"
#include "engine/combinations.h"
#include "report/report.h"
#include "report/rtf.h"
#include "engine/run.h"
#include "golden.h"
#include "rtf_ispis.h"
#include "support/pomoc.h"

namespace {

namespace fs = std::filesystem;
using kvgolden::Citaj;
using kvgolden::Pisi;
using kvgolden::UsporediSGoldenom;
using ::testing::HasSubstr;
using ::testing::Not;

// The inputs of one calculation: the window's start-up inputs with a beam of
// C30/37, VEd = 120 kN.
TUlazProracuna Ulazi()
{
    TUlazProracuna u;
    u.fck = 30;
    u.VEd = 120;
    u.Naslov = "Greda 101 - presjek u polju";
    return u;
}

// Index of no layout: the report without a chosen layout.
constexpr int BezIzbora = -2;

// The core's run; the inputs are within range.
TIzvUlaz Izracunaj(const TUlazProracuna& u)
{
    const TIshodProracuna I = Proracun(u);
    EXPECT_TRUE(I.Valjano()) << I.Greska;
    return I.IzvUlaz;
}

// A small stand-in for the sketch: a valid Windows metafile of 80 bytes
// (anisotropic mapping, window 1650 x 700, a rectangle and an ellipse), so
// that the hex text has a line break and word processors can draw it.
std::string MalaSlika()
{
    const std::vector<int> rijeci = {
        1, 9, 0x0300, 40, 0, 0, 7, 0, 0,           // header: 40 words, no objects, largest record 7
        4, 0, 0x0103, 8,                           // SetMapMode(MM_ANISOTROPIC)
        5, 0, 0x020B, 0, 0,                        // SetWindowOrg(0, 0)
        5, 0, 0x020C, 700, 1650,                   // SetWindowExt(1650, 700)
        7, 0, 0x041B, 600, 1550, 100, 100,         // Rectangle(100, 100, 1550, 600)
        7, 0, 0x0418, 500, 900, 200, 600,          // Ellipse(600, 200, 900, 500)
        3, 0, 0x0000,                              // end
    };
    std::string s;
    for (int w : rijeci) {
        s += static_cast<char>(w & 0xFF);
        s += static_cast<char>((w >> 8) & 0xFF);
    }
    return s;
}

std::string Dokument(const TIzvUlaz& U) { return NapisiIzvjestaj(U, 5, 3, 2026); }

// Text of chapter n: from its heading to the next one (or the end).
std::string Poglavlje(const std::string& doc, int n)
{
    const std::string oznaka = "\\brdrcf2 " + std::to_string(n) + ".  ";
    const size_t a = doc.find(oznaka);
    if (a == std::string::npos)
        return {};
    const size_t e = doc.find("\\brdrcf2 " + std::to_string(n + 1) + ".  ", a);
    return doc.substr(a, e == std::string::npos ? std::string::npos : e - a);
}

bool Ima(const std::string& s, const std::string& dio) { return s.find(dio) != std::string::npos; }

// Whole-document invariants: ASCII only, balanced groups, the frame at both ends.
void ProvjeriStrukturu(const std::string& doc)
{
    ASSERT_TRUE(doc.starts_with("{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n"));
    ASSERT_EQ(doc.back(), '}');
    int dubina = 0;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto c = static_cast<unsigned char>(doc[i]);
        ASSERT_LT(c, 128u) << "at " << i;
        if (c == '\\') {
            ++i;  // an escaped character or the first letter of a control word
            continue;
        }
        if (c == '{')
            ++dubina;
        if (c == '}') {
            --dubina;
            ASSERT_TRUE(dubina > 0 || i + 1 == doc.size()) << "group closed early at " << i;
        }
    }
    EXPECT_EQ(dubina, 0);
    for (int n = 1; n <= 8; ++n)
        EXPECT_FALSE(Poglavlje(doc, n).empty()) << "chapter " << n;
}

class Izvjestaj : public ::testing::Test {
protected:
    void SetUp() override { PostaviDecimalniZnak(','); }
    void TearDown() override { PostaviDecimalniZnak('.'); }
};

// ---------------------------------------------------------------- golden

TEST_F(Izvjestaj, GoldenGreda)
{
    TUlazProracuna u = Ulazi();
    TIzvUlaz U = Izracunaj(u);
    ASSERT_FALSE(U.Rezultat.Dvostruko);
    ASSERT_TRUE(U.ImaOdabranu);
    U.Skica = MalaSlika();
    const std::string doc = Dokument(U);
    ProvjeriStrukturu(doc);
    UsporediSGoldenom("report_beam", doc);
}

TEST_F(Izvjestaj, GoldenPlocaMrezaISipke)
{
    TUlazProracuna u = Ulazi();
    u.Element = VrstaPlocaMrezaSipke;
    u.Naslov = "Ploča P1_2";
    u.h = 20;
    u.d1 = 3;
    u.MEd = 40;
    u.VEd = 30;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_TRUE(U.ImaOdabranu);
    ASSERT_TRUE(U.Odabrana.ImaDodatak);
    ASSERT_FALSE(U.Odabrana.DodatakMreza);
    U.Skica = MalaSlika();
    const std::string doc = Dokument(U);
    ProvjeriStrukturu(doc);
    UsporediSGoldenom("report_slab_mesh_bars", doc);
}

// Three combinations: chapter 3 becomes a table; chapters 4 and 5, 7 and 9
// name the governing combination, give it in full and follow it with a table
// of every combination whose header row repeats on a new page.
TEST_F(Izvjestaj, GoldenGredaTriKombinacije)
{
    const TIshodKombinacija I = ProracunKombinacija(
        Ulazi(), {{"Mmax", 250, 0, 60}, {"Nmin", 200, -1500, 40}, {"Vmax", 90, 120, 160}});
    ASSERT_TRUE(I.Valjano()) << I.Greska;
    TIzvUlaz U = I.Ishod.IzvUlaz;
    ASSERT_EQ(U.Kombinacije.size(), 3u);
    ASSERT_EQ(U.MjerodavnaSavijanje, 0);
    ASSERT_EQ(U.MjerodavnaTlacna, 1);
    ASSERT_EQ(U.MjerodavnaPosmik, 2);
    U.Skica = MalaSlika();
    U.NosivostUIzvjestaju = true;
    const std::string doc = Dokument(U);
    ProvjeriStrukturu(doc);
    UsporediSGoldenom("report_beam_combinations", doc);

    const std::string c3 = Poglavlje(doc, 3);
    EXPECT_FALSE(Ima(c3, "Ra\\'e8unski moment savijanja")) << c3;
    for (const char* n : {"Mmax", "Nmin", "Vmax"})
        EXPECT_TRUE(Ima(c3, n)) << n;
    EXPECT_TRUE(Ima(Poglavlje(doc, 4), "Mjerodavna kombinacija:}\\tab {\\b Mmax}"));
    EXPECT_TRUE(Ima(Poglavlje(doc, 7), "Mjerodavna kombinacija:}\\tab {\\b Vmax}"));
    const std::string c9 = Poglavlje(doc, 9);
    EXPECT_TRUE(Ima(c9, "Mjerodavna kombinacija:}\\tab {\\b " +
                            U.Kombinacije[static_cast<size_t>(U.MjerodavnaNosivost)].Kombinacija.Naziv + "}"));
    // Every combination's eta in chapter 9.
    for (const TRezultatKombinacije& k : U.Kombinacije)
        EXPECT_TRUE(Ima(c9, " " + BrojIskoristenosti(k.Nosivost.Eta) + "\\cell")) << k.Kombinacija.Naziv;
}

// The header rows of the combination tables repeat on a new page (\trhdr,
// only there), and every table fits the page's text width.
TEST_F(Izvjestaj, TabliceKombinacijaPonavljajuZaglavlje)
{
    std::vector<TKombinacija> k;
    for (int i = 0; i < NajviseKombinacija; ++i)
        k.push_back({"", 60.0 + 2 * i, -10.0 * i, 30.0 + i});
    for (VrstaElementa e : {VrstaGreda, VrstaPlocaSipke}) {
        TUlazProracuna u = Ulazi();
        u.Element = e;
        if (e != VrstaGreda) {
            u.h = 30;
            u.d1 = 3;
        }
        const TIshodKombinacija I = ProracunKombinacija(u, k);
        ASSERT_TRUE(I.Valjano()) << I.Greska;
        TIzvUlaz U = I.Ishod.IzvUlaz;
        U.NosivostUIzvjestaju = true;
        const std::string doc = Dokument(U);
        ProvjeriStrukturu(doc);
        size_t n = 0;
        for (size_t i = doc.find("\\trhdr"); i != std::string::npos; i = doc.find("\\trhdr", i + 1)) {
            ++n;
            // The header row opens its table: no row of another table just before it.
            const size_t r = doc.rfind("\\trowd", i);
            EXPECT_NE(doc.substr(r - 6, 6), "\\row\r\n");
        }
        EXPECT_EQ(n, 4u) << "chapters 3, 5, 7 and 9";
        for (size_t i = doc.find("\\cellx"); i != std::string::npos; i = doc.find("\\cellx", i + 1))
            EXPECT_LE(std::stoi(doc.substr(i + 6)), RtfSirinaTeksta);
        EXPECT_TRUE(Ima(Poglavlje(doc, 3), "K50\\cell"));
    }
    EXPECT_FALSE(Ima(Dokument(Izracunaj(Ulazi())), "\\trhdr"));
}

// ---------------------------------------------------------------- frame and chapters 1 to 3

TEST_F(Izvjestaj, GredaIPlocaIstihBrojeva)
{
    TUlazProracuna u = Ulazi();
    u.h = 20;
    u.d1 = 3;
    u.MEd = 40;
    u.VEd = 30;
    u.NEd = -50;
    const std::string greda = Dokument(Izracunaj(u));
    u.Element = VrstaPlocaSipke;
    const std::string ploca = Dokument(Izracunaj(u));

    EXPECT_THAT(greda, HasSubstr("dimenzioniranje grede  {\\b Greda 101 - presjek u polju}\\tab Datum: 05.03.2026.\\par}"));
    EXPECT_THAT(ploca, HasSubstr("dimenzioniranje plo\\u269?e  {\\b "));
    EXPECT_THAT(greda, HasSubstr("{\\b DIMENZIONIRANJE AB GREDE}\\par"));
    EXPECT_THAT(ploca, HasSubstr("{\\b DIMENZIONIRANJE AB PLO\\u268?E}\\par"));
    EXPECT_THAT(greda, HasSubstr(" Pravokutni presjek  \\u183?  grani\\u269?no stanje nosivosti  \\u183?  HRN EN "
                           "1992-1-1:2013 s NA\\par"));
    EXPECT_THAT(ploca, HasSubstr(" Plo\\u269?a \\u8211? prora\\u269?unski pojas b = 100 cm, armatura \\u353?ipkama  "
                           "\\u183?  grani\\u269?no"));
    // Geometry: six columns for a beam, five for a slab.
    EXPECT_THAT(Poglavlje(greda, 2), HasSubstr("\\qc 30,0 cm\\cell\r\n"));
    EXPECT_THAT(Poglavlje(greda, 2), HasSubstr("\\qc 17,0 cm\\cell\r\n"));  // d
    EXPECT_THAT(Poglavlje(greda, 2), HasSubstr("\\qc 600 cm\\u178?\\cell\r\n"));
    EXPECT_THAT(Poglavlje(ploca, 2), HasSubstr("\\qc\\b Debljina h\\cell"));
    EXPECT_THAT(Poglavlje(ploca, 2), HasSubstr("\\qc 100 cm\\cell\r\n"));
    EXPECT_THAT(Poglavlje(ploca, 2), HasSubstr("\\qc 2000 cm\\u178?/m\\cell\r\n"));
    EXPECT_THAT(Poglavlje(ploca, 2), Not(HasSubstr("{\\sub 2} (te")));
    // Units in the actions: the value, then the beam's and the slab's unit.
    struct {
        const char* pocetak;
        const char* greda;
        const char* ploca;
    } const jedinice[] = {
        {"M{\\sub Ed} = {\\b 40,00 ", "kNm}\\par", "kNm/m}\\par"},
        {"N{\\sub Ed} = -50,00 ", "kN\\par", "kN/m\\par"},
        {"V{\\sub Ed} = 30,00 ", "kN\\par", "kN/m\\par"},
    };
    for (const auto& j : jedinice) {
        EXPECT_THAT(greda, HasSubstr(std::string(j.pocetak) + j.greda));
        EXPECT_THAT(ploca, HasSubstr(std::string(j.pocetak) + j.ploca));
    }
    EXPECT_THAT(Poglavlje(greda, 5), HasSubstr(" cm\\u178?}\\par"));
    EXPECT_THAT(Poglavlje(greda, 5), Not(HasSubstr(" cm\\u178?/m")));
    EXPECT_THAT(Poglavlje(ploca, 5), HasSubstr(" cm\\u178?/m}\\par"));
}

TEST_F(Izvjestaj, MaterijaliKlasaIVrijednosti)
{
    TUlazProracuna u = Ulazi();
    u.alfaCC = 0.85;
    const std::string c1 = Poglavlje(Dokument(Izracunaj(u)), 1);
    EXPECT_THAT(c1, HasSubstr(" C30\\cell")) << c1;
    EXPECT_THAT(c1, HasSubstr(" B500\\cell"));
    EXPECT_THAT(c1, HasSubstr("f{\\sub cd} = \\u945?{\\sub cc}\\u183?f{\\sub ck}/\\u947?{\\sub c} = 17,00 N/mm\\u178?\\cell"));
    EXPECT_THAT(c1, HasSubstr("f{\\sub yd} = f{\\sub yk}/\\u947?{\\sub s} = 434,78 N/mm\\u178?\\cell"));
    EXPECT_THAT(c1, HasSubstr("\\u945?{\\sub cc} = 0,85;  \\u947?{\\sub c} = 1,50;  f{\\sub ctm} = 2,90 N/mm\\u178?\\cell"));
    EXPECT_THAT(c1, HasSubstr("\\u949?{\\sub c2} = 2,00 \\u8240?,  \\u949?{\\sub cu2} = 3,50 \\u8240?,  n = 2,00.   "));
    EXPECT_THAT(c1, HasSubstr("\\u949?{\\sub s,max} = 20 \\u8240?.\\par"));
}

TEST_F(Izvjestaj, MomentUOdnosuNaArmaturuSamoSUzduznomSilom)
{
    TUlazProracuna u = Ulazi();
    const std::string bez = Poglavlje(Dokument(Izracunaj(u)), 3);
    EXPECT_THAT(bez, Not(HasSubstr("Moment u odnosu na")));
    u.NEd = 0.001;
    const std::string sa = Poglavlje(Dokument(Izracunaj(u)), 3);
    EXPECT_THAT(sa, HasSubstr("{\\cf3 Moment u odnosu na A{\\sub s1}:}\\tab M{\\sub Eds} = M{\\sub Ed} \\u8722? "
                        "N{\\sub Ed}\\u183?z{\\sub s1} = {\\b 150,00 kNm}   (z{\\sub s1} = d \\u8722? h/2 = 20,0 cm)\\par"))
        << sa;
}

TEST_F(Izvjestaj, SlikaSamoKadJeIma)
{
    TIzvUlaz U = Izracunaj(Ulazi());
    EXPECT_THAT(Poglavlje(Dokument(U), 2), Not(HasSubstr("\\pict")));
    U.Skica = MalaSlika();
    const std::string c2 = Poglavlje(Dokument(U), 2);
    EXPECT_THAT(c2, HasSubstr("{\\pict\\wmetafile8\\picw16500\\pich7000\\picwgoal9356\\pichgoal3969\r\n010009000003"));
}

TEST_F(Izvjestaj, NaslovDoslovnoNaSvimMjestima)
{
    TUlazProracuna u = Ulazi();
    u.Naslov = "Greda_1*x {ch} Б";
    const std::string doc = Dokument(Izracunaj(u));
    const std::string t = "Greda_1*x \\u269? \\u1041?";
    EXPECT_THAT(doc, HasSubstr("{\\info{\\title " + t + "}{\\author Kvadrelon}}"));
    EXPECT_THAT(doc, HasSubstr("dimenzioniranje grede  {\\b " + t + "}\\tab "));
    EXPECT_THAT(doc, HasSubstr("Pozicija: {\\b " + t + "}\\par"));
}

TEST_F(Izvjestaj, VrstaMrezaJednaIliDvije)
{
    TUlazProracuna u = Ulazi();
    u.Element = VrstaPlocaMreze;
    u.h = 20;
    u.d1 = 3;
    u.MEd = 40;
    TIzvUlaz jedna = Izracunaj(u);
    ASSERT_FALSE(jedna.Odabrana.ImaDodatak);
    EXPECT_THAT(Dokument(jedna), HasSubstr("b = 100 cm, armatura mre\\u382?om  \\u183?"));

    u.MEd = 90;  // more than the largest single mesh
    TIzvUlaz dvije = Izracunaj(u);
    ASSERT_TRUE(dvije.Odabrana.ImaDodatak && dvije.Odabrana.DodatakMreza);
    const std::string doc = Dokument(dvije);
    EXPECT_THAT(doc, HasSubstr("b = 100 cm, armatura dvjema mre\\u382?ama  \\u183?"));
    const std::string c6 = Poglavlje(doc, 6);
    EXPECT_THAT(c6, HasSubstr("    \\u8211? druga mre\\u382?a\\cell"));
    EXPECT_THAT(c6, HasSubstr(" popre\\u269?ne \\u353?ipke obiju mre\\u382?a\\cell"));
}

// ---------------------------------------------------------------- chapters 4 and 5

TEST_F(Izvjestaj, JednostrukoSIBezUzduzneSile)
{
    TUlazProracuna u = Ulazi();
    TIzvUlaz U = Izracunaj(u);
    ASSERT_FALSE(U.Rezultat.Dvostruko);
    std::string doc = Dokument(U);
    std::string c4 = Poglavlje(doc, 4);
    std::string c5 = Poglavlje(doc, 5);
    EXPECT_THAT(c4, HasSubstr("\\u956?{\\sub Ed} = M{\\sub Ed} / (b\\u183?d\\u178?\\u183?f{\\sub cd}) = {\\b " +
                            FormatBroj(4, U.Rezultat.miEd) + "}\\par"));
    EXPECT_THAT(c4, HasSubstr("\\u956?{\\sub lim} = " + FormatBroj(4, U.Rezultat.miLim) +
                            "   (\\u958?{\\sub lim} = x{\\sub u}/d = 0,45;   M{\\sub Rd,lim} = " +
                            Broj2(U.Rezultat.MRdLim) + " kNm)\\par"))
        << c4;
    EXPECT_THAT(c5, HasSubstr("A{\\sub s1} = M{\\sub Ed} / (\\u950?\\u183?d\\u183?f{\\sub yd}) = {\\b "));
    EXPECT_THAT(c5, HasSubstr("\\tab \\u956?{\\sub Ed} \\u8804? \\u956?{\\sub lim}  \\u8594?  tla\\u269?na armatura "
                        "ra\\u269?unski nije potrebna.\\par"));
    EXPECT_THAT(c5, Not(HasSubstr("Razlika momenata")));
    // Band after the two lines, strain table after the band.
    const size_t traka = c4.find("\\clcbpat6");
    ASSERT_NE(traka, std::string::npos);
    EXPECT_LT(c4.find("Granica jednostrukog"), traka);
    EXPECT_LT(traka, c4.find("\\qc\\b \\u949?{\\sub s1} (\\u8240?)\\cell"));

    u.NEd = 100;
    U = Izracunaj(u);
    ASSERT_FALSE(U.Rezultat.Dvostruko || U.Rezultat.VlakMaliEks);
    doc = Dokument(U);
    EXPECT_THAT(Poglavlje(doc, 4), HasSubstr("\\u956?{\\sub Ed} = M{\\sub Eds} / (b"));
    EXPECT_THAT(Poglavlje(doc, 5), HasSubstr("A{\\sub s1} = M{\\sub Eds} / (\\u950?\\u183?d\\u183?f{\\sub yd}) + N{\\sub Ed}/f{\\sub yd} = {\\b "));
}

TEST_F(Izvjestaj, DvostrukoSTlacnomSilom)
{
    TUlazProracuna u = Ulazi();
    u.b = 25;
    u.h = 40;
    u.d1 = 4;
    u.MEd = 250;
    u.NEd = -100;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_TRUE(U.Rezultat.Dvostruko);
    const TRezultat& r = U.Rezultat;
    const std::string doc = Dokument(U);
    const std::string c5 = Poglavlje(doc, 5);
    const size_t razlika = c5.find("{\\cf3 Razlika momenata:}\\tab \\u916?M = M{\\sub Eds} \\u8722? M{\\sub Rd,lim} = " +
                                   Broj2(r.MEds - r.MRdLim) + " kNm\\par");
    const size_t as1 = c5.find("A{\\sub s1} = M{\\sub Rd,lim}/(\\u950?{\\sub lim}\\u183?d\\u183?f{\\sub yd}) + "
                               "\\u916?M/((d \\u8722? d{\\sub 2})\\u183?f{\\sub yd}) + N{\\sub Ed}/f{\\sub yd} = {\\b " +
                               Broj2(r.As1) + " cm\\u178?}\\par");
    const size_t eps = c5.find("{\\cf3 Deformacija tla\\u269?ne:}\\tab \\u949?{\\sub s2} = \\u949?{\\sub cu2}\\u183?(x "
                               "\\u8722? d{\\sub 2})/x = " +
                               Broj2(r.epsS2) + " \\u8240?  \\u8594?  \\u963?{\\sub s2} = " + Broj1(r.sigS2 * 10) +
                               " N/mm\\u178?\\par");
    const size_t as2 = c5.find("A{\\sub s2} = \\u916?M / ((d \\u8722? d{\\sub 2})\\u183?\\u963?{\\sub s2}) = {\\b " +
                               Broj2(r.As2) + " cm\\u178?}\\par");
    ASSERT_NE(razlika, std::string::npos) << c5;
    ASSERT_NE(as1, std::string::npos) << c5;
    ASSERT_NE(eps, std::string::npos) << c5;
    ASSERT_NE(as2, std::string::npos) << c5;
    EXPECT_LT(razlika, as1);
    EXPECT_LT(as1, eps);
    EXPECT_LT(eps, as2);
    // The compression layout chosen for As2 is in chapter 6.
    ASSERT_TRUE(U.ImaTlacnu);
    EXPECT_THAT(Poglavlje(doc, 6), HasSubstr("\\b Gornja (tla\\u269?na), A{\\sub s2}\\cell\r\n"
                                       "\\pard\\plain\\intbl\\f0\\fs20\\cf1\\sb30\\sa30 " +
                                           URtfDoslovno(OpisOpcije(U.Tlacna, VrstaGreda)) + "\\cell"));
}

TEST_F(Izvjestaj, NaprezanjeTlacneArmatureJednaDecimala)
{
    TIzvUlaz U;
    U.Rezultat.Dvostruko = true;
    U.Rezultat.sigS2 = 43.48;
    EXPECT_THAT(Poglavlje(Dokument(U), 5), HasSubstr("\\u963?{\\sub s2} = 434,8 N/mm\\u178?\\par"));
    PostaviDecimalniZnak('.');
    EXPECT_THAT(Poglavlje(Dokument(U), 5), HasSubstr("\\u963?{\\sub s2} = 434.8 N/mm\\u178?\\par"));
}

TEST_F(Izvjestaj, VlakMalogEkscentriciteta)
{
    TUlazProracuna u = Ulazi();
    u.MEd = 10;
    u.NEd = 400;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_TRUE(U.Rezultat.VlakMaliEks);
    const std::string doc = Dokument(U);
    const std::string c4 = Poglavlje(doc, 4);
    const std::string c5 = Poglavlje(doc, 5);
    // The band comes first, then the eccentricity lines; no relative moment,
    // no limit, no strain table.
    const size_t naslov = c4.find("\\par\r\n");
    EXPECT_EQ(c4.find("\\trowd", naslov), naslov + 6);
    EXPECT_THAT(c4, HasSubstr("\\clcbpat6\\cellx9638"));
    EXPECT_THAT(c4, HasSubstr("{\\cf3 Ekscentricitet:}\\tab e = M{\\sub Ed}/N{\\sub Ed} = 2,5 cm \\u8804? z{\\sub s1} = "
                        "20,0 cm\\par"));
    EXPECT_THAT(c4, HasSubstr("z{\\sub s2} = h/2 \\u8722? d{\\sub 2} = 20,0 cm\\par"));
    EXPECT_THAT(c4, Not(HasSubstr("Bezdimenzionalni")));
    EXPECT_THAT(c4, Not(HasSubstr("Granica jednostrukog armiranja")));
    EXPECT_THAT(c4, Not(HasSubstr("\\u958? = x/d")));
    EXPECT_THAT(c5, HasSubstr("A{\\sub s1} = N{\\sub Ed}\\u183?(z{\\sub s2} + e) / ((z{\\sub s1} + z{\\sub s2})\\u183?f{\\sub "
                        "yd}) = {\\b " + Broj2(U.Rezultat.As1) + " cm\\u178?}\\par"));
    EXPECT_THAT(c5, HasSubstr("A{\\sub s2} = N{\\sub Ed}\\u183?(z{\\sub s1} \\u8722? e) / ((z{\\sub s1} + z{\\sub "
                        "s2})\\u183?f{\\sub yd}) = {\\b " + Broj2(U.Rezultat.As2) + " cm\\u178?}   (vla\\u269?na)\\par"));
}

// ---------------------------------------------------------------- chapter 6

TEST_F(Izvjestaj, OdabranaArmaturaGreda)
{
    TUlazProracuna u = Ulazi();
    u.MEd = 120;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_FALSE(U.ImaTlacnu);
    const std::string c6 = Poglavlje(Dokument(U), 6);
    const std::string celija = "\\pard\\plain\\intbl\\f0\\fs20\\cf1\\sb30\\sa30";
    EXPECT_THAT(c6, HasSubstr(celija + "\\b A{\\sub s,prov} (cm\\u178?)\\cell"));
    EXPECT_THAT(c6, HasSubstr(celija + "\\b Vla\\u269?na (donja), A{\\sub s1}\\cell\r\n" + celija + " {\\b " +
                            URtfDoslovno(OpisOpcije(U.Odabrana, VrstaGreda)) + "}\\cell\r\n" + celija + " " +
                            Broj2(U.Odabrana.As) + "\\cell"));
    EXPECT_THAT(c6, HasSubstr(" konstruktivno (min. 2\\u216?10 za spone)\\cell\r\n" + celija + " -\\cell"));
    EXPECT_THAT(c6, Not(HasSubstr("Razdjelna")));
    EXPECT_THAT(c6, HasSubstr("\\fs20\\cf3\\li0\\sb40\\sa20 Armatura stane u jedan red"));
    EXPECT_THAT(c6, HasSubstr("\\clbrdrl\\brdrs\\brdrw45\\brdrcf11\\clcbpat7"));
}

TEST_F(Izvjestaj, OdabranaArmaturaPloce)
{
    TUlazProracuna u = Ulazi();
    u.h = 20;
    u.d1 = 3;
    u.MEd = 40;
    u.VEd = 30;
    const std::string celija = "\\pard\\plain\\intbl\\f0\\fs20\\cf1\\sb30\\sa30";

    u.Element = VrstaPlocaMrezaSipke;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_TRUE(U.Odabrana.ImaDodatak && !U.Odabrana.DodatakMreza);
    const TArmOpcija& O = U.Odabrana;
    std::string c6 = Poglavlje(Dokument(U), 6);
    const size_t glavna = c6.find("\\b Glavna vla\\u269?na, A{\\sub s1}\\cell");
    const size_t mreza = c6.find(celija + "    \\u8211? mre\\u382?a\\cell\r\n" + celija + " " + O.Naziv +
                                 " (\\u216?" + BrojKratko(O.fi) + "/" + BrojKratko(O.s) + " cm)\\cell\r\n" + celija +
                                 " " + Broj2(O.AsMreza) + "\\cell");
    const size_t sipke = c6.find(celija + "    \\u8211? dodatne \\u353?ipke\\cell\r\n" + celija + " \\u216?" +
                                 BrojKratko(O.fiDod) + "/" + BrojKratko(O.sDod) + " cm\\cell\r\n" + celija + " " +
                                 Broj2(O.AsDod) + "\\cell");
    const size_t razdjelna = c6.find("\\b Razdjelna (popre\\u269?na)\\cell\r\n" + celija +
                                     " popre\\u269?ne \\u353?ipke mre\\u382?e " + O.Naziv + "\\cell\r\n" + celija +
                                     " " + Broj2(O.AsRaz) + "\\cell");
    const size_t tlacna = c6.find(" nije ra\\u269?unski potrebna\\cell\r\n" + celija + " -\\cell");
    ASSERT_NE(glavna, std::string::npos) << c6;
    ASSERT_NE(mreza, std::string::npos) << c6;
    ASSERT_NE(sipke, std::string::npos) << c6;
    ASSERT_NE(razdjelna, std::string::npos) << c6;
    ASSERT_NE(tlacna, std::string::npos) << c6;
    EXPECT_TRUE(glavna < mreza && mreza < sipke && sipke < razdjelna && razdjelna < tlacna);
    EXPECT_THAT(c6, HasSubstr("Razdjelna armatura (9.3.1.1(2)):  A{\\sub s,raz} \\u8805? 0,2\\u183?A{\\sub s1,prov} = "));

    // Slab with bars: distribution bars from the checks, or "-" twice.
    u.Element = VrstaPlocaSipke;
    U = Izracunaj(u);
    ASSERT_TRUE(U.ImaRazdjelnu);
    c6 = Poglavlje(Dokument(U), 6);
    EXPECT_THAT(c6, HasSubstr("\\b Razdjelna (popre\\u269?na)\\cell\r\n" + celija + " " +
                            URtfDoslovno(OpisOpcije(U.Razdjelna, VrstaPlocaSipke)) + "\\cell\r\n" + celija + " " +
                            Broj2(U.Razdjelna.As) + "\\cell"));
    U.ImaRazdjelnu = false;
    c6 = Poglavlje(Dokument(U), 6);
    EXPECT_THAT(c6, HasSubstr("\\b Razdjelna (popre\\u269?na)\\cell\r\n" + celija + " -\\cell\r\n" + celija + " -\\cell"));
}

TEST_F(Izvjestaj, BezOdabraneArmature)
{
    TUlazProracuna u = Ulazi();
    u.Izbor = BezIzbora;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_FALSE(U.ImaOdabranu);
    ASSERT_FALSE(U.SavijanjeOk);
    const std::string doc = Dokument(U);
    ProvjeriStrukturu(doc);
    const std::string c6 = Poglavlje(doc, 6);
    EXPECT_THAT(c6, HasSubstr("\\sb30\\sa30 {\\b -}\\cell\r\n\\pard\\plain\\intbl\\f0\\fs20\\cf1\\sb30\\sa30 0,00\\cell"));
    EXPECT_THAT(c6, Not(HasSubstr("Koeficijent armiranja")));
    EXPECT_THAT(c6, HasSubstr("\\brdrcf9\\clcbpat10\\cellx9638"));
    EXPECT_THAT(c6, Not(HasSubstr("\\clcbpat7")));
    EXPECT_THAT(c6, HasSubstr("NE ZADOVOLJAVA\\cell\\row"));
}

TEST_F(Izvjestaj, KoeficijentIIskoristenost)
{
    TUlazProracuna u = Ulazi();
    TIzvUlaz U = Izracunaj(u);
    U.Odabrana.As = U.Rezultat.As1Mer / 0.996;  // 99.6 per cent used
    const std::string c6 = Poglavlje(Dokument(U), 6);
    const double ro = U.Odabrana.As / (U.Rezultat.b * U.Rezultat.d) * 100;
    EXPECT_THAT(c6, HasSubstr("\\fs20\\cf1\\li0\\sb20\\sa60 Koeficijent armiranja \\u961? = A{\\sub s1,prov}/(b\\u183?d) = " +
                            Broj2(ro) + " %;   iskori\\u353?tenost A{\\sub s1,req}/A{\\sub s1,prov} = 100 %.\\par"))
        << c6;
}

// ---------------------------------------------------------------- chapters 7 and 8

TEST_F(Izvjestaj, PoprecnaSilaGreda)
{
    TUlazProracuna u = Ulazi();
    u.VEd = 250;
    TIzvUlaz U = Izracunaj(u);
    ASSERT_TRUE(U.Posmik.Potrebna);
    std::string c7 = Poglavlje(Dokument(U), 7);
    EXPECT_THAT(c7, HasSubstr("(100\\u183?\\u961?{\\sub l}\\u183?f{\\sub ck}){\\super 1/3} + 0,15"));
    EXPECT_THAT(c7, HasSubstr("\\fs19\\cf3\\li200\\sb20\\sa20 C{\\sub Rd,c} = 0,18/\\u947?{\\sub c} = 0,12;"));
    EXPECT_THAT(c7, HasSubstr("v{\\sub min} = 0,035\\u183?k{\\super 1,5}\\u183?\\u8730?f{\\sub ck} = "));
    EXPECT_THAT(c7, HasSubstr("{\\cf3 Nagib spona:}\\tab \\u945? = 90\\u176?\\par"));
    EXPECT_THAT(c7, HasSubstr("Tla\\u269?ne dijagonale:"));
    EXPECT_THAT(c7, HasSubstr("V{\\sub Rd,max} = "));
    EXPECT_THAT(c7, HasSubstr("Potrebna popre\\u269?na armatura:"));
    const TPosmik& p = U.Posmik;
    ASSERT_GT(p.fiSpone, 0);
    EXPECT_THAT(c7, HasSubstr("{\\cf3 Odabrane spone:}\\tab {\\b \\u216?" + std::to_string(p.fiSpone) + "/" +
                            BrojKratko(p.sSpone) + " cm, " + std::to_string(p.BrojRezova) + "-rezne}   (A{\\sub sw}/s = "));
    EXPECT_EQ(p.Ispravno, Ima(c7, "\\u8594?  ZADOVOLJAVA\\cell\\row"));

    u.VEd = 20;  // no stirrups needed by calculation
    U = Izracunaj(u);
    ASSERT_FALSE(U.Posmik.Potrebna);
    c7 = Poglavlje(Dokument(U), 7);
    EXPECT_THAT(c7, Not(HasSubstr("Tla\\u269?ne dijagonale:")));
    EXPECT_THAT(c7, Not(HasSubstr("V{\\sub Rd,max}")));
    EXPECT_THAT(c7, Not(HasSubstr("Potrebna popre\\u269?na armatura:")));
    EXPECT_THAT(c7, HasSubstr("{\\cf3 Minimalna (9.2.2):}\\tab (A{\\sub sw}/s){\\sub min} = \\u961?{\\sub "
                        "w,min}\\u183?b\\u183?sin\\u945? = "));
    EXPECT_THAT(c7, HasSubstr("Najve\\u263?i razmak spona:"));
    EXPECT_THAT(c7, HasSubstr("Odabrane spone:"));
    EXPECT_THAT(c7, HasSubstr("Kontrola:  A{\\sub sw}/s{\\sub prov} = "));

    // Struts that fail: the line must not claim VRd,max >= VEd.
    {
        TUlazProracuna v = Ulazi();
        v.b = 20;
        v.h = 30;
        v.d1 = 4;
        v.MEd = 50;
        v.VEd = 400;
        const TIzvUlaz S = Izracunaj(v);
        ASSERT_LT(S.Posmik.VRdMax, S.Posmik.VEd);
        const std::string c = Poglavlje(Dokument(S), 7);
        EXPECT_THAT(c, HasSubstr(Broj2(S.Posmik.VRdMax) + " kN  <  V{\\sub Ed}\\par")) << c;
        EXPECT_THAT(c, Not(HasSubstr("\\u8805?  V{\\sub Ed}")));
        EXPECT_THAT(c, HasSubstr("NE ZADOVOLJAVA\\cell\\row"));
    }
    TUlazProracuna jake = Ulazi();
    jake.VEd = 250;
    EXPECT_THAT(Poglavlje(Dokument(Izracunaj(jake)), 7), HasSubstr(" kN  \\u8805?  V{\\sub Ed}\\par"));

    // A failed shear check gets the red band.
    U.Posmik.Ispravno = false;
    c7 = Poglavlje(Dokument(U), 7);
    EXPECT_THAT(c7, HasSubstr("\\brdrcf9\\clcbpat10\\cellx9638\r\n\\pard\\plain\\intbl\\f0\\fs21\\b\\cf1\\sb70\\sa70 "
                        "Kontrola:  popre\\u269?na sila  \\u8594?  NE ZADOVOLJAVA\\cell\\row"));
    // No stirrups at all.
    U.Posmik.fiSpone = 0;
    EXPECT_THAT(Poglavlje(Dokument(U), 7), HasSubstr("{\\cf3 Odabrane spone:}\\tab {\\b -}   (A{\\sub sw}/s = "));
}

TEST_F(Izvjestaj, PoprecnaSilaPloca)
{
    TUlazProracuna u = Ulazi();
    u.Element = VrstaPlocaSipke;
    u.h = 20;
    u.d1 = 3;
    u.MEd = 40;
    u.VEd = 30;
    TIzvUlaz U = Izracunaj(u);
    std::string c7 = Poglavlje(Dokument(U), 7);
    EXPECT_THAT(c7, HasSubstr("\\tab V{\\sub Rd,c} = {\\b " + Broj2(U.Posmik.VRdc) + " kN/m}\\par"));
    EXPECT_THAT(c7, Not(HasSubstr("Nagib spona")));
    EXPECT_THAT(c7, Not(HasSubstr("Minimalna")));
    EXPECT_THAT(c7, Not(HasSubstr("Odabrane spone")));
    // The blue band of the result line and one verdict band.
    const std::string traka = "\\trowd\\trgaph140";
    const size_t prva = c7.find(traka);
    ASSERT_NE(prva, std::string::npos);
    const size_t druga = c7.find(traka, prva + 1);
    ASSERT_NE(druga, std::string::npos);
    EXPECT_EQ(c7.find(traka, druga + 1), std::string::npos);
    ASSERT_TRUE(U.Posmik.Ispravno);
    EXPECT_THAT(c7, HasSubstr("Kontrola:  V{\\sub Ed} \\u8804? V{\\sub Rd,c}   \\u8594?  ZADOVOLJAVA\\cell"));
    U.Posmik.Ispravno = false;
    EXPECT_THAT(Poglavlje(Dokument(U), 7), HasSubstr("\\brdrcf9\\clcbpat10\\cellx9638\r\n\\pard\\plain\\intbl\\f0\\fs21\\b\\cf1"
                                             "\\sb70\\sa70 Kontrola:  V{\\sub Ed} > V{\\sub Rd,c}   \\u8594?  NE "
                                             "ZADOVOLJAVA\\cell"));
}

TEST_F(Izvjestaj, Napomene)
{
    TIzvUlaz U = Izracunaj(Ulazi());
    U.Napomene.clear();
    EXPECT_THAT(Poglavlje(Dokument(U), 8), HasSubstr("\\pard\\plain\\f0\\fs21\\cf1\\li0\\sb40\\sa40 Nema.\\par\r\n"));
    U.Napomene = "Tla{ch}na armatura je u vla{ch}noj zoni (d_2 prevelik) - A_s1_ *x*.";
    EXPECT_THAT(Poglavlje(Dokument(U), 8), HasSubstr("\\sa40 Tla\\u269?na armatura je u vla\\u269?noj zoni (d_2 prevelik) "
                                               "- A_s1_ *x*.\\par\r\n}"));
}

// ---------------------------------------------------------------- chapter 9

// The resistance of the chosen bars is a chapter of its own, written only when
// asked for: without it the document is the same bytes as before.
TEST_F(Izvjestaj, NosivostSamoNaZahtjev)
{
    TUlazProracuna u = Ulazi();
    u.NEd = -100;
    TIzvUlaz U = Izracunaj(u);
    U.Skica = MalaSlika();
    ASSERT_TRUE(U.Nosivost.Izracunata);
    const std::string bez = Dokument(U);
    EXPECT_FALSE(Ima(bez, "NOSIVOST ODABRANE"));
    U.NosivostUIzvjestaju = true;
    const std::string sa = Dokument(U);
    ProvjeriStrukturu(sa);
    // Chapter 9 goes in before the closing brace; everything before it stays.
    ASSERT_TRUE(sa.starts_with(bez.substr(0, bez.size() - 1)));
    const std::string c9 = Poglavlje(sa, 9);
    ASSERT_FALSE(c9.empty());
    EXPECT_TRUE(Ima(c9, "NOSIVOST ODABRANE ARMATURE"));
    const TNosivost& N = U.Nosivost;
    for (const std::string& dio : std::vector<std::string>{"A{\\sub s1,prov} = " + Broj2(N.As1) + " cm\\u178?", "na dubini d = " + Broj1(45) + " cm",
          "A{\\sub s2,prov} = 0", Broj2(N.NRdMin) + " kN", Broj2(N.NRdMax) + " kN",
          "{\\b " + Broj2(N.MRd) + " kNm}", Broj2(N.MRdNeg) + " kNm", "\\u951? = M",
          "{\\b " + BrojIskoristenosti(N.Eta) + "}", "{\\pict\\wmetafile8\\picw16500\\pich7000", "ZADOVOLJAVA"})
        EXPECT_TRUE(Ima(c9, dio)) << dio << "\n" << c9;
    EXPECT_TRUE(Ima(c9, " = " + Broj2(N.MRdNeg) + " \\u8804? M{\\sub Ed} = " + Broj2(150) + " \\u8804? M{\\sub Rd}"))
        << c9;
    EXPECT_FALSE(Ima(c9, "NE ZADOVOLJAVA"));

    // A failing resistance prints the relation that fails.
    U.Rezultat.MEd = 400;
    KontroleArmature(U);
    U.NosivostUIzvjestaju = true;
    const std::string c9n = Poglavlje(Dokument(U), 9);
    EXPECT_TRUE(Ima(c9n, "M{\\sub Ed} = " + Broj2(400) + " > M{\\sub Rd}")) << c9n;
    EXPECT_TRUE(Ima(c9n, "NE ZADOVOLJAVA"));

    // A slab: per metre.
    TUlazProracuna p = Ulazi();
    p.Element = VrstaPlocaSipke;
    p.h = 20;
    p.d1 = 3;
    p.MEd = 40;
    TIzvUlaz P = Izracunaj(p);
    P.NosivostUIzvjestaju = true;
    const std::string c9p = Poglavlje(Dokument(P), 9);
    EXPECT_TRUE(Ima(c9p, Broj2(P.Nosivost.MRd) + " kNm/m}")) << c9p;
    EXPECT_TRUE(Ima(c9p, " cm\\u178?/m"));
}

// ---------------------------------------------------------------- LibreOffice
// LibreOffice is driven through a POSIX shell; on Windows these tests are left out.
#ifndef _WIN32

std::string Pokreni(const std::string& naredba)
{
    std::string izlaz;
    if (FILE* p = popen((naredba + " 2>&1").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            izlaz.append(buf, n);
        pclose(p);
    }
    return izlaz;
}

// Blanks collapsed, so that line breaks and tabs of the text dump don't
// matter; LibreOffice writes runs of blanks with six-per-em spaces (U+2006)
// and may use no-break spaces.
std::string Sazmi(std::string s)
{
    s = ZamijeniSve(std::move(s), "\xe2\x80\x86", " ");
    s = ZamijeniSve(std::move(s), "\xc2\xa0", " ");
    std::string r;
    for (char c : s) {
        const bool prazno = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
        if (prazno) {
            if (!r.empty() && r.back() != ' ')
                r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

TEST_F(Izvjestaj, LibreOfficeCitaIzvjestaj)
{
    KV_TREBA_PROGRAM("soffice");
    TUlazProracuna u = Ulazi();
    u.Naslov = "Greda ČĆ Ж";
    u.b = 25;
    u.h = 40;
    u.d1 = 4;
    u.MEd = 250;
    u.NEd = -100;
    TIzvUlaz U = Izracunaj(u);
    U.Skica = MalaSlika();
    const std::string doc = Dokument(U);

    const fs::path mapa = fs::path(KV_TEST_OUT_DIR) / "libreoffice-izvjestaj";
    fs::remove_all(mapa);
    fs::create_directories(mapa);
    Pisi(mapa / "izvjestaj.rtf", doc);
    // A private LibreOffice profile, so that the test neither uses nor
    // disturbs the user's own and can run beside another office process.
    const kvtest::TPrivremenaMapa profilMapa("lo-profil");
    const std::string profil = "file://" + profilMapa.Put().string();
    const std::string naredba = "cd '" + mapa.string() + "' && timeout 180 soffice -env:UserInstallation=" + profil +
                                " --headless --norestore --convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                                mapa.string() + "' izvjestaj.rtf";
    const std::string ispis = Pokreni(naredba);
    const fs::path txt = mapa / "izvjestaj.txt";
    ASSERT_TRUE(fs::exists(txt)) << naredba << "\n" << ispis;
    std::string tekst = Sazmi(Citaj(txt));
    if (tekst.starts_with("\xef\xbb\xbf"))
        tekst.erase(0, 3);

    for (const char* ocekivano : {
             "DIMENZIONIRANJE AB GREDE",
             "Pozicija: Greda ČĆ Ж",
             "Pravokutni presjek · granično stanje nosivosti",
             "1. MATERIJALI",
             "Karakteristična čvrstoća",
             "Čelik",
             "2. GEOMETRIJA",
             "Širina b",
             "3. DJELOVANJA",
             "Uzdužna sila (+ vlak, − tlak):",
             "4. PRORAČUN NA SAVIJANJE",
             "μEd = MEds / (b·d²·fcd)",
             "Dvostruko armirani presjek",
             "5. POTREBNA ARMATURA",
             "ΔM = MEds − MRd,lim",
             "εs2 = εcu2·(x − d2)/x",
             "6. ODABRANA ARMATURA",
             "7. POPREČNA SILA (6.2)",
             "cotθ = ",
             "8. NAPOMENE",
         }) {
        EXPECT_NE(tekst.find(ocekivano), std::string::npos) << "not found: " << ocekivano;
    }
    if (HasFailure())
        ADD_FAILURE() << "LibreOffice read:\n" << tekst;
}

// Chapter 9 read back by a real word processor, with the diagram's metafile.
TEST_F(Izvjestaj, LibreOfficeCitaPoglavljeNosivosti)
{
    KV_TREBA_PROGRAM("soffice");
    TUlazProracuna u = Ulazi();
    u.NEd = -300;
    TIzvUlaz U = Izracunaj(u);
    U.Skica = MalaSlika();
    U.NosivostUIzvjestaju = true;
    const fs::path mapa = fs::path(KV_TEST_OUT_DIR) / "libreoffice-nosivost";
    fs::remove_all(mapa);
    fs::create_directories(mapa);
    Pisi(mapa / "nosivost.rtf", Dokument(U));
    const kvtest::TPrivremenaMapa profilMapa("lo-profil");
    const std::string naredba = "cd '" + mapa.string() + "' && timeout 180 soffice -env:UserInstallation=file://" +
                                profilMapa.Put().string() + " --headless --norestore --convert-to 'txt:Text (encoded):UTF8' "
                                "--outdir '" + mapa.string() + "' nosivost.rtf";
    const std::string ispis = Pokreni(naredba);
    const fs::path txt = mapa / "nosivost.txt";
    ASSERT_TRUE(fs::exists(txt)) << naredba << "\n" << ispis;
    const std::string tekst = Sazmi(Citaj(txt));
    const TNosivost& N = U.Nosivost;
    for (const std::string& ocekivano : std::vector<std::string>{
             std::string("8. NAPOMENE"),
             std::string("9. NOSIVOST ODABRANE ARMATURE"),
             std::string("Vla\xc4\x8dna armatura: As1,prov = ") + Broj2(N.As1) + " cm\xc2\xb2 na dubini d = " + Broj1(45) + " cm",
             "NRd,min = " + Broj2(N.NRdMin) + " kN",
             "MRd+(NEd) = " + Broj2(N.MRd) + " kNm",
             "\xce\xb7 = MEd/MRd+(NEd) = " + BrojIskoristenosti(N.Eta),
             std::string("\xe2\x86\x92 ZADOVOLJAVA"),
         }) {
        EXPECT_NE(tekst.find(ocekivano), std::string::npos) << "not found: " << ocekivano;
    }
    EXPECT_LT(tekst.find("8. NAPOMENE"), tekst.find("9. NOSIVOST"));
    if (HasFailure())
        ADD_FAILURE() << "LibreOffice read:\n" << tekst;
}
#endif  // _WIN32

}  // namespace
