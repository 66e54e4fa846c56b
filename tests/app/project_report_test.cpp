// The project report: the contents page lists every position with its
// element, layout and verdicts as the window computes them (a position
// without a layout with the window's reason), each position with a layout
// follows on a new page under its own title in the page header, with the
// same chapters as its own report; a golden file; the RTF read back by
// LibreOffice and the PDF by poppler, page by page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/project_report.h"
#include "app/window.h"
#include "design/capacity.h"
#include "design/number_format.h"
#include "fake_toolkit.h"
#include "reinforcement/options.h"
#include "report/golden.h"
#include "report/rtf.h"
#include "report/rtf_ispis.h"
#include "support/pomoc.h"
#if KV_PDF
#include "report/pdf_alati.h"
#endif

namespace {

const std::string Naziv = "zgrada ČŠ.kvadrelon";

// A beam with the chapter on resistance, a slab failing in shear, a position with a text that is no number
// and a mesh slab that no two meshes satisfy.
TProjekt CetiriPozicije()
{
    TProjekt P;
    TPozicija greda = PocetnaPozicija();
    greda.Naslov = "Greda G1";
    greda.Kombinacije = {{"", "150", "0", "120"}};
    greda.Izvjestaj.Nosivost = true;  // its report has chapter 9
    TPozicija ploca = PocetnaPozicija();
    ploca.Naslov = "Ploča P2";
    ploca.Element = "Ploča - šipke";
    ploca.B = "100";
    ploca.H = "20";
    ploca.D1 = "3";
    ploca.Kombinacije = {{"", "40", "0", "300"}};
    TPozicija losa = PocetnaPozicija();
    losa.Naslov = "Greda G3";
    losa.H = "pedeset";
    TPozicija mreza = ploca;
    mreza.Naslov = "Ploča P4";
    mreza.Element = "Ploča - mreže";
    mreza.Kombinacije = {{"", "150", "0", "10"}};
    P.Pozicije = {greda, ploca, losa, mreza};
    return P;
}

class IzvjestajProjektaTest : public testing::Test {
protected:
    void SetUp() override { PostaviDecimalniZnak(','); }
    void TearDown() override { PostaviDecimalniZnak('.'); }

    TLazniAlati alati;
    const TProjekt projekt = CetiriPozicije();

    // A position run alone in a window of its own, as the user would.
    struct TSam {
        TLazniAlati alati;
        TProzor W{alati};
    };
    std::unique_ptr<TSam> Sam(size_t i)
    {
        auto s = std::make_unique<TSam>();
        s->W.PostaviPoziciju(projekt.Pozicije[i]);
        s->W.btnProracunClick();
        return s;
    }
};

// An RTF fragment as the dump shows it inside a line.
std::string Procitano(const std::string& Rtf)
{
    std::string s = rtfispis::Ispis(Rtf);
    return s.substr(3, s.size() - 4);  // without "[] " and the line's end
}

// The lines of a dump.
std::vector<std::string> Linije(const std::string& Ispis)
{
    std::vector<std::string> r;
    size_t a = 0;
    while (a < Ispis.size()) {
        const size_t b = Ispis.find('\n', a);
        r.push_back(Ispis.substr(a, b - a));
        a = b == std::string::npos ? Ispis.size() : b + 1;
    }
    return r;
}

TEST_F(IzvjestajProjektaTest, ContentsListsEveryPositionWithItsVerdictsOrItsReason)
{
    const TIzvjestajProjekta I = IzvjestajProjekta(projekt, Naziv, alati);
    ASSERT_EQ(I.Stavke.size(), 4u);
    EXPECT_EQ(alati.Poruke, std::vector<std::string>{}) << "no message box per position";
    EXPECT_EQ(alati.Cekanja, 0);
    EXPECT_EQ(alati.NajviseCekanja, 1);

    // The contents page: everything before the first section break.
    const std::string ispis = rtfispis::Ispis(I.Dokument);
    const std::string sadrzaj = ispis.substr(0, ispis.find("[odjeljak"));
    EXPECT_NE(sadrzaj.find("[zaglavlje] Izvještaj projekta  zgrada ČŠ.kvadrelon\tDatum: 05.03.2026."),
              std::string::npos)
        << sadrzaj;
    EXPECT_NE(sadrzaj.find("IZVJEŠTAJ PROJEKTA"), std::string::npos);
    EXPECT_NE(sadrzaj.find("Pozicija: 4  ·  s proračunom u izvještaju: 2  ·  bez odabrane armature: 2"),
              std::string::npos)
        << sadrzaj;
    std::vector<std::string> redovi;
    for (const std::string& l : Linije(sadrzaj))
        if (l.find(" | ") != std::string::npos)
            redovi.push_back(l.substr(l.find("] ") + 2));
    ASSERT_EQ(redovi.size(), 5u) << sadrzaj;
    // The header row repeats on every page the contents table reaches.
    EXPECT_EQ(redovi[0], "[ponavlja se] Br. | Pozicija | Element | Odabrana armatura | Savijanje | Posmik | Nosivost η | ");

    const std::string elementi[] = {"Greda", "Ploča - šipke", "Greda", "Ploča - mreže"};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(projekt.Pozicije[i].Naslov);
        const auto sam = Sam(i);
        const TStavkaProjekta& s = I.Stavke[i];
        const std::string pocetak =
            std::to_string(i + 1) + ". | " + projekt.Pozicije[i].Naslov + " | " + elementi[i] + " | ";
        EXPECT_EQ(redovi[i + 1].substr(0, pocetak.size()), pocetak);
        EXPECT_EQ(s.UIzvjestaju, sam->W.FValjano && sam->W.FIzvUlaz.ImaOdabranu);
        if (!s.UIzvjestaju) {
            // The reason is the message the window shows for this position.
            ASSERT_FALSE(sam->alati.Poruke.empty());
            EXPECT_EQ(s.Razlog, sam->alati.Poruke.back());
            // A line break of the message box is a blank in the table.
            std::string razlog = s.Razlog;
            for (size_t k; (k = razlog.find("\r\n")) != std::string::npos;)
                razlog.replace(k, 2, " ");
            EXPECT_EQ(redovi[i + 1], pocetak + "bez poglavlja | – | – | – | ");
            const std::string obrazlozenje =
                "] " + std::to_string(i + 1) + ". " + projekt.Pozicije[i].Naslov + ": " + Procitano(URtfDoslovno(razlog));
            EXPECT_NE(sadrzaj.find(obrazlozenje + "\n"), std::string::npos) << obrazlozenje;
            continue;
        }
        const TIzvUlaz& U = sam->W.FIzvUlaz;
        ASSERT_TRUE(U.Nosivost.ImaEta);
        const std::string layout = Procitano(URtfDoslovno(OpisOpcije(U.Odabrana, U.Element)));
        EXPECT_EQ(redovi[i + 1], pocetak + layout + " | " + TProzor::Ocjena(U.SavijanjeOk) + " | " +
                                     TProzor::Ocjena(U.Posmik.Ispravno) + " | " + BrojIskoristenosti(U.Nosivost.Eta) + " | ");
    }
    // The cases the project was made of.
    EXPECT_TRUE(I.Stavke[0].Podaci.Posmik.Ispravno);
    EXPECT_FALSE(I.Stavke[1].Podaci.Posmik.Ispravno);
    EXPECT_NE(redovi[2].find("| NE ZADOVOLJAVA |"), std::string::npos);
    EXPECT_FALSE(I.Stavke[2].Proracunata);
    EXPECT_NE(I.Stavke[2].Razlog.find("visinu h"), std::string::npos) << I.Stavke[2].Razlog;
    EXPECT_TRUE(I.Stavke[3].Proracunata);
    EXPECT_NE(I.Stavke[3].Razlog.find("Ni dvije mreže nisu dovoljne"), std::string::npos) << I.Stavke[3].Razlog;
}

TEST_F(IzvjestajProjektaTest, EachPositionStartsANewPageUnderItsTitleWithItsOwnReportsChapters)
{
    const std::string doc = IzvjestajProjekta(projekt, Naziv, alati).Dokument;
    const std::string prijelom = "\\sect\\sectd\\sbkpage\\headery567\\footery500\r\n";
    std::vector<size_t> odjeljci;
    for (size_t k = doc.find(prijelom); k != std::string::npos; k = doc.find(prijelom, k + 1))
        odjeljci.push_back(k);
    ASSERT_EQ(odjeljci.size(), 2u) << "the positions without a layout get no section";
    EXPECT_EQ(doc.find("\\sect"), odjeljci[0]);

    for (size_t k = 0; k < 2; ++k) {
        const size_t i = k == 0 ? 0 : 1;  // in list order
        SCOPED_TRACE(projekt.Pozicije[i].Naslov);
        const size_t od = odjeljci[k] + prijelom.size();
        const size_t kraj = k + 1 < odjeljci.size() ? odjeljci[k + 1] : doc.size() - 1;
        const std::string odjeljak = doc.substr(od, kraj - od);
        // The section's own page header, then its footer, then the chapters
        // exactly as the position's own report has them.
        const auto sam = Sam(i);
        const std::string vlastiti = sam->W.PripremiIzvjestaj();
        const size_t zaglavlje = vlastiti.find("{\\header");
        ASSERT_NE(zaglavlje, std::string::npos);
        EXPECT_EQ(odjeljak, vlastiti.substr(zaglavlje, vlastiti.size() - 1 - zaglavlje));
        EXPECT_NE(odjeljak.find("{\\b " + URtfDoslovno(projekt.Pozicije[i].Naslov) + "}\\tab Datum: 05.03.2026."),
                  std::string::npos);
        EXPECT_EQ(odjeljak.find("\\brdrcf2 9.  ") != std::string::npos, i == 0) << "as the position asks";
    }
    EXPECT_EQ(doc.find("Pozicija: {\\b Greda G3}"), std::string::npos);
    EXPECT_EQ(doc.back(), '}');
}

TEST_F(IzvjestajProjektaTest, ProjectWithoutAnyLayoutIsTheContentsPageAlone)
{
    TProjekt P;
    P.Pozicije = {projekt.Pozicije[2], projekt.Pozicije[3]};
    const TIzvjestajProjekta I = IzvjestajProjekta(P, Naziv, alati);
    EXPECT_EQ(I.Dokument.find("\\sect"), std::string::npos);
    EXPECT_NE(I.Dokument.find("Greda G3"), std::string::npos);
    EXPECT_EQ(I.Dokument.find("DIMENZIONIRANJE"), std::string::npos);

    const TIzvjestajProjekta prazan = IzvjestajProjekta(TProjekt{}, Naziv, alati);
    EXPECT_TRUE(prazan.Stavke.empty());
    EXPECT_NE(prazan.Dokument.find("Pozicija: 0"), std::string::npos);
}

TEST_F(IzvjestajProjektaTest, Golden)
{
    TProjekt P;
    P.Pozicije = {projekt.Pozicije[0], projekt.Pozicije[1], projekt.Pozicije[2]};
    kvgolden::UsporediSGoldenom("report_project", IzvjestajProjekta(P, "zgrada.kvadrelon", alati).Dokument);
}

#if KV_PDF

using namespace pdfalati;

// Page by page: the contents page under the project's header, then each
// position from a new page on, every page of it under its own title.
void ProvjeriStranice(const std::vector<std::string>& stranice, const std::string& Kako)
{
    SCOPED_TRACE(Kako);
    ASSERT_GE(stranice.size(), 3u);
    EXPECT_NE(stranice[0].find("IZVJEŠTAJ PROJEKTA"), std::string::npos);
    EXPECT_NE(stranice[0].find("Izvještaj projekta"), std::string::npos);
    EXPECT_EQ(stranice[0].find("DIMENZIONIRANJE"), std::string::npos);
    std::string tekuca;
    int pocetaka = 0;
    for (size_t s = 1; s < stranice.size(); ++s) {
        const std::string& t = stranice[s];
        for (const char* naslov : {"Greda G1", "Ploča P2"})
            if (t.find(std::string("Pozicija: ") + naslov) != std::string::npos) {
                EXPECT_LT(t.find("DIMENZIONIRANJE AB"), t.find("1. MATERIJALI") == std::string::npos
                                                                ? t.find("1.  MATERIJALI")
                                                                : t.find("1. MATERIJALI"))
                    << "page " << s + 1;
                tekuca = naslov;
                ++pocetaka;
            }
        ASSERT_FALSE(tekuca.empty()) << "page " << s + 1 << " belongs to no position:\n" << t;
        // The header is the page's first line.
        const std::string prva = t.substr(0, t.find('\n'));
        EXPECT_NE(prva.find(tekuca), std::string::npos) << "page " << s + 1 << ": " << prva;
        const size_t naslovTijela = t.find("DIMENZIONIRANJE AB");
        if (naslovTijela != std::string::npos) {
            EXPECT_EQ(t.find_first_not_of(" \n", t.find('\n')), naslovTijela) << "a position starts its page";
        }
    }
    EXPECT_EQ(pocetaka, 2);
}

TEST_F(IzvjestajProjektaTest, PdfPagesCarryTheirPositionsTitle)
{
    KV_TREBA_POPPLER();
    const fs::path m = Mapa("projekt-pdf");
    Pisi(m / "projekt.pdf", IzvjestajProjekta(projekt, Naziv, alati, true).Dokument);
    ProvjeriStranice(StraniceTeksta(m / "projekt.pdf"), "PDF");
}

TEST_F(IzvjestajProjektaTest, LibreOfficeBreaksPagesAndShowsEachSectionsHeader)
{
    KV_TREBA_PROGRAM("soffice");
    KV_TREBA_POPPLER();
    const fs::path m = Mapa("projekt-lo");
    Pisi(m / "projekt.rtf", IzvjestajProjekta(projekt, Naziv, alati).Dokument);
    const kvtest::TPrivremenaMapa profil("lo-profil");
    const std::string naredba = "cd " + Navodnici(m) + " && timeout 180 soffice -env:UserInstallation=file://" +
                                profil.Put().string() +
                                " --headless --norestore --convert-to pdf --outdir . projekt.rtf 2>&1";
    const std::string ispis = Izvrsi(naredba);
    ASSERT_TRUE(fs::exists(m / "projekt.pdf")) << naredba << "\n" << ispis;
    ProvjeriStranice(StraniceTeksta(m / "projekt.pdf"), "LibreOffice");
}

#endif

}  // namespace
