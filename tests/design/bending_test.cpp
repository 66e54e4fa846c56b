#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/bending.h"
#include "design/materials.h"
#include "design/number_format.h"

namespace {

const std::string NapTlacenPresjek =
    "Presjek je prete{zh}no tla{ch}en (As1 < 0) - vla{ch}na armatura ra{ch}unski nije potrebna. Element "
    "provjeriti kao tla{ch}ni (dijagram interakcije, u{ch}inci 2. reda).";
const std::string NapMinimalna = "Merodavna je minimalna armatura.";
const std::string NapVelikUdio = "Udio tla{ch}ne armature je velik - preporu{ch}uje se pove{cc}ati visinu presjeka.";
const std::string NapAsMax = "Potrebna armatura je ve{cc}a od As,max = 0,04{.}Ac - pove{cc}ati presjek ili klasu betona.";
const std::string NapVlacnaZona =
    "Tla{ch}na armatura je u vla{ch}noj zoni (d2 prevelik) - pove{cc}ati presjek.";

const std::string OpisC = "Jednostruko armirani presjek - slom po armaturi ({eps}s1 = 20.0{prom}).";
const std::string OpisD = "Jednostruko armirani presjek - slom po betonu ({eps}c2 = 3.50{prom}).";
const std::string OpisE = "Dvostruko armirani presjek ({mi}Ed > {mi}lim).";
const std::string OpisA = "Vlak s malim ekscentricitetom (MEds {le} 0) - obje zone armature su vla{ch}ne.";
const std::string OpisB = "Moment je jednak nuli - ra{ch}unska armatura nije potrebna.";

TRezultat Racunaj(double fck, double b, double h, double d1, double MEd, double NEd, TLinije* memo = nullptr)
{
    TRezultat R;
    ProracunSavijanja(R, memo, 500, fck, b, h, d1, MEd, NEd, 1.0, HrnEn1992Na());
    return R;
}

struct LimitRow {
    double fck, ksiLim, miLim, zetaLim, miPrijelaz;
};

TEST(ProracunSavijanja, LimitsByConcreteClass)
{
    const LimitRow rows[] = {
        {12, 0.45, 0.2961, 0.8128, 0.1131}, {50, 0.45, 0.2961, 0.8128, 0.1131},
        {55, 0.35, 0.2247, 0.8626, 0.0952}, {60, 0.35, 0.2107, 0.8681, 0.0832},
        {70, 0.35, 0.1918, 0.8740, 0.0704}, {80, 0.35, 0.1833, 0.8759, 0.0660},
        {90, 0.35, 0.1789, 0.8765, 0.0644},
    };
    for (const auto& r : rows) {
        const TRezultat R = Racunaj(r.fck, 30, 50, 5, 150, 0);
        EXPECT_EQ(R.ksiLim, r.ksiLim) << r.fck;
        EXPECT_NEAR(R.miLim, r.miLim, 5e-5) << r.fck;
        EXPECT_NEAR(R.zetaLim, r.zetaLim, 5e-5) << r.fck;
        EXPECT_NEAR(R.miPrijelaz, r.miPrijelaz, 5e-5) << r.fck;
    }
}

struct CaseRow {
    const char* ime;
    double b, h, d1, MEd, NEd;
    const std::string* opis;
    double As1, As2;  // -1: not checked
    std::vector<std::string> napomene;
    bool ispravno;
};

class BendingCases : public testing::TestWithParam<CaseRow> {
protected:
    void SetUp() override { PostaviDecimalniZnak('.'); }
};

TEST_P(BendingCases, CaseAreasAndNotes)
{
    const CaseRow& c = GetParam();
    const TRezultat R = Racunaj(30, c.b, c.h, c.d1, c.MEd, c.NEd);
    EXPECT_EQ(R.Opis, *c.opis);
    if (c.As1 >= 0) {
        EXPECT_NEAR(R.As1, c.As1, 0.006);
        EXPECT_NEAR(R.As2, c.As2, 0.006);
    }
    std::string napomena;
    for (const auto& n : c.napomene)
        napomena += (napomena.empty() ? "" : " ") + n;
    EXPECT_EQ(R.Napomena, napomena);
    EXPECT_EQ(R.Ispravno, c.ispravno);
    EXPECT_EQ(R.As1Mer, std::max(R.As1, R.As1Min));
}

INSTANTIATE_TEST_SUITE_P(
    C30, BendingCases,
    testing::Values(
        CaseRow{"D", 30, 50, 5, 150, 0, &OpisD, 8.23, 0, {}, true},
        CaseRow{"C", 30, 50, 5, 50, 0, &OpisC, 2.63, 0, {}, true},
        CaseRow{"E", 30, 50, 5, 400, 0, &OpisE, 24.94, 2.31, {}, true},
        CaseRow{"B", 30, 50, 5, 0, 0, &OpisB, 0, 0, {NapMinimalna}, true},
        CaseRow{"A", 30, 50, 5, 20, 200, &OpisA, 3.45, 1.15, {}, true},
        CaseRow{"ECompressed", 30, 50, 5, 100, -2000, &OpisE, 0, 8.06, {NapTlacenPresjek, NapMinimalna}, true},
        CaseRow{"ELargeShare", 30, 50, 5, 900, 0, &OpisE, -1, -1, {NapVelikUdio, NapAsMax}, false},
        CaseRow{"ED2InTension", 30, 50, 20, 400, 0, &OpisE, -1, -1, {NapVlacnaZona, NapVelikUdio, NapAsMax}, false},
        CaseRow{"ESteelBelowYield", 30, 50, 10, 300, 0, &OpisE, 21.32, 1.69,
                {"Tla{ch}na armatura ne dose{zh}e granicu popu{sh}tanja ({sig}s2 = 311.1 N/mm2)."}, true},
        CaseRow{"SlabStrip", 100, 20, 3, 30, 0, &OpisC, 4.19, 0, {}, true}),
    [](const auto& info) { return std::string(info.param.ime); });

TEST(ProracunSavijanja, WorkedBeamValues)
{
    const TRezultat D = Racunaj(30, 30, 50, 5, 150, 0);
    EXPECT_NEAR(D.MRdLim, 359.76, 0.005);
    EXPECT_NEAR(D.As1Min, 2.03, 0.005);
    EXPECT_EQ(D.AsMax, 60);
    EXPECT_NEAR(D.miEd, 0.1235, 5e-5);
    EXPECT_NEAR(D.epsS1, 17.89, 0.01);
    EXPECT_NEAR(D.ksi, 0.164, 5e-4);
    EXPECT_NEAR(D.zeta, 0.932, 5e-4);
    EXPECT_NEAR(D.x, 7.36, 0.005);
    EXPECT_NEAR(D.z, 41.94, 0.005);
    EXPECT_EQ(D.epsC, D.epsCu2);

    const TRezultat C = Racunaj(30, 30, 50, 5, 50, 0);
    EXPECT_NEAR(C.epsC, 1.57, 0.005);
    EXPECT_NEAR(C.ksi, 0.073, 5e-4);
    EXPECT_EQ(C.epsS1, 20);

    // Doubly reinforced at the limit depth x = 0.45·45 = 20.25 cm: the top
    // layer at d2 = 5 cm strains (20.25 − 5) / 20.25·3.5 = 2.636 per mille,
    // beyond fyd / Es = 2.174, so it yields.
    const TRezultat E = Racunaj(30, 30, 50, 5, 400, 0);
    EXPECT_TRUE(E.Dvostruko);
    EXPECT_NEAR(E.epsS2, 2.636, 5e-4);
    EXPECT_EQ(E.sigS2, E.fyd);

    const TRezultat A = Racunaj(30, 30, 50, 5, 20, 200);
    EXPECT_TRUE(A.VlakMaliEks);
    EXPECT_NEAR(A.MEds, -20, 1e-9);
    EXPECT_EQ(A.miEd, 0);
    EXPECT_EQ(A.z, A.d);

    // d1 = d2 = 10 cm: d = 40, x = 0.45·40 = 18 cm, the top layer strains
    // (18 − 10) / 18·3.5 = 1.5556 per mille, below yield: its stress is
    // 20,000 kN/cm²·0.0015556 = 31.11 kN/cm² (311.1 N/mm²).
    const TRezultat Bl = Racunaj(30, 30, 50, 10, 300, 0);
    EXPECT_NEAR(Bl.epsS2, 1.5556, 5e-5);
    EXPECT_NEAR(Bl.sigS2, 31.111, 5e-4);

    const TRezultat H = Racunaj(60, 30, 50, 5, 150, 0);
    EXPECT_NEAR(H.miEd, 0.0617, 5e-5);
    EXPECT_NEAR(H.epsC, 2.31, 0.005);
    EXPECT_NEAR(H.As1, 7.97, 0.005);
    EXPECT_NEAR(H.As1Min, 3.06, 0.005);
}

TEST(ProracunSavijanja, FoundStrainPlaneBalancesTheForces)
{
    // Concrete force equals the steel force less NEd, and its moment about the
    // tension steel is MEds, for both searches and both signs of NEd.
    for (double fck : {30.0, 60.0, 90.0})
        for (double MEd : {20.0, 50.0, 150.0, 250.0})
            for (double NEd : {-300.0, 0.0, 100.0}) {
                const TRezultat R = Racunaj(fck, 30, 50, 5, MEd, NEd);
                if (R.Dvostruko || R.VlakMaliEks || R.As1 == 0)
                    continue;
                double alfaR = 0, ka = 0;
                BlokNaprezanja(alfaR, ka, R.epsC, R.epsC2, R.n);
                const double Fc = alfaR * R.b * R.x * R.fcd;
                EXPECT_NEAR(Fc, R.As1 * R.fyd - NEd, 2e-5 * Fc) << fck << " " << MEd << " " << NEd;
                EXPECT_NEAR(Fc * (R.d - ka * R.x) / 100, R.MEds, 2e-5 * R.MEds) << fck << " " << MEd;
            }
}

TEST(ProracunSavijanja, InvalidGeometryLeavesMemoAlone)
{
    for (auto [b, h, d1] : {std::tuple{0.0, 50.0, 5.0}, {30.0, 50.0, 50.0}, {30.0, 50.0, 60.0}, {30.0, -1.0, 5.0},
                            {30.0, 50.0, 0.0}, {std::nan(""), 50.0, 5.0}}) {
        TLinije memo{"staro"};
        const TRezultat R = Racunaj(30, b, h, d1, 150, 0, &memo);
        EXPECT_FALSE(R.Ispravno);
        EXPECT_EQ(R.Opis, "Neispravna geometrija presjeka.");
        EXPECT_EQ(memo, TLinije{"staro"});
        EXPECT_EQ(R.As1, 0);
    }
}

TEST(ProracunSavijanja, AlfaCcNotPositiveIsOne)
{
    TRezultat R;
    ProracunSavijanja(R, nullptr, 500, 30, 30, 50, 5, 150, 0, -0.5, HrnEn1992Na());
    EXPECT_EQ(R.alfaCC, 1.0);
    EXPECT_DOUBLE_EQ(R.fcd, 2.0);
    EXPECT_NEAR(R.fyd * 10, 434.78, 0.005);
    EXPECT_NEAR(R.epsYd, 2.174, 5e-4);
}

TEST(ProracunSavijanja, MemoLinesWithEitherSeparator)
{
    const std::vector<std::string> ocekivano = {
        "MATERIJAL",
        "  Beton C30:  fcd = 20.00 N/mm2   (alfa_cc = 1.00)   fctm = 2.90 N/mm2",
        "  Celik B500:  fyd = 434.78 N/mm2",
        "PRESJEK",
        "  b = 30.0 cm   h = 50.0 cm   d1 = 10.0 cm   d = 40.0 cm",
        "PRORACUN",
        "  MEd = 300.00 kNm   NEd = 0.00 kN (+vlak/-tlak)   MEds = 300.00 kNm",
        "  mi_Ed = 0.3125    mi_lim = 0.2961",
        "  Dvostruko armirani presjek (miEd > milim).",
        "  eps_s1 = 4.28 promil   eps_c2 = 3.50 promil",
        "  ksi = 0.450   zeta = 0.813   x = 18.00 cm   z = 32.51 cm",
        "ARMATURA",
        "  As1 = 21.32 cm2    As2 = 1.69 cm2",
        "  As1,min = 1.81 cm2    As,max = 60.00 cm2",
        "  Merodavno As1 = 21.32 cm2",
        "NAPOMENA: Tlacna armatura ne doseze granicu popustanja (sigs2 = 311.1 N/mm2).",
    };
    for (char znak : {'.', ','}) {
        PostaviDecimalniZnak(znak);
        TLinije memo{"staro"};
        Racunaj(30, 30, 50, 10, 300, 0, &memo);
        ASSERT_EQ(memo.size(), ocekivano.size());
        for (size_t i = 0; i < memo.size(); ++i) {
            std::string o = ocekivano[i];
            if (znak == ',')
                for (char& c : o)
                    if (c == '.' && (&c - o.data()) > 0 && isdigit(static_cast<unsigned char>(o[&c - o.data() - 1])))
                        c = ',';
            EXPECT_EQ(memo[i], o) << "line " << i + 1;
        }
    }
    PostaviDecimalniZnak(',');
    const TRezultat D = Racunaj(30, 30, 50, 5, 150, 0);
    EXPECT_EQ(D.Opis, "Jednostruko armirani presjek - slom po betonu ({eps}c2 = 3,50{prom}).");
    const TRezultat C = Racunaj(30, 30, 50, 5, 50, 0);
    EXPECT_EQ(C.Opis, "Jednostruko armirani presjek - slom po armaturi ({eps}s1 = 20,0{prom}).");
    PostaviDecimalniZnak('.');
}

// Whatever the numbers, the design ends (ctest's time limit catches a hang)
// and a valid result holds only finite areas and strains.
TEST(ProracunSavijanja, HostileInputsFailOrGiveFiniteResults)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto provjeri = [](const TRezultat& R, const char* slucaj, double v) {
        if (!R.Ispravno)
            return;
        for (double x : {R.As1, R.As2, R.As1Mer, R.As1Min, R.AsMax, R.epsC, R.epsS1, R.x, R.z, R.miEd})
            EXPECT_TRUE(std::isfinite(x)) << slucaj << " = " << v << " gives a valid result with " << x;
    };
    for (double v : {nan, inf, -inf, 1e300, -1e300, 1e-300}) {
        TLinije memo;
        TRezultat R;
        ProracunSavijanja(R, &memo, 500, 30, 30, 50, 5, v, 0, 1.0, HrnEn1992Na());
        provjeri(R, "MEd", v);
        ProracunSavijanja(R, &memo, 500, 30, 30, 50, 5, 150, v, 1.0, HrnEn1992Na());
        provjeri(R, "NEd", v);
        ProracunSavijanja(R, &memo, 500, 30, v, 50, 5, 150, 0, 1.0, HrnEn1992Na());
        provjeri(R, "b", v);
        ProracunSavijanja(R, &memo, 500, 30, 30, v, 5, 150, 0, 1.0, HrnEn1992Na());
        provjeri(R, "h", v);
        ProracunSavijanja(R, &memo, 500, 30, 30, 50, 5, 150, 0, v, HrnEn1992Na());
        provjeri(R, "alfa_cc", v);
    }
    // No width, no depth or no number for the moment: never a valid design.
    TRezultat R;
    ProracunSavijanja(R, nullptr, 500, 30, 0, 50, 5, 150, 0, 1.0, HrnEn1992Na());
    EXPECT_FALSE(R.Ispravno);
    ProracunSavijanja(R, nullptr, 500, 30, 30, nan, 5, 150, 0, 1.0, HrnEn1992Na());
    EXPECT_FALSE(R.Ispravno);
    ProracunSavijanja(R, nullptr, 500, 30, 30, 50, 5, nan, 0, 1.0, HrnEn1992Na());
    EXPECT_FALSE(R.Ispravno);
}

}  // namespace
