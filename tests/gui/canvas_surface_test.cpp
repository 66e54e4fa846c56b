#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "gui/canvas_surface.h"

namespace {

constexpr TBoja Crna = BojaRgb(0x000000);
constexpr TBoja Crvena = BojaRgb(0xFF0000);
constexpr TBoja Zelena = BojaRgb(0x00FF00);

// A white image of the given size, drawn on through a TCanvasCrtac.
QImage Nacrtaj(int w, int h, const std::function<void(TCanvasCrtac&)>& Crtanje)
{
    QImage slika(w, h, QImage::Format_RGB32);
    slika.fill(Qt::white);
    QPainter p(&slika);
    TCanvasCrtac c(p, w, h);
    Crtanje(c);
    return slika;
}

bool Bijelo(const QImage& s, int x, int y) { return s.pixel(x, y) == qRgb(255, 255, 255); }

// The box of the pixels that are not white; empty when all are.
QRect Obuhvat(const QImage& s)
{
    QRect r;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (!Bijelo(s, x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST(CanvasCrtac, FillsOneDirectionAndCentresTheOther)
{
    // 825 x 700 pixels: scale 0.5, the sketch 825 x 350, 175 pixels above.
    const QImage s = Nacrtaj(825, 700, [](TCanvasCrtac& c) {
        EXPECT_DOUBLE_EQ(c.Mjerilo().Mjerilo, 0.5);
        c.BezOlovke();
        c.Ispuna(Crna);
        c.Pravokutnik(0, 0, SirinaSkice, VisinaSkice);
    });
    EXPECT_EQ(Obuhvat(s), QRect(QPoint(0, 175), QPoint(824, 525)));

    const QImage u = Nacrtaj(1650, 1400, [](TCanvasCrtac& c) {
        c.BezOlovke();
        c.Ispuna(Crna);
        c.Pravokutnik(100, 0, 200, 0);
    });
    EXPECT_EQ(Obuhvat(u), QRect(QPoint(100, 350), QPoint(200, 350)));
}

struct TOblik {
    const char* Ime;
    bool Elipsa;
    bool Olovka;
};

void PrintTo(const TOblik& o, std::ostream* os) { *os << o.Ime; }

class RubUnutra : public testing::TestWithParam<TOblik> {};

// Both edges given belong to the shape: a box from 100 to 120 covers 21
// pixels, pen included.
TEST_P(RubUnutra, RightAndBottomEdgesAreInsideTheShape)
{
    const TOblik o = GetParam();
    const QImage s = Nacrtaj(SirinaSkice, VisinaSkice, [&](TCanvasCrtac& c) {
        if (o.Olovka)
            c.Olovka(Crna, 1, false);
        else
            c.BezOlovke();
        c.Ispuna(Crvena);
        if (o.Elipsa)
            c.Elipsa(100, 200, 120, 240);
        else
            c.Pravokutnik(100, 200, 120, 240);
    });
    EXPECT_EQ(Obuhvat(s), QRect(QPoint(100, 200), QPoint(120, 240)));
    // The middle of each edge is drawn (an ellipse touches its box there).
    for (const QPoint t : {QPoint(100, 220), QPoint(120, 220), QPoint(110, 200), QPoint(110, 240)})
        EXPECT_LT(qGreen(s.pixel(t)), 128) << t.x() << "," << t.y();
    EXPECT_EQ(s.pixel(110, 220), qRgb(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Oblici, RubUnutra,
                         testing::Values(TOblik{"PravokutnikSOlovkom", false, true},
                                         TOblik{"PravokutnikBezOlovke", false, false},
                                         TOblik{"ElipsaSOlovkom", true, true},
                                         TOblik{"ElipsaBezOlovke", true, false}),
                         [](const auto& i) { return std::string(i.param.Ime); });

// Rows that a horizontal line darkens in column x.
int DebljinaLinije(const QImage& s, int x)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        n += Bijelo(s, x, y) ? 0 : 1;
    return n;
}

TEST(CanvasCrtac, PenWidthScalesAtLeastOnePixelAndDashedIsOne)
{
    struct {
        int Debljina;
        bool Crtkano;
        int Pikseli;
    } const slucajevi[] = {{10, false, 5}, {3, false, 2}, {1, false, 1}, {10, true, 1}};
    for (const auto& sl : slucajevi) {
        // Scale 0.5.
        const QImage s = Nacrtaj(825, 350, [&](TCanvasCrtac& c) {
            c.Olovka(Crna, sl.Debljina, sl.Crtkano);
            c.Linija(100, 300, 1500, 300);
        });
        EXPECT_EQ(DebljinaLinije(s, 400), sl.Pikseli) << sl.Debljina << (sl.Crtkano ? " dashed" : "");
        int praznina = 0;
        for (int x = 60; x < 740; ++x)
            praznina += DebljinaLinije(s, x) == 0 ? 1 : 0;
        EXPECT_EQ(praznina > 0, sl.Crtkano) << sl.Debljina;
    }
}

TEST(CanvasCrtac, ClearPenAndClearFill)
{
    const QImage s = Nacrtaj(SirinaSkice, VisinaSkice, [](TCanvasCrtac& c) {
        c.Olovka(Crna, 1, false);
        c.BezOlovke();
        c.Ispuna(Crvena);
        c.Pravokutnik(100, 100, 200, 200);
        c.Olovka(Crna, 1, false);
        c.BezIspune();
        c.Pravokutnik(300, 100, 400, 200);
    });
    EXPECT_EQ(s.pixel(100, 150), qRgb(255, 0, 0));  // no outline
    EXPECT_EQ(s.pixel(300, 150), qRgb(0, 0, 0));
    EXPECT_TRUE(Bijelo(s, 350, 150));  // not filled
}

TEST(CanvasCrtac, TextLeavesPenAndFillAlone)
{
    const QImage s = Nacrtaj(SirinaSkice, VisinaSkice, [](TCanvasCrtac& c) {
        c.Olovka(Crna, 1, false);
        c.Ispuna(Zelena);
        c.Natpis(500, 500, "Tekst", 40, Crvena, PoravnanjeLijevo, false, true);
        c.Pravokutnik(100, 100, 200, 200);
    });
    EXPECT_EQ(s.pixel(100, 150), qRgb(0, 0, 0));
    EXPECT_EQ(s.pixel(150, 150), qRgb(0, 255, 0));
}

TEST(CanvasCrtac, TextIsAlignedOnXAndCentredOnY)
{
    for (int poravnanje : {PoravnanjeLijevo, PoravnanjeSredina, PoravnanjeDesno}) {
        const QImage s = Nacrtaj(SirinaSkice, VisinaSkice, [&](TCanvasCrtac& c) {
            c.Natpis(800, 300, "HHHH", 40, Crna, poravnanje, false, false);
        });
        const QRect r = Obuhvat(s);
        ASSERT_FALSE(r.isEmpty());
        const int sidro = poravnanje == PoravnanjeLijevo ? r.left() : poravnanje == PoravnanjeSredina
                                                                          ? (r.left() + r.right()) / 2
                                                                          : r.right();
        EXPECT_NEAR(sidro, 800, 4) << poravnanje;
        // Capitals sit a little above the middle of the full line height.
        EXPECT_NEAR((r.top() + r.bottom()) / 2, 300, 5);
        EXPECT_NEAR(r.height(), 29, 3);  // cap height of 40 pixels of Arial
    }
    EXPECT_TRUE(Obuhvat(Nacrtaj(400, 200, [](TCanvasCrtac& c) {
                    c.Natpis(100, 100, "", 40, Crna, PoravnanjeLijevo, false, false);
                })).isEmpty());
}

TEST(CanvasCrtac, TextIsAtLeastSevenPixelsHigh)
{
    // Scale 0.1: 26 units would be 3 pixels, 70 units 7 pixels.
    const auto natpis = [](int velicina) {
        return Nacrtaj(165, 70, [=](TCanvasCrtac& c) {
            c.Natpis(100, 350, "Ab", velicina, Crna, PoravnanjeLijevo, false, false);
        });
    };
    EXPECT_FALSE(Obuhvat(natpis(26)).isEmpty());
    EXPECT_EQ(natpis(26), natpis(70));
    EXPECT_NE(natpis(26), natpis(100));
}

// The code-page bytes reach the screen as the letters they stand for.
TEST(CanvasCrtac, CodePageBytesBecomeTheirLetters)
{
    struct {
        std::string Bajtovi;
        bool Grcki;
        QString Slova;
    } const slucajevi[] = {
        {"\xE5" "c2 = 3.50 \x89", true, QStringLiteral("εc2 = 3.50 ‰")},
        {"x = \xEE\xB7" "d", true, QStringLiteral("x = ξ·d")},
        {"\xF3" "s", true, QStringLiteral("σs")},
        {"3 \xD8" "20", false, QStringLiteral("3 Ø20")},
        {"cm\xB2", false, QStringLiteral("cm²")},
    };
    for (const auto& sl : slucajevi) {
        const QImage s = Nacrtaj(SirinaSkice, VisinaSkice, [&](TCanvasCrtac& c) {
            c.Natpis(100, 300, sl.Bajtovi, 40, Crna, PoravnanjeLijevo, sl.Grcki, false);
        });
        QImage ocekivano(SirinaSkice, VisinaSkice, QImage::Format_RGB32);
        ocekivano.fill(Qt::white);
        {
            QPainter p(&ocekivano);
            p.setFont(FontSkice(40, false));
            const QFontMetrics fm = p.fontMetrics();
            p.setPen(Qt::black);
            p.drawText(100, 300 - fm.height() / 2 + fm.ascent(), sl.Slova);
        }
        EXPECT_EQ(s, ocekivano) << sl.Slova.toStdString();
    }
}

TEST(CanvasCrtac, SketchTextsGoThroughTheGlyphMapping)
{
    // {eps} makes the text Greek, so {fi} stays two letters.
    const auto tekst = [](const std::string& s, bool grcki, const std::string& sirovo) {
        const QImage a = Nacrtaj(SirinaSkice, VisinaSkice, [&](TCanvasCrtac& c) {
            CrtajTekst(c, 100, 300, s, 40, Crna, PoravnanjeLijevo, false);
        });
        const QImage b = Nacrtaj(SirinaSkice, VisinaSkice, [&](TCanvasCrtac& c) {
            c.Natpis(100, 300, sirovo, 40, Crna, PoravnanjeLijevo, grcki, false);
        });
        return a == b;
    };
    EXPECT_TRUE(tekst("{eps}s1 {fi}", true, "\xE5s1 fi"));
    EXPECT_TRUE(tekst("3 {fi}20", false, "3 \xD8" "20"));
    EXPECT_FALSE(tekst("3 {fi}20", false, "3 fi20"));
}

TEST(CanvasCrtac, ColoursAreRedInTheLowByte)
{
    EXPECT_EQ(UQColor(BojaRgb(0x2C6FBB)), QColor(0x2C, 0x6F, 0xBB));
    EXPECT_EQ(UQColor(0x00336699u), QColor(0x99, 0x66, 0x33));
}

}  // namespace
