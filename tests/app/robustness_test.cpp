// Inputs found by fuzzing the whole run: readable numbers of an order of
// magnitude that the arithmetic cannot carry must stop the run with a
// message, never show or print "NaN" or "INF".
#include <gtest/gtest.h>

#include <string>

#include "app/window.h"
#include "design/number_format.h"
#include "fake_toolkit.h"

namespace {

struct Red {
    const char* ime;
    const char *b, *h, *d1, *med, *ned, *ved;
    bool izvanPodrucja;
};

bool ImaNebroj(const std::string& s)
{
    return s.find("NaN") != std::string::npos || s.find("INF") != std::string::npos;
}

class Raspon : public testing::TestWithParam<Red> {};

TEST_P(Raspon, RunStopsBeforeNumbersStopBeingFinite)
{
    PostaviDecimalniZnak('.');
    const Red& r = GetParam();
    TLazniAlati alati;
    TProzor p(alati);
    p.edB.Tekst = r.b;
    p.edH.Tekst = r.h;
    p.edD1.Tekst = r.d1;
    p.edMEd.Tekst = r.med;
    p.edNEd.Tekst = r.ned;
    p.edVEd.Tekst = r.ved;
    p.UlazPromjena();
    p.btnProracunClick();
    if (r.izvanPodrucja) {
        EXPECT_FALSE(p.FValjano);
        EXPECT_EQ(alati.Poruke, std::vector<std::string>{TProzor::PorukaIzvanPodrucja});
        EXPECT_TRUE(p.memRez.empty());
        EXPECT_TRUE(p.cbArmatura.Stavke.empty());
        return;
    }
    ASSERT_TRUE(p.FValjano);
    for (const auto& l : p.memRez)
        EXPECT_FALSE(ImaNebroj(l)) << l;
    if (p.FIzvUlaz.ImaOdabranu) {
        EXPECT_FALSE(ImaNebroj(p.PripremiIzvjestaj()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fuzz, Raspon,
    testing::Values(
        // b·d² underflows to 0 and 0/0 made the relative moment NaN, which
        // fell through to the doubly reinforced case.
        Red{"SicusniPresjek", "1e-300", "1e-299", "1e-300", "0", "0", "0", true},
        Red{"GoleminPresjek", "1e300", "1e300", "5", "150", "0", "0", true},
        Red{"GoleminNEdVlak", "30", "50", "5", "150", "1e308", "0", true},
        Red{"GoleminNEdTlak", "30", "50", "5", "150", "-1e308", "0", true},
        Red{"GoleminVEd", "30", "50", "5", "150", "0", "1e306", true},
        // Absurd but finite: shown as the failing result it is.
        Red{"VelikMoment", "30", "50", "5", "1e12", "0", "1e6", false},
        Red{"MaliPresjek", "1e-3", "2e-3", "5e-4", "1e-9", "0", "1e-9", false}),
    [](const testing::TestParamInfo<Red>& i) { return std::string(i.param.ime); });

}  // namespace
