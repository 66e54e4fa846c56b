// Detailing and area checks of the chosen reinforcement layout.
#include "report/checks.h"

#include <algorithm>
#include <string>

#include "design/capacity.h"
#include "design/markup.h"
#include "design/materials.h"
#include "design/number_format.h"
#include "reinforcement/options.h"

namespace {

constexpr double Tol = 1e-6;

// "a is at least b", with the tolerance in favour of the layout.
bool Barem(double a, double b) { return a + Tol >= b; }

}  // namespace

void KontroleArmature(TIzvUlaz& U)
{
    const TRezultat& R = U.Rezultat;
    const bool greda = U.Element == VrstaGreda;
    const double As1Prov = U.ImaOdabranu ? U.Odabrana.As : 0;
    const double As2Prov = U.ImaTlacnu ? U.Tlacna.As : 0;
    const double AsUk = As1Prov + As2Prov;
    const std::string J = greda ? " cm{2}" : " cm{2}/m";

    // 1. Spacing limits.
    U.sMaxGlavne = RazmakMaxGlavnePloce(R.h);
    U.sMaxRazdjelne = RazmakMaxRazdjelnePloce(R.h);

    // 2. Arrangement of the main reinforcement.
    U.RazmakOk = U.ImaOdabranu;
    U.KontrolaRazmaka.clear();
    if (U.ImaOdabranu) {
        const TArmOpcija& O = U.Odabrana;
        if (greda) {
            // The fit was decided when the layout was generated; two rows are a note, not a failure.
            U.KontrolaRazmaka = O.Zadovoljava
                                    ? "Armatura stane u jedan red (svijetli razmak {ge} max({fi}; d_g_ + 5 mm; 20 mm))."
                                    : "Armatura NE stane u jedan red {->} predvidjeti dva reda i provjeriti d_1_.";
            U.RazmakOk = true;
        } else {
            std::string t = "Razmak glavne armature s = " + BrojKratko(O.s) + " cm";
            U.RazmakOk = O.Zadovoljava;
            if (O.ImaDodatak) {
                t += O.DodatakMreza ? " i " : ", dodatne {sh}ipke s = ";
                t += BrojKratko(O.sDod) + " cm";
                U.RazmakOk = U.RazmakOk && Barem(U.sMaxGlavne, O.sDod);
            }
            // The relation printed is the one that holds: a report never states a false inequality.
            t += U.RazmakOk ? "  {le}  " : "  >  ";
            t += "s_max_ = min(3h; 40 cm) = " + BrojKratko(U.sMaxGlavne) + " cm";
            t += U.RazmakOk ? "   {->}  zadovoljava" : "   {->}  NE ZADOVOLJAVA";
            U.KontrolaRazmaka = t;
        }
    }

    // 3. Distribution reinforcement: at least a fifth of the main area, spacing limited.
    U.RazdjelnaOk = true;
    U.ImaRazdjelnu = false;
    U.AsRazMin = 0.2 * As1Prov;
    U.KontrolaRazdjelne.clear();
    if (!greda) {
        U.KontrolaRazdjelne = "A_s,raz_ {ge} 0,2{.}A_s1,prov_ = " + Broj2(U.AsRazMin) + " cm{2}/m;   " +
                              "s_raz_ {le} min(3,5h; 45 cm) = " + BrojKratko(U.sMaxRazdjelne) + " cm";
        if (U.Element == VrstaPlocaSipke) {
            TArmLista L;
            OpcijeSipke(L, U.AsRazMin, U.sMaxRazdjelne);
            const int i = PreporucenaOpcija(L, VrstaPlocaSipke);
            if (i < 0) {
                U.RazdjelnaOk = false;
            } else {
                U.Razdjelna = L[static_cast<size_t>(i)];
                U.ImaRazdjelnu = true;
                U.RazdjelnaOk = U.Razdjelna.Zadovoljava;
            }
        } else if (JeMreza(U.Element) && U.ImaOdabranu) {
            // The transverse wires of the mesh serve as distribution reinforcement.
            U.RazdjelnaOk = Barem(U.Odabrana.AsRaz, U.AsRazMin) && Barem(U.sMaxRazdjelne, U.Odabrana.s);
        }
    }

    // 4. Overall verdict.
    U.SavijanjeOk = U.ImaOdabranu && Barem(As1Prov, R.As1Mer) && Barem(R.AsMax, AsUk) && R.Ispravno &&
                    U.RazmakOk && U.RazdjelnaOk && (!(R.As2 > 0) || Barem(As2Prov, R.As2));
    // A compressive force beyond the centric resistance of the section is not
    // carried whatever the bending design found (it sets a negative As1 to zero).
    const double NRd = NosivostCentricniTlak(R, AsUk);
    const bool tlakPrevelik = R.NEd < 0 && -R.NEd > NRd;
    if (tlakPrevelik)
        U.SavijanjeOk = false;
    // The resistance of the bars provided, with the laws of the design.
    ProracunNosivosti(U.Nosivost, R, As1Prov, As2Prov);
    const TNosivost& Nos = U.Nosivost;
    const bool nosivostPada = Nos.Izracunata && !Nos.Zadovoljava;
    if (nosivostPada)
        U.SavijanjeOk = false;

    // 5. Area line.
    // Each relation is printed as it holds, so a failing line never states a false inequality.
    std::string p = "A_s1,req_ = " + Broj2(R.As1Mer) + (Barem(As1Prov, R.As1Mer) ? " {le} " : " > ") +
                    "A_s1,prov_ = " + Broj2(As1Prov) + J + ";   A_s,uk_ = " + Broj2(AsUk) +
                    (Barem(R.AsMax, AsUk) ? " {le} " : " > ") + "A_s,max_ = " + Broj2(R.AsMax) + J;
    if (R.As2 > 0)
        p += ";   A_s2,prov_ = " + Broj2(As2Prov) + (Barem(As2Prov, R.As2) ? " {ge} " : " < ") + "A_s2_ = " +
             Broj2(R.As2);
    p += U.SavijanjeOk ? "   {->}  ZADOVOLJAVA" : "   {->}  NE ZADOVOLJAVA";
    U.KontrolaPovrsine = p;

    // 6.-8. Notes, plain words without index markers.
    std::string n = R.Napomena;
    if (!greda && !U.RazdjelnaOk)
        n += " Razdjelna armatura ne zadovoljava - odabrati ve{cc}u.";
    if (U.ImaOdabranu && greda && !U.Odabrana.Zadovoljava)
        n += " Vla{ch}na armatura je u dva reda - provjeriti d1.";
    if (!U.Posmik.Napomena.empty())
        n += " " + U.Posmik.Napomena;
    if (R.As2 > 0 && !U.ImaTlacnu)
        n += " Nema odgovaraju{cc}e tla{ch}ne armature.";
    if (tlakPrevelik) {
        const std::string jed = greda ? " kN" : " kN/m";
        n += " Tla{ch}na sila |NEd| = " + Broj2(-R.NEd) + jed +
             " ve{cc}a je od nosivosti presjeka na centri{ch}ni tlak NRd = " + Broj2(NRd) + jed +
             " - pove{cc}ati presjek ili klasu betona.";
    }
    if (nosivostPada && !tlakPrevelik) {
        const std::string jM = greda ? " kNm" : " kNm/m";
        const std::string jN = greda ? " kN" : " kN/m";
        if (!Nos.ImaMRd)
            n += " Uzdu{zh}na sila NEd = " + Broj2(R.NEd) + jN +
                 " izvan je podru{ch}ja nosivosti odabrane armature (NRd,min = " + Broj2(Nos.NRdMin) +
                 jN + " do NRd,max = " + Broj2(Nos.NRdMax) + jN + ") - odabrati ve{cc}u armaturu.";
        else if (R.MEd > Nos.MRd)
            n += " Nosivost odabrane armature nije dovoljna: MRd(NEd) = " + Broj2(Nos.MRd) + jM + " < MEd = " +
                 Broj2(R.MEd) + jM + " - odabrati ve{cc}u armaturu.";
        else
            n += " Odabrana armatura ne zadovoljava nosivost: MRd-(NEd) = " + Broj2(Nos.MRdNeg) + jM +
                 " > MEd = " + Broj2(R.MEd) + jM +
                 " - odabrane {sh}ipke pomi{ch}u te{zh}i{sh}te nosivosti presjeka (As2 znatno ve{cc}a od As1);"
                 " uravnote{zh}iti As1 i As2.";
    }
    U.Napomene = Obrezi(n);
}
