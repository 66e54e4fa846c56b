// Drawing operations at the ends of the int range, found by fuzzing the
// metafile writer: the arithmetic on them must not overflow (the records keep
// the low 16 bits of each value) and the metafile stays well formed.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "drawing/wmf.h"
#include "wmf_citac.h"

namespace {

TEST(WmfKrajnosti, TextAtTheEndsOfTheIntRange)
{
    TWmfCrtac c(SirinaSkice, VisinaSkice);
    c.Natpis(INT_MAX, INT_MIN, "a", INT_MIN, 0, PoravnanjeLijevo, false, false);
    c.Natpis(INT_MIN, INT_MAX, "b", INT_MAX, 0, PoravnanjeDesno, true, true);
    c.Natpis(0, INT_MIN, "c", 1000000000, 0, PoravnanjeSredina, false, false);
    const std::string w = c.DajWmf();
    const wmfcitac::Metafile m = wmfcitac::Citaj(w);
    ASSERT_TRUE(m.Greska.empty()) << m.Greska;
    int tekstova = 0;
    for (const auto& z : m.Zapisi) {
        if (z.Funkcija == Wmf::CreateFontIndirect && tekstova == 0) {
            EXPECT_EQ(z.Parametri[0], 0u);  // height -INT_MIN, low 16 bits
        }
        if (z.Funkcija == Wmf::TextOut)
            ++tekstova;
    }
    EXPECT_EQ(tekstova, 3);
}

}  // namespace
