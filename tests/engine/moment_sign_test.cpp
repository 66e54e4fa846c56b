// The sign of the design moment: designed by its size, kept in the result,
// and naming the face in tension; As1 and As2 become the requirements of the
// tension and the compression face.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/combinations.h"
#include "engine/run.h"
#include "text/memo_text.h"

namespace {

TUlazProracuna Ulaz(double MEd)
{
    TUlazProracuna u;
    u.b = 30;
    u.h = 50;
    u.d1 = 5;
    u.MEd = MEd;
    u.VEd = 80;
    return u;
}

TKombinacija K(double MEd, double NEd)
{
    TKombinacija k;
    k.MEd = MEd;
    k.NEd = NEd;
    k.VEd = 80;
    return k;
}

TEST(PredznakMomenta, KeptInTheResultAndNamesTheFaceInTension)
{
    // 380 kNm on 30/50 of C25/30 needs compression steel too.
    for (double MEd : {380.0, -380.0}) {
        SCOPED_TRACE(MEd);
        const TLiceVlaka vlak = MEd < 0 ? TLiceVlaka::Gornje : TLiceVlaka::Donje;
        const TLiceVlaka tlak = MEd < 0 ? TLiceVlaka::Donje : TLiceVlaka::Gornje;
        const TIshodProracuna I = Proracun(Ulaz(MEd));
        ASSERT_TRUE(I.Valjano());
        EXPECT_EQ(I.Rezultat.MEd, 380);  // designed and printed by its size
        EXPECT_EQ(I.Rezultat.MEdPredznak, MEd);
        EXPECT_EQ(I.Rezultat.LiceVlaka(), vlak);
        EXPECT_EQ(I.Paket.Rezultat.MEdPredznak, MEd);

        // One and two combinations of the same sign.
        for (const std::vector<TKombinacija>& kombinacije :
             {std::vector<TKombinacija>{K(MEd, 0)}, std::vector<TKombinacija>{K(MEd, 0), K(MEd / 2, -200)}}) {
            const TIshodKombinacija IK = ProracunKombinacija(Ulaz(0), kombinacije);
            ASSERT_TRUE(IK.Valjano()) << IK.Greska;
            for (size_t i = 0; i < IK.Kombinacije.size(); ++i) {
                const TRezultatKombinacije& k = IK.Kombinacije[i];
                EXPECT_EQ(k.Rezultat.MEd, std::fabs(kombinacije[i].MEd));
                EXPECT_EQ(k.Rezultat.MEdPredznak, kombinacije[i].MEd);
                EXPECT_EQ(k.LiceVlaka(), vlak);
                EXPECT_EQ(k.PotrebnaPovrsina(vlak), k.Rezultat.As1Mer);
                EXPECT_EQ(k.PotrebnaPovrsina(tlak), k.Rezultat.As2);
            }
            const TRezultatKombinacije& k = IK.Kombinacije[0];
            ASSERT_GT(k.Rezultat.As2, 0);
            EXPECT_EQ(k.PotrebnaDonja(), MEd < 0 ? k.Rezultat.As2 : k.Rezultat.As1Mer);
            EXPECT_EQ(k.PotrebnaGornja(), MEd < 0 ? k.Rezultat.As1Mer : k.Rezultat.As2);
        }
    }
    // A negative moment is still designed as its size: same areas and memo.
    const TIshodProracuna p = Proracun(Ulaz(380)), n = Proracun(Ulaz(-380));
    EXPECT_EQ(p.Rezultat.As1, n.Rezultat.As1);
    EXPECT_EQ(p.Rezultat.As2, n.Rezultat.As2);
    EXPECT_EQ(MemoIshoda(p, ','), MemoIshoda(n, ','));
    // No moment: the bottom, as for a positive one.
    EXPECT_EQ(Proracun(Ulaz(0)).Rezultat.LiceVlaka(), TLiceVlaka::Donje);
}

}  // namespace
