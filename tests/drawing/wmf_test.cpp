#include "drawing/wmf.h"
#include "wmf_citac.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rijeci = std::vector<std::uint16_t>;

// Words of the metafile after the constructor's four records.
Rijeci Tijelo(const std::string& bajtovi)
{
    const Rijeci w = wmfcitac::Rijeci(bajtovi);
    return Rijeci(w.begin() + 9 + 18, w.end() - 3);
}

void OcekujIspravan(const std::string& b)
{
    const auto m = wmfcitac::Citaj(b);
    EXPECT_EQ(m.Greska, "") << wmfcitac::Ispis(b);
}

TEST(WmfWriter, EmptyMetafileIsThirtyWords)
{
    TWmfCrtac c(1650, 700);
    const std::string b = c.DajWmf();
    ASSERT_EQ(b.size(), 60u);
    EXPECT_EQ(wmfcitac::Rijeci(b),
              (Rijeci{1, 9, 0x0300, 30, 0, 0, 5, 0, 0,      //
                      4, 0, 0x0103, 8,                      //
                      5, 0, 0x020B, 0, 0,                   //
                      5, 0, 0x020C, 700, 1650,              //
                      4, 0, 0x0102, 1,                      //
                      3, 0, 0}));
    EXPECT_EQ(b.substr(0, 8), std::string("\x01\x00\x09\x00\x00\x03\x1E\x00", 8));
    OcekujIspravan(b);
}

TEST(WmfWriter, DajWmfFinishesOnce)
{
    TWmfCrtac c(1650, 700);
    c.Linija(1, 2, 3, 4);
    const std::string prvi = c.DajWmf();
    EXPECT_EQ(c.DajWmf(), prvi);
    OcekujIspravan(prvi);
}

TEST(WmfWriter, PensTakeTheLowestFreeSlotAndDeleteThePrevious)
{
    TWmfCrtac c(1650, 700);
    c.Olovka(BojaRgb(0x1F2A36), 5, false);
    c.Olovka(BojaRgb(0x1F2A36), 5, false);
    c.Olovka(BojaRgb(0x1F2A36), 5, false);
    const std::string b = c.DajWmf();
    EXPECT_EQ(Tijelo(b), (Rijeci{8, 0, 0x02FA, 0, 5, 0, 0x2A1F, 0x0036,  // first pen
                                 4, 0, 0x012D, 0,                        // select 0, no delete
                                 8, 0, 0x02FA, 0, 5, 0, 0x2A1F, 0x0036,  //
                                 4, 0, 0x012D, 1, 4, 0, 0x01F0, 0,       // select 1, delete 0
                                 8, 0, 0x02FA, 0, 5, 0, 0x2A1F, 0x0036,  //
                                 4, 0, 0x012D, 0, 4, 0, 0x01F0, 1}));    // slot 0 again
    const auto w = wmfcitac::Rijeci(b);
    EXPECT_EQ(w[5], 2);  // object table of two
    EXPECT_EQ(w[6], 8);  // largest record: the pen
    OcekujIspravan(b);
}

TEST(WmfWriter, PenBrushAndFontKindsKeepTheirOwnObjects)
{
    TWmfCrtac c(1650, 700);
    c.Olovka(0, 2, false);                       // slot 0
    c.Ispuna(BojaRgb(0xEEF1F4));                 // slot 1
    c.Natpis(0, 0, "a", 20, 0, 0, false, false);  // slot 2
    c.BezOlovke();                               // slot 3, frees 0
    c.BezIspune();                               // slot 0, frees 1
    c.Natpis(0, 0, "b", 20, 0, 0, false, false);  // slot 1, frees 2
    const std::string b = c.DajWmf();
    std::vector<int> odabrani, obrisani;
    for (const auto& z : wmfcitac::Citaj(b).Zapisi) {
        if (z.Funkcija == Wmf::SelectObject)
            odabrani.push_back(z.Parametri[0]);
        if (z.Funkcija == Wmf::DeleteObject)
            obrisani.push_back(z.Parametri[0]);
    }
    EXPECT_EQ(odabrani, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(obrisani, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(wmfcitac::Rijeci(b)[5], 4);
    OcekujIspravan(b);
}

TEST(WmfWriter, PenAndBrushStyles)
{
    TWmfCrtac c(1650, 700);
    c.Olovka(BojaRgb(0x8A96A3), 7, true);  // dashed: width 1 whatever is asked
    c.BezOlovke();
    c.Ispuna(BojaRgb(0xC0392B));
    c.BezIspune();
    const Rijeci t = Tijelo(c.DajWmf());
    EXPECT_EQ(t, (Rijeci{8, 0, 0x02FA, 1, 1, 0, 0x968A, 0x00A3, 4, 0, 0x012D, 0,           //
                         8, 0, 0x02FA, 5, 0, 0, 0, 0, 4, 0, 0x012D, 1, 4, 0, 0x01F0, 0,     //
                         7, 0, 0x02FC, 0, 0x39C0, 0x002B, 0, 4, 0, 0x012D, 0,              //
                         7, 0, 0x02FC, 1, 0, 0, 0, 4, 0, 0x012D, 2, 4, 0, 0x01F0, 0}));
}

TEST(WmfWriter, ShapesWriteTheirCoordinatesInRecordOrder)
{
    TWmfCrtac c(1650, 700);
    c.Linija(10, 20, -30, 40);
    const TTocka t[] = {Tocka(1, 2), Tocka(3, -4), Tocka(5, 6)};
    c.Poligon(t);
    c.Elipsa(11, 12, 13, 14);
    c.Pravokutnik(21, 22, 23, 24);
    const std::string b = c.DajWmf();
    EXPECT_EQ(Tijelo(b), (Rijeci{5, 0, 0x0214, 20, 10,                  // MOVETO y, x
                                 5, 0, 0x0213, 40, 0xFFE2,               // LINETO y, x = -30
                                 10, 0, 0x0324, 3, 1, 2, 3, 0xFFFC, 5, 6,  // POLYGON N, x, y, ...
                                 7, 0, 0x0418, 14, 13, 12, 11,           // ELLIPSE bottom, right, top, left
                                 7, 0, 0x041B, 24, 23, 22, 21}));
    EXPECT_EQ(wmfcitac::Rijeci(b)[6], 10);
    OcekujIspravan(b);
}

TEST(WmfWriter, TextFcAsTheFirstText)
{
    TWmfCrtac c(1650, 700);
    c.Natpis(100, 200, "Fc", 26, BojaRgb(0xC0392B), PoravnanjeLijevo, false, false);
    Rijeci ocekivano = {28, 0, 0x02FB, 0xFFE6, 0, 0, 0, 0x0190, 0, 0, 0, 0x2202, 0x7241, 0x6169, 0x006C};
    ocekivano.insert(ocekivano.end(), 13, 0);
    for (std::uint16_t w : {4, 0, 0x012D, 0,                 //
                            5, 0, 0x0209, 0x39C0, 0x002B,    //
                            4, 0, 0x012E, 0,                 //
                            7, 0, 0x0521, 2, 0x6346, 185, 100})
        ocekivano.push_back(w);
    const std::string b = c.DajWmf();
    EXPECT_EQ(Tijelo(b), ocekivano);
    EXPECT_EQ(wmfcitac::Rijeci(b)[6], 28);
    OcekujIspravan(b);
}

TEST(WmfWriter, OddLengthTextPadsItsLastWord)
{
    TWmfCrtac c(1650, 700);
    c.Natpis(1238, 560, "Fs1", 26, BojaRgb(0x2C6FBB), PoravnanjeLijevo, false, false);
    const auto m = wmfcitac::Citaj(c.DajWmf());
    ASSERT_EQ(m.Greska, "");
    const auto& t = m.Zapisi.at(m.Zapisi.size() - 2);
    ASSERT_EQ(t.Funkcija, Wmf::TextOut);
    EXPECT_EQ(t.Velicina, 8u);
    EXPECT_EQ(t.Parametri, (Rijeci{3, 0x7346, 0x0031, 545, 1238}));  // 560 - 15
}

TEST(WmfWriter, GreekBoldAndAlignedTexts)
{
    TWmfCrtac c(1650, 700);
    c.Natpis(10, 100, "\xE5", 24, 0, PoravnanjeSredina, true, true);
    c.Natpis(10, 100, "ab", 22, 0, PoravnanjeDesno, false, false);
    c.Natpis(10, 100, "ab", 22, 0, 9, false, false);  // any other value aligns left
    const auto m = wmfcitac::Citaj(c.DajWmf());
    ASSERT_EQ(m.Greska, "");
    std::vector<Rijeci> fontovi;
    std::vector<int> poravnanja;
    std::vector<int> visine;
    for (const auto& z : m.Zapisi) {
        if (z.Funkcija == Wmf::CreateFontIndirect)
            fontovi.push_back(z.Parametri);
        if (z.Funkcija == Wmf::SetTextAlign)
            poravnanja.push_back(z.Parametri[0]);
        if (z.Funkcija == Wmf::TextOut)
            visine.push_back(static_cast<std::int16_t>(z.Parametri[z.Parametri.size() - 2]));
    }
    ASSERT_EQ(fontovi.size(), 3u);
    EXPECT_EQ(fontovi[0][0], 0xFFE8);      // height -24
    EXPECT_EQ(fontovi[0][4], 700);         // bold
    EXPECT_EQ(fontovi[0][6], 161 << 8);    // Greek character set
    EXPECT_EQ(fontovi[1][4], 400);
    EXPECT_EQ(fontovi[1][6], 0);
    EXPECT_EQ(poravnanja, (std::vector<int>{6, 2, 0}));
    // 0.58 x 24 = 13.92 -> 14; 0.58 x 22 = 12.76 -> 13
    EXPECT_EQ(visine, (std::vector<int>{86, 87, 87}));
}

TEST(WmfWriter, EmptyTextWritesNothing)
{
    TWmfCrtac prazan(1650, 700);
    TWmfCrtac c(1650, 700);
    c.Natpis(100, 200, "", 26, 0, 0, false, false);
    EXPECT_EQ(c.DajWmf(), prazan.DajWmf());
}

TEST(WmfWriter, GrowsPastItsFirstBufferAndStaysWellFormed)
{
    TWmfCrtac c(1650, 700);
    for (int i = 0; i < 1000; ++i) {
        c.Olovka(static_cast<TBoja>(i), 1 + i % 5, i % 3 == 0);
        c.Linija(i, 0, i, 700);
    }
    const std::string b = c.DajWmf();
    // 18 + 1000 x (8 + 4 + 10) + 999 deletes x 4 + header 9 + end 3
    EXPECT_EQ(b.size(), 2u * (9 + 18 + 1000 * 22 + 999 * 4 + 3));
    OcekujIspravan(b);
}

}  // namespace
