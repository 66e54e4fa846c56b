#include <gtest/gtest.h>

#include "app/input.h"
#include "design/number_format.h"

namespace {

struct BrojRow {
    const char* tekst;
    double vrijednost;
};

TEST(CitajBroj, AcceptsCommaOrPointWhateverTheSeparator)
{
    const BrojRow rows[] = {
        {"0,8", 0.8}, {"0.8", 0.8},     {"  30  ", 30}, {"\t-12.5\r\n", -12.5}, {"+7", 7},  {"1e3", 1000},
        {"2,5E-1", 0.25}, {"-0", 0},    {".5", 0.5},    {"5.", 5},             {"007", 7}, {"1E+2", 100},
    };
    for (char znak : {'.', ','}) {
        PostaviDecimalniZnak(znak);
        for (const auto& r : rows) {
            EXPECT_DOUBLE_EQ(CitajBroj(r.tekst, "x"), r.vrijednost) << r.tekst;
            double v = -1;
            EXPECT_TRUE(PokusajBroj(r.tekst, v));
            EXPECT_DOUBLE_EQ(v, r.vrijednost);
        }
    }
    PostaviDecimalniZnak('.');
}

TEST(CitajBroj, RejectsWithTheFieldsOwnText)
{
    const char* losi[] = {"",     "   ",  "1.000,5", "1,2,3", "inf", "nan",  "0x10", "12a", "1e",
                          "e5",   "--1",  "+",       ".",     "1 000", "1e999", "-1e400", "½", "３"};
    for (const char* t : losi) {
        try {
            CitajBroj(t, "sirinu b");
            ADD_FAILURE() << "accepted " << t;
        } catch (const TGreskaUnosa& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Neispravan unos za sirinu b: \"") + t + "\"");
        }
        double v = 42;
        EXPECT_FALSE(PokusajBroj(t, v)) << t;
        EXPECT_EQ(v, 42);
    }
}

TEST(CitajKlasu, FirstRunOfDigits)
{
    EXPECT_EQ(CitajKlasu("C30/37", "klasu betona"), 30);
    EXPECT_EQ(CitajKlasu("C90/105", "klasu betona"), 90);
    EXPECT_EQ(CitajKlasu("B500B", "klasu celika"), 500);
    try {
        CitajKlasu("Cxx", "klasu betona");
        ADD_FAILURE();
    } catch (const TGreskaUnosa& e) {
        EXPECT_STREQ(e.what(), "Ne mogu procitati klasu betona iz \"Cxx\"");
    }
    EXPECT_THROW(CitajKlasu("", "klasu celika"), TGreskaUnosa);
    EXPECT_THROW(CitajKlasu("C99999999999999999999", "klasu betona"), TGreskaUnosa);
}

}  // namespace
