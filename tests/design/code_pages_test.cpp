// The code pages of the outputs, both directions.
#include <gtest/gtest.h>

#include <utility>

#include "design/code_pages.h"

namespace {

using enum TKodnaStranica;

struct ZnakRow {
    TKodnaStranica stranica;
    unsigned char bajt;
    char32_t znak;
};

// Bytes looked up in the code pages' published charts.
TEST(KodnaStranica, KnownBytes)
{
    const ZnakRow redovi[] = {
        {Cp1250, 0xE8, U'č'}, {Cp1250, 0xC8, U'Č'}, {Cp1250, 0x8A, U'Š'}, {Cp1250, 0x9E, U'ž'},
        {Cp1250, 0xF0, U'đ'}, {Cp1250, 0xD0, U'Đ'}, {Cp1250, 0xE6, U'ć'}, {Cp1250, 0xB7, U'·'},
        {Cp1252, 0xD8, U'Ø'}, {Cp1252, 0x89, U'‰'}, {Cp1252, 0xB2, U'²'}, {Cp1252, 0x9A, U'š'},
        {Cp1253, 0xE5, U'ε'}, {Cp1253, 0xEE, U'ξ'}, {Cp1253, 0xE6, U'ζ'}, {Cp1253, 0xF3, U'σ'},
        {Cp1253, 0xD8, U'Ψ'}, {Cp1253, 0x89, U'‰'},
    };
    for (const auto& r : redovi) {
        EXPECT_EQ(ZnakKodneStranice(r.stranica, r.bajt), r.znak) << int(r.bajt);
        EXPECT_EQ(BajtKodneStranice(r.stranica, r.znak), r.bajt) << int(r.bajt);
    }
    for (auto s : {Cp1250, Cp1252, Cp1253}) {
        EXPECT_EQ(ZnakKodneStranice(s, 0x80), U'€');
        EXPECT_EQ(ZnakKodneStranice(s, 'A'), U'A');
        EXPECT_EQ(BajtKodneStranice(s, U'A'), 'A');
        EXPECT_EQ(ZnakKodneStranice(s, 0x81), U'\uFFFD');  // undefined in all three
        EXPECT_EQ(BajtKodneStranice(s, U'\uFFFD'), 0);
        EXPECT_EQ(BajtKodneStranice(s, U'中'), 0);
    }
    EXPECT_EQ(BajtKodneStranice(Cp1252, U'č'), 0);
    EXPECT_EQ(BajtKodneStranice(Cp1250, U'ε'), 0);
}

// Every defined byte comes back from its character.
TEST(KodnaStranica, ReverseLookUpInvertsTheTable)
{
    // Undefined: 81 83 88 90 98 in 1250; 81 8D 8F 90 9D in 1252; 81 88 8A
    // 8C-90 98 9A 9C-9F AA D2 FF in 1253.
    const std::pair<TKodnaStranica, int> stranice[] = {{Cp1250, 123}, {Cp1252, 123}, {Cp1253, 111}};
    for (auto [s, ocekivano] : stranice) {
        int definiranih = 0;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char32_t z = ZnakKodneStranice(s, static_cast<unsigned char>(b));
            if (z == U'\uFFFD')
                continue;
            ++definiranih;
            EXPECT_EQ(BajtKodneStranice(s, z), b) << "page " << int(s) << " byte " << b;
        }
        EXPECT_EQ(definiranih, ocekivano) << "page " << int(s);
    }
}

}  // namespace
