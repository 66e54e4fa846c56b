// Detailing and area checks of the chosen reinforcement layout.
#include "engine/checks.h"

#include <algorithm>
#include <string>

#include "design/capacity.h"
#include "design/markup.h"
#include "design/materials.h"
#include "design/number_format.h"
#include "reinforcement/options.h"
#include "text/design_text.h"

namespace {

constexpr double Tol = 1e-6;

// "a is at least b", with the tolerance in favour of the layout.
bool Barem(double a, double b) { return a + Tol >= b; }

// The arrangement of the main reinforcement: a beam's bars in one row or
// two (a note, not a failure); a slab's spacing against its limit.
void KontrolaRazmaka(TPaketRezultata& U, bool Greda)
{
    U.RazmakOk = U.ImaOdabranu;
    U.KontrolaRazmaka.clear();
    if (!U.ImaOdabranu)
        return;
    const TArmOpcija& O = U.Odabrana;
    if (Greda) {
        // The fit was decided when the layout was generated; two rows are a note, not a failure.
        const TPropisi& L = U.Propisi;
        U.KontrolaRazmaka = O.Zadovoljava
                                ? "Armatura stane u jedan red (svijetli razmak {ge} max({fi}; d_g_ + " +
                                      BrojPropisaKratko(L.DodatakZrnuMm) + " mm; " + BrojPropisaKratko(L.NajmanjiSvijetliMm) +
                                      " mm))."
                                : "Armatura NE stane u jedan red {->} predvidjeti dva reda i provjeriti d_1_.";
        U.RazmakOk = true;
        return;
    }
    std::string t = "Razmak glavne armature s = " + BrojKratko(O.s) + " cm";
    U.RazmakOk = O.Zadovoljava;
    if (O.ImaDodatak) {
        t += O.DodatakMreza ? " i " : ", dodatne {sh}ipke s = ";
        t += BrojKratko(O.sDod) + " cm";
        U.RazmakOk = U.RazmakOk && Barem(U.sMaxGlavne, O.sDod);
    }
    // The relation printed is the one that holds: a report never states a false inequality.
    t += U.RazmakOk ? "  {le}  " : "  >  ";
    t += "s_max_ = min(" + BrojPropisaKratko(U.Propisi.PlocaGlavneH) + "h; " + BrojPropisaKratko(U.Propisi.PlocaGlavneMax) +
         " cm) = " + BrojKratko(U.sMaxGlavne) + " cm";
    t += U.RazmakOk ? "   {->}  zadovoljava" : "   {->}  NE ZADOVOLJAVA";
    U.KontrolaRazmaka = t;
}

// A slab's distribution reinforcement: at least a fifth of the main area,
// its spacing limited; bars chosen for it, or the transverse wires of the
// mesh.
void KontrolaRazdjelne(TPaketRezultata& U, bool Greda, double As1Prov)
{
    U.RazdjelnaOk = true;
    U.ImaRazdjelnu = false;
    const TPropisi& L = U.Propisi;
    U.AsRazMin = L.RazdjelnaUdio * As1Prov;
    U.KontrolaRazdjelne.clear();
    if (Greda)
        return;
    U.KontrolaRazdjelne = "A_s,raz_ {ge} " + BrojPropisaKratko(L.RazdjelnaUdio) + "{.}A_s1,prov_ = " + Broj2(U.AsRazMin) +
                          " cm{2}/m;   " + "s_raz_ {le} min(" + BrojPropisaKratko(L.PlocaRazdjelneH) + "h; " +
                          BrojPropisaKratko(L.PlocaRazdjelneMax) + " cm) = " + BrojKratko(U.sMaxRazdjelne) + " cm";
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

// The areas provided, as the bending verdict weighs them.
struct TPovrsine {
    double As1Prov;
    double As2Prov;
    double AsUk;
};

// Why a chosen layout fails beyond its areas, for the notes.
struct TRazloziPada {
    bool TlakPrevelik = false;  // NEd beyond the centric resistance NRd
    double NRd = 0;
    bool NosivostPada = false;  // the resistance of the bars does not carry (NEd, MEd)
};

// The entry of a comparison "Vrijednost relation Granica", with the
// tolerance in favour of the layout.
TKontrola Usporedba(TKontrolaVrsta Vrsta, double Vrijednost, TRelacija Relacija, double Granica)
{
    const bool da = Relacija == TRelacija::BaremJednako ? Barem(Vrijednost, Granica) : Barem(Granica, Vrijednost);
    return {Vrsta, TSkupinaKontrole::Savijanje, Vrijednost, Granica, Relacija, da};
}

// The entry of a condition without values.
TKontrola Uvjet(TKontrolaVrsta Vrsta, bool Zadovoljava)
{
    return {Vrsta, TSkupinaKontrole::Savijanje, 0, 0, TRelacija::Nista, Zadovoljava};
}

// The checks of the bending verdict: the layout, its areas, spacing and
// distribution reinforcement, the centric resistance and the resistance of
// the bars provided (computed into U.Nosivost); and the shear design's.
TRazloziPada KontroleSavijanja(TPaketRezultata& U, const TPovrsine& A, bool DijagramMN, const TPripremljeniPresjek* Presjek)
{
    const TRezultat& R = U.Rezultat;
    std::vector<TKontrola>& K = U.Kontrole;
    K.clear();
    K.push_back(Uvjet(TKontrolaVrsta::Odabrana, U.ImaOdabranu));
    K.push_back(Usporedba(TKontrolaVrsta::As1, A.As1Prov, TRelacija::BaremJednako, R.As1Mer));
    K.push_back(Usporedba(TKontrolaVrsta::AsMax, A.AsUk, TRelacija::NajviseJednako, R.AsMax));
    K.push_back(Uvjet(TKontrolaVrsta::IspravanProracun, R.Ispravno));
    K.push_back(Uvjet(TKontrolaVrsta::RazmakGlavne, U.RazmakOk));
    K.push_back(Uvjet(TKontrolaVrsta::Razdjelna, U.RazdjelnaOk));
    if (R.As2 > 0)
        K.push_back(Usporedba(TKontrolaVrsta::As2, A.As2Prov, TRelacija::BaremJednako, R.As2));
    // A compressive force beyond the centric resistance of the section is not
    // carried whatever the bending design found (it sets a negative As1 to zero).
    TRazloziPada r;
    r.NRd = NosivostCentricniTlak(R, A.AsUk);
    r.TlakPrevelik = R.NEd < 0 && -R.NEd > r.NRd;
    if (R.NEd < 0)
        K.push_back({TKontrolaVrsta::CentricniTlak, TSkupinaKontrole::Savijanje, -R.NEd, r.NRd,
                     TRelacija::NajviseJednako, !r.TlakPrevelik});
    // The resistance of the bars provided, with the laws of the design.
    if (Presjek && A.As1Prov > 0)
        ProracunNosivosti(U.Nosivost, *Presjek, R.NEd, R.MEd, DijagramMN);
    else
        ProracunNosivosti(U.Nosivost, R, A.As1Prov, A.As2Prov, DijagramMN);
    r.NosivostPada = U.Nosivost.Izracunata && !U.Nosivost.Zadovoljava;
    if (U.Nosivost.Izracunata)
        K.push_back({TKontrolaVrsta::Nosivost, TSkupinaKontrole::Savijanje, R.MEd, U.Nosivost.MRd,
                     TRelacija::NajviseJednako, U.Nosivost.Zadovoljava});
    K.push_back({TKontrolaVrsta::Posmik, TSkupinaKontrole::Posmik, 0, 0, TRelacija::Nista, U.Posmik.Ispravno});
    U.SavijanjeOk = Zadovoljava(K, TSkupinaKontrole::Savijanje);
    return r;
}

// The area line under the verdict. Each relation is printed as it holds, so
// a failing line never states a false inequality.
std::string RedPovrsine(const TPaketRezultata& U, const TPovrsine& A, bool Greda)
{
    const TRezultat& R = U.Rezultat;
    const std::string J = Greda ? " cm{2}" : " cm{2}/m";
    std::string p = "A_s1,req_ = " + Broj2(R.As1Mer) + (Barem(A.As1Prov, R.As1Mer) ? " {le} " : " > ") +
                    "A_s1,prov_ = " + Broj2(A.As1Prov) + J + ";   A_s,uk_ = " + Broj2(A.AsUk) +
                    (Barem(R.AsMax, A.AsUk) ? " {le} " : " > ") + "A_s,max_ = " + Broj2(R.AsMax) + J;
    if (R.As2 > 0)
        p += ";   A_s2,prov_ = " + Broj2(A.As2Prov) + (Barem(A.As2Prov, R.As2) ? " {ge} " : " < ") + "A_s2_ = " +
             Broj2(R.As2);
    p += U.SavijanjeOk ? "   {->}  ZADOVOLJAVA" : "   {->}  NE ZADOVOLJAVA";
    return p;
}

// The notes under the checks: the bending design's own, then what the
// checks of the layout found, in plain words without index markers.
std::string Napomene(const TPaketRezultata& U, bool Greda, const TRazloziPada& Pad)
{
    const TRezultat& R = U.Rezultat;
    const TNosivost& Nos = U.Nosivost;
    std::string n = NapomeneSavijanja(R, U.Propisi, DecimalniZnak());
    if (!Greda && !U.RazdjelnaOk)
        n += " Razdjelna armatura ne zadovoljava - odabrati ve{cc}u.";
    if (U.ImaOdabranu && Greda && !U.Odabrana.Zadovoljava)
        n += " Vla{ch}na armatura je u dva reda - provjeriti d1.";
    if (!U.Posmik.Napomene.Prazan())
        n += " " + NapomenePosmika(U.Posmik);
    if (R.As2 > 0 && !U.ImaTlacnu)
        n += " Nema odgovaraju{cc}e tla{ch}ne armature.";
    if (Pad.TlakPrevelik) {
        const std::string jed = Greda ? " kN" : " kN/m";
        n += " Tla{ch}na sila |NEd| = " + Broj2(-R.NEd) + jed +
             " ve{cc}a je od nosivosti presjeka na centri{ch}ni tlak NRd = " + Broj2(Pad.NRd) + jed +
             " - pove{cc}ati presjek ili klasu betona.";
    }
    if (Pad.NosivostPada && !Pad.TlakPrevelik) {
        const std::string jM = Greda ? " kNm" : " kNm/m";
        const std::string jN = Greda ? " kN" : " kN/m";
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
    return Obrezi(n);
}

}  // namespace

bool Zadovoljava(const std::vector<TKontrola>& Kontrole, TSkupinaKontrole Skupina)
{
    return std::all_of(Kontrole.begin(), Kontrole.end(),
                       [Skupina](const TKontrola& k) { return k.Skupina != Skupina || k.Zadovoljava; });
}

namespace {

// Why the layout fails, as its checks found it.
TRazloziPada RazloziIzKontrola(const TPaketRezultata& U)
{
    TRazloziPada r;
    for (const TKontrola& k : U.Kontrole) {
        if (k.Vrsta == TKontrolaVrsta::CentricniTlak) {
            r.TlakPrevelik = !k.Zadovoljava;
            r.NRd = k.Granica;
        } else if (k.Vrsta == TKontrolaVrsta::Nosivost) {
            r.NosivostPada = !k.Zadovoljava;
        }
    }
    return r;
}

}  // namespace

void ZamijeniPosmik(TPaketRezultata& U, const TPosmik& P)
{
    U.Posmik = P;
    for (TKontrola& k : U.Kontrole)
        if (k.Vrsta == TKontrolaVrsta::Posmik)
            k.Zadovoljava = P.Ispravno;
    U.Napomene = Napomene(U, U.Element == VrstaGreda, RazloziIzKontrola(U));
}

void KontroleArmature(TPaketRezultata& U, bool DijagramMN, const TPripremljeniPresjek* Presjek)
{
    const TRezultat& R = U.Rezultat;
    const bool greda = U.Element == VrstaGreda;
    TPovrsine A;
    A.As1Prov = U.ImaOdabranu ? U.Odabrana.As : 0;
    A.As2Prov = U.ImaTlacnu ? U.Tlacna.As : 0;
    A.AsUk = A.As1Prov + A.As2Prov;

    U.sMaxGlavne = U.Propisi.RazmakMaxGlavnePloce(R.h);
    U.sMaxRazdjelne = U.Propisi.RazmakMaxRazdjelnePloce(R.h);
    KontrolaRazmaka(U, greda);
    KontrolaRazdjelne(U, greda, A.As1Prov);
    const TRazloziPada pad = KontroleSavijanja(U, A, DijagramMN, Presjek);
    U.KontrolaPovrsine = RedPovrsine(U, A, greda);
    U.Napomene = Napomene(U, greda, pad);
}
