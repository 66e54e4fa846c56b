#include "support/recording_surface.h"
#include "drawing/screen_scale.h"
#include "drawing/surface.h"

#include <gtest/gtest.h>

namespace {

struct SkicaTekstSlucaj {
    const char* ulaz;
    bool grcki;
    const char* izlaz;  // code-page bytes
};

class SkicaTekst : public ::testing::TestWithParam<SkicaTekstSlucaj> {};

TEST_P(SkicaTekst, MapsGlyphsAndPicksCodePage)
{
    const auto& c = GetParam();
    bool grcki = !c.grcki;
    std::string izlaz = "stale";
    USkicaTekst(c.ulaz, grcki, izlaz);
    EXPECT_EQ(grcki, c.grcki) << c.ulaz;
    EXPECT_EQ(izlaz, c.izlaz) << c.ulaz;
}

INSTANTIATE_TEST_SUITE_P(
    GlyphTable, SkicaTekst,
    ::testing::Values(
        SkicaTekstSlucaj{"{eps}c2 = 3.50 {prom}", true, "\xE5" "c2 = 3.50 \x89"},
        SkicaTekstSlucaj{"{ksi}{zeta}{sig}", true, "\xEE\xE6\xF3"},
        SkicaTekstSlucaj{"x = {ksi}{.}d = 12.3 cm", true, "x = \xEE\xB7" "d = 12.3 cm"},
        // The diameter sign: Western byte D8, but two letters in a Greek string
        // (D8 would be Psi there).
        SkicaTekstSlucaj{"4 {fi}16", false, "4 \xD8" "16"},
        SkicaTekstSlucaj{"{eps} {fi}16", true, "\xE5 fi16"},
        SkicaTekstSlucaj{"A{2} {.} {prom}", false, "A\xB2 \xB7 \x89"},
        // Markup outside the table reaches the surface as typed.
        SkicaTekstSlucaj{"{ch}_c2_ ^2^ *b* {alfa}", false, "{ch}_c2_ ^2^ *b* {alfa}"},
        SkicaTekstSlucaj{"{EPS} {fi {eps", false, "{EPS} {fi {eps"},
        SkicaTekstSlucaj{"{{fi}}", false, "{\xD8}"},
        SkicaTekstSlucaj{"", false, ""},
        // Characters typed directly are written in the chosen code page.
        SkicaTekstSlucaj{"šž Ø č", false, "\x9A\x9E \xD8 ?"},
        SkicaTekstSlucaj{"{sig} σ š", true, "\xF3 \xF3 ?"}));

TEST(SkicaTekstDecoding, CodePageBytesDecodeToTheirGlyphs)
{
    EXPECT_EQ(KodnaStranicaUUtf8("\xE5\xEE\xE6\xF3\x89\xB7\xB2", true), "εξζσ‰·²");
    EXPECT_EQ(KodnaStranicaUUtf8("\xD8\x89\xB7\xB2", false), "Ø‰·²");
    EXPECT_EQ(KodnaStranicaUUtf8("\xD8", true), "Ψ");
    EXPECT_EQ(KodnaStranicaUUtf8("\x81", false), "\xEF\xBF\xBD");
    EXPECT_EQ(KodnaStranicaUUtf8("\xD2\xFF", true), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SkicaTekstDecoding, EveryDefinedByteSurvivesTheRoundTrip)
{
    for (bool grcki : {false, true}) {
        for (int b = 0x20; b <= 0xFF; ++b) {
            const std::string bajt(1, static_cast<char>(b));
            const std::string utf8 = KodnaStranicaUUtf8(bajt, grcki);
            if (utf8 == "\xEF\xBF\xBD" || b == '{')
                continue;
            // A Greek prefix makes the mapping pick code page 1253.
            const std::string ulaz = (grcki ? "{eps}" : "") + utf8;
            bool g = false;
            std::string izlaz;
            USkicaTekst(ulaz, g, izlaz);
            EXPECT_EQ(izlaz, (grcki ? "\xE5" : "") + bajt) << "byte " << b << " greek " << grcki;
        }
    }
}

TEST(CrtajTekstTest, PassesMappedBytesAndCharacterSet)
{
    TSnimacCrtac c;
    CrtajTekst(c, 10, 20, "{eps}s1 = 10.00 {prom}", 24, BojaRgb(0x2C6FBB), PoravnanjeDesno, false);
    CrtajTekst(c, 30, 40, "4{fi}16", 26, BojaRgb(0x1F2A36), PoravnanjeSredina, true);
    ASSERT_EQ(c.Pozivi.size(), 2u);
    const TPoziv& a = c.Pozivi[0];
    EXPECT_EQ(a.Vrsta, TVrstaPoziva::Natpis);
    EXPECT_EQ(a.S, "\xE5s1 = 10.00 \x89");
    EXPECT_TRUE(a.Grcki);
    EXPECT_EQ(a.TekstUtf8(), "εs1 = 10.00 ‰");
    EXPECT_EQ((std::array<int, 2>{a.K[0], a.K[1]}), (std::array<int, 2>{10, 20}));
    EXPECT_EQ(a.Velicina, 24);
    EXPECT_EQ(a.BojaTeksta, 0xBB6F2Cu);
    EXPECT_EQ(a.Poravnanje, PoravnanjeDesno);
    EXPECT_FALSE(a.Podebljano);
    const TPoziv& b = c.Pozivi[1];
    EXPECT_EQ(b.S, "4\xD8" "16");
    EXPECT_FALSE(b.Grcki);
    EXPECT_TRUE(b.Podebljano);
    EXPECT_EQ(b.Poravnanje, PoravnanjeSredina);
}

TEST(Rounding, HalvesGoToEvenAndHalvingTruncates)
{
    EXPECT_EQ(Zaokruzi(52.5), 52);
    EXPECT_EQ(Zaokruzi(53.5), 54);
    EXPECT_EQ(Zaokruzi(-2.5), -2);
    EXPECT_EQ(Zaokruzi(-3.5), -4);
    EXPECT_EQ(Zaokruzi(15.08), 15);
    EXPECT_EQ(Zaokruzi(159.0), 159);
    EXPECT_EQ(Zaokruzi(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Zaokruzi(1e300), 1000000000);
    EXPECT_EQ(Zaokruzi(-1e300), -1000000000);
    EXPECT_EQ(Pola(7), 3);
    EXPECT_EQ(Pola(-7), -3);
    EXPECT_EQ(Pola(-1), 0);
}

TEST(Colours, HexIsStoredRedInTheLowByte)
{
    EXPECT_EQ(BojaRgb(0x1F2A36), 0x00362A1Fu);
    EXPECT_EQ(BojaRgb(0xC0392B), 0x002B39C0u);
    EXPECT_EQ(BojaHex(BojaRgb(0x8A96A3)), "#8A96A3");
}

struct MjeriloSlucaj {
    int sirina, visina;
    double mjerilo;
    int pomakX, pomakY;
};

class ScreenScale : public ::testing::TestWithParam<MjeriloSlucaj> {};

TEST_P(ScreenScale, FillsOneDirectionAndCentresTheOther)
{
    const auto& c = GetParam();
    const TEkranMjerilo m = TEkranMjerilo::Za(c.sirina, c.visina);
    EXPECT_DOUBLE_EQ(m.Mjerilo, c.mjerilo);
    EXPECT_EQ(m.PomakX, c.pomakX);
    EXPECT_EQ(m.PomakY, c.pomakY);
}

INSTANTIATE_TEST_SUITE_P(
    PaintBoxes, ScreenScale,
    ::testing::Values(MjeriloSlucaj{825, 700, 0.5, 0, 175}, MjeriloSlucaj{1650, 700, 1.0, 0, 0},
                      MjeriloSlucaj{1650, 1400, 1.0, 0, 350}, MjeriloSlucaj{3300, 700, 1.0, 825, 0},
                      // The window's paint box: 652 x 288 pixels.
                      MjeriloSlucaj{652, 288, 652.0 / 1650, 0, 5},
                      // 1651 x 700: width left over is 1, halved to 0.
                      MjeriloSlucaj{1651, 700, 1.0, 0, 0}));

TEST(ScreenScaleMapping, DesignUnitsToPixels)
{
    const TEkranMjerilo m = TEkranMjerilo::Za(825, 700);  // 0.5, offset (0, 175)
    EXPECT_EQ(m.EkranX(5), 2);      // 2.5 -> 2
    EXPECT_EQ(m.EkranX(7), 4);      // 3.5 -> 4
    EXPECT_EQ(m.EkranX(-5), -2);    // -2.5 -> -2
    EXPECT_EQ(m.EkranY(0), 175);
    EXPECT_EQ(m.EkranY(700), 525);  // the sketch is 825 x 350, centred vertically
    EXPECT_EQ(m.EkranX(1650), 825);
    EXPECT_EQ(m.Ekran(Tocka(101, 3)), Tocka(50, 177));  // 50.5 -> 50, 1.5 -> 2

    // Pen widths scale but never fall below one pixel.
    EXPECT_EQ(m.SirinaOlovke(5), 2);  // 2.5 -> 2
    EXPECT_EQ(m.SirinaOlovke(1), 1);  // 0.5 -> 0 -> 1
    EXPECT_EQ(m.SirinaOlovke(0), 1);
    // Font heights are negative and at least 7 pixels.
    EXPECT_EQ(m.VisinaFonta(26), -13);
    EXPECT_EQ(m.VisinaFonta(14), -7);
    EXPECT_EQ(m.VisinaFonta(10), -7);
    EXPECT_EQ(m.VisinaFonta(15), -8);  // 7.5 -> 8

    // Text placement: w = 41, t = 15 pixels.
    EXPECT_EQ(m.TekstLijevo(100, 41, PoravnanjeLijevo), 50);
    EXPECT_EQ(m.TekstLijevo(100, 41, PoravnanjeSredina), 30);
    EXPECT_EQ(m.TekstLijevo(100, 41, PoravnanjeDesno), 9);
    EXPECT_EQ(m.TekstLijevo(100, 41, 7), 50);
    EXPECT_EQ(m.TekstGore(100, 15), 225 - 7);

    // Shapes include their right and bottom edges.
    const TEkranOkvir o = EkranOkvir(m, 10, 20, 30, 40);
    EXPECT_EQ(o.Lijevo, 5);
    EXPECT_EQ(o.Gore, 185);
    EXPECT_EQ(o.Desno, 16);
    EXPECT_EQ(o.Dolje, 196);
}

TEST(RecordingSurface, ShapesCarryThePenAndFillInForce)
{
    TSnimacCrtac c;
    c.Linija(0, 0, 1, 1);
    c.Olovka(BojaRgb(0x1F2A36), 5, false);
    c.Ispuna(BojaRgb(0xEEF1F4));
    c.Pravokutnik(1, 2, 3, 4);
    c.Olovka(BojaRgb(0x8A96A3), 9, true);
    c.BezIspune();
    c.Natpis(5, 6, "a", 26, 0, 0, false, false);
    c.BezOlovke();
    c.Elipsa(1, 2, 3, 4);
    EXPECT_EQ(c.Ispis(),
              "Linija 0 0 1 1 olovka nema ispuna nema\n"
              "Olovka #1F2A36 5\n"
              "Ispuna #EEF1F4\n"
              "Pravokutnik 1 2 3 4 olovka #1F2A36 5 ispuna #EEF1F4\n"
              "Olovka #8A96A3 9 crtkano\n"
              "BezIspune\n"
              "Natpis 5 6 \"a\" 26 #000000 lijevo\n"
              "BezOlovke\n"
              "Elipsa 1 2 3 4 olovka nema ispuna nema\n");
}

}  // namespace
