// Inputs at the ends of the range of doubles, found by fuzzing the whole
// run: the design must keep its numbers finite.
#include <gtest/gtest.h>

#include <cmath>

#include "design/bending.h"
#include "design/shear.h"

namespace {

// A beam in tension so strong that VRd,c is 0, with a subnormal VEd: the
// strut equation's a = W/VEd overflowed, a·cot α became NaN for vertical
// stirrups, and cot θ, VRd,max and Asw/s were printed as "NaN".
TEST(RubnaPodrucja, VanishingShearOverZeroResistanceKeepsTheStrutFinite)
{
    TRezultat R;
    ProracunSavijanja(R, 500, 35, 0.002, 150, 5, 150, 2, 1.0, HrnEn1992Na());
    for (double alfa : {90.0, 60.0, 45.0}) {
        TPosmik P;
        ProracunPosmika(R, true, P, 5e-324, 2.51, alfa, 50, HrnEn1992Na());
        SCOPED_TRACE(alfa);
        EXPECT_EQ(P.VRdc, 0);
        EXPECT_TRUE(P.Potrebna);
        EXPECT_EQ(P.cotTheta, 2.5);
        EXPECT_TRUE(std::isfinite(P.VRdMax));
        EXPECT_TRUE(std::isfinite(P.AswS));
        EXPECT_GE(P.AswSProv + 1e-6, P.AswSPotr);
    }
}

}  // namespace
