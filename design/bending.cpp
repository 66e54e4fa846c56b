#include "design/bending.h"

#include <algorithm>
#include <cmath>

#include "design/materials.h"
#include "design/markup.h"
#include "design/number_format.h"

void DodajNapomenu(TRezultat& R, const std::string& tekst)
{
    if (!R.Napomena.empty())
        R.Napomena += ' ';
    R.Napomena += tekst;
}

namespace {

enum class Trazenje { PoBetonu, PoArmaturi };

// Bisection on one limit strain; the answer is the last mid evaluated.
double Bisekcija(TRezultat& R, Trazenje vrsta, double lo, double hi)
{
    double mid = lo;
    int korak = 0;
    for (;;) {
        mid = (lo + hi) / 2;
        double mi = 0;
        if (vrsta == Trazenje::PoBetonu) {
            mi = MiZaDeformacije(R.ksi, R.zeta, mid, R.epsUd, R.epsC2, R.n);
            if (mi > R.miEd) hi = mid; else lo = mid;
        } else {
            mi = MiZaDeformacije(R.ksi, R.zeta, R.epsCu2, mid, R.epsC2, R.n);
            if (mi > R.miEd) lo = mid; else hi = mid;
        }
        ++korak;
        if (std::fabs(mi - R.miEd) < 1e-7 || korak > 200)
            return mid;
    }
}

void NapisiMemo(const TRezultat& R, TLinije& Memo)
{
    Memo.clear();
    Memo.push_back("MATERIJAL");
    Memo.push_back("  Beton C" + FormatBroj(0, R.fck) + ":  fcd = " + FormatBroj(2, R.fcd * 10) +
                   " N/mm2   (alfa_cc = " + FormatBroj(2, R.alfaCC) + ")   fctm = " +
                   FormatBroj(2, R.fctm) + " N/mm2");
    Memo.push_back("  Celik B" + FormatBroj(0, R.fyk) + ":  fyd = " + FormatBroj(2, R.fyd * 10) + " N/mm2");
    Memo.push_back("PRESJEK");
    Memo.push_back("  b = " + FormatBroj(1, R.b) + " cm   h = " + FormatBroj(1, R.h) + " cm   d1 = " +
                   FormatBroj(1, R.d1) + " cm   d = " + FormatBroj(1, R.d) + " cm");
    Memo.push_back("PRORACUN");
    Memo.push_back("  MEd = " + FormatBroj(2, R.MEd) + " kNm   NEd = " + FormatBroj(2, R.NEd) +
                   " kN (+vlak/-tlak)   MEds = " + FormatBroj(2, R.MEds) + " kNm");
    Memo.push_back("  mi_Ed = " + FormatBroj(4, R.miEd) + "    mi_lim = " + FormatBroj(4, R.miLim));
    Memo.push_back("  " + UObicanTekst(R.Opis));
    Memo.push_back("  eps_s1 = " + FormatBroj(2, R.epsS1) + " promil   eps_c2 = " + FormatBroj(2, R.epsC) +
                   " promil");
    Memo.push_back("  ksi = " + FormatBroj(3, R.ksi) + "   zeta = " + FormatBroj(3, R.zeta) + "   x = " +
                   FormatBroj(2, R.x) + " cm   z = " + FormatBroj(2, R.z) + " cm");
    Memo.push_back("ARMATURA");
    Memo.push_back("  As1 = " + FormatBroj(2, R.As1) + " cm2    As2 = " + FormatBroj(2, R.As2) + " cm2");
    Memo.push_back("  As1,min = " + FormatBroj(2, R.As1Min) + " cm2    As,max = " + FormatBroj(2, R.AsMax) +
                   " cm2");
    Memo.push_back("  Merodavno As1 = " + FormatBroj(2, R.As1Mer) + " cm2");
    if (!R.Napomena.empty())
        Memo.push_back("NAPOMENA: " + UObicanTekst(R.Napomena));
}

// Design strengths and the concrete's strains.
void Materijali(TRezultat& R, double fyk, double fck, double alfaCC, const TPropisi& L)
{
    if (alfaCC <= 0)
        alfaCC = L.AlfaCC;
    R.fck = fck;
    R.fyk = fyk;
    R.alfaCC = alfaCC;
    R.fcd = alfaCC * fck / L.GamaC / 10;
    R.fyd = fyk / L.GamaS / 10;
    R.fctm = Fctm(fck);
    R.Es = L.Es;
    R.epsUd = L.EpsUd;
    R.epsYd = R.fyd / R.Es * 1000;
    DeformacijeBetona(R.epsC2, R.epsCu2, R.n, fck, L);
}

// The section and its actions; false (with the verdict) for a section that
// has no positive width, depth, cover or effective depth.
bool Geometrija(TRezultat& R, double b, double h, double d1, double MEd, double NEd)
{
    R.b = b;
    R.h = h;
    R.d1 = d1;
    R.d2 = d1;
    R.d = h - d1;
    R.MEd = MEd;
    R.NEd = NEd;
    R.zs1 = R.d - h / 2;
    R.zs2 = h / 2 - R.d2;
    if (!(b > 0) || !(h > 0) || !(d1 > 0) || !(R.d > 0)) {
        R.Ispravno = false;
        R.Opis = "Neispravna geometrija presjeka.";
        return false;
    }
    return true;
}

// What the limit state of a singly reinforced section allows.
struct TGranice {
    double epsS1Lim;  // steel strain at the limit depth ksiLim, per mille
    double Mlim;      // moment at the limit depth, kNcm
};

// The limit depth and its moment, the moment where failure moves from the
// steel to the concrete, and the minimum and maximum areas.
TGranice Granice(TRezultat& R, const TPropisi& L)
{
    const double b = R.b;
    const double d = R.d;
    R.ksiLim = L.KsiLim(R.fck);
    const double epsS1Lim = (1 - R.ksiLim) * R.epsCu2 / R.ksiLim;
    double ksiTmp = 0;
    R.miLim = MiZaDeformacije(ksiTmp, R.zetaLim, R.epsCu2, epsS1Lim, R.epsC2, R.n);
    const double Mlim = R.miLim * b * d * d * R.fcd;
    R.MRdLim = Mlim / 100;
    double zetaTmp = 0;
    R.miPrijelaz = MiZaDeformacije(ksiTmp, zetaTmp, R.epsCu2, R.epsUd, R.epsC2, R.n);
    R.As1Min1 = L.AsMinFctm * R.fctm / R.fyk * b * d;
    R.As1Min2 = L.AsMinBd * b * d;
    R.As1Min = std::max(R.As1Min1, R.As1Min2);
    R.AsMax = L.AsMaxAc * b * R.h;
    return {epsS1Lim, Mlim};
}

enum class TSlucaj {
    VlakMaliEks,     // tension with a small eccentricity: both layers in tension
    BezMomenta,      // no moment about the tension reinforcement
    SlomPoArmaturi,  // singly reinforced, the steel at its limit strain
    SlomPoBetonu,    // singly reinforced, the concrete at its limit strain
    Dvostruko,       // beyond the limit depth: doubly reinforced
};

// Which case the design moment Ms (kNcm) falls into, and the strains of the
// section in it: the other limit strain found by bisection where one of
// them governs.
TSlucaj StanjeDeformacija(TRezultat& R, double Ms, double epsS1Lim)
{
    if (R.NEd > 0 && Ms <= 0) {
        R.VlakMaliEks = true;
        R.miEd = 0;
        R.epsS1 = R.epsUd;
        R.epsC = 0;
        R.ksi = 0;
        R.zeta = 1;
        R.Opis = "Vlak s malim ekscentricitetom (MEds {le} 0) - obje zone armature su vla{ch}ne.";
        return TSlucaj::VlakMaliEks;
    }
    if (R.miEd <= 0) {
        R.epsS1 = 0;
        R.epsC = 0;
        R.ksi = 0;
        R.zeta = 1;
        R.Opis = "Moment je jednak nuli - ra{ch}unska armatura nije potrebna.";
        return TSlucaj::BezMomenta;
    }
    if (R.miEd <= R.miPrijelaz) {
        R.epsS1 = R.epsUd;
        R.epsC = Bisekcija(R, Trazenje::PoBetonu, 0, R.epsCu2);
        R.Opis = "Jednostruko armirani presjek - slom po armaturi ({eps}s1 = " + FormatBroj(1, R.epsUd) +
                 "{prom}).";
        return TSlucaj::SlomPoArmaturi;
    }
    if (R.miEd <= R.miLim) {
        R.epsC = R.epsCu2;
        R.epsS1 = Bisekcija(R, Trazenje::PoArmaturi, epsS1Lim, R.epsUd);
        R.Opis = "Jednostruko armirani presjek - slom po betonu ({eps}c2 = " + FormatBroj(2, R.epsCu2) +
                 "{prom}).";
        return TSlucaj::SlomPoBetonu;
    }
    R.Dvostruko = true;
    R.ksi = R.ksiLim;
    R.zeta = R.zetaLim;
    R.epsC = R.epsCu2;
    R.epsS1 = epsS1Lim;
    R.Opis = "Dvostruko armirani presjek ({mi}Ed > {mi}lim).";
    return TSlucaj::Dvostruko;
}

// The compression layer of a doubly reinforced section carries the moment
// beyond Mlim; its stress follows its strain up to fyd.
void DvostrukaArmatura(TRezultat& R, double Ms, double Mlim)
{
    const double dM = Ms - Mlim;
    R.epsS2 = (R.x - R.d2) * R.epsCu2 / R.x;
    if (R.epsS2 <= 0) {
        R.Ispravno = false;
        DodajNapomenu(R, "Tla{ch}na armatura je u vla{ch}noj zoni (d2 prevelik) - pove{cc}ati presjek.");
        R.sigS2 = R.fyd;
    } else {
        R.sigS2 = std::min(R.Es * R.epsS2 / 1000, R.fyd);
    }
    if (R.sigS2 < R.fyd)
        DodajNapomenu(R, "Tla{ch}na armatura ne dose{zh}e granicu popu{sh}tanja ({sig}s2 = " +
                             FormatBroj(1, R.sigS2 * 10) + " N/mm2).");
    R.As1 = Mlim / (R.zetaLim * R.d * R.fyd) + dM / ((R.d - R.d2) * R.fyd) + R.NEd / R.fyd;
    R.As2 = dM / ((R.d - R.d2) * R.sigS2);
    if (dM > Mlim)
        DodajNapomenu(R, "Udio tla{ch}ne armature je velik - preporu{ch}uje se pove{cc}ati visinu presjeka.");
}

// The required areas As1 and As2 of the case.
void Armatura(TRezultat& R, TSlucaj Slucaj, double Ms, double Mlim)
{
    switch (Slucaj) {
    case TSlucaj::VlakMaliEks: {
        const double e = 100 * R.MEd / R.NEd;
        R.As1 = R.NEd * (R.zs2 + e) / ((R.zs1 + R.zs2) * R.fyd);
        R.As2 = R.NEd * (R.zs1 - e) / ((R.zs1 + R.zs2) * R.fyd);
        break;
    }
    case TSlucaj::BezMomenta:
        R.As1 = 0;
        R.As2 = 0;
        break;
    case TSlucaj::SlomPoArmaturi:
    case TSlucaj::SlomPoBetonu:
        R.As1 = Ms / (R.zeta * R.d * R.fyd) + R.NEd / R.fyd;
        R.As2 = 0;
        break;
    case TSlucaj::Dvostruko:
        DvostrukaArmatura(R, Ms, Mlim);
        break;
    }
}

// The governing area against the minimum and the maximum, and the verdict
// on results that are not finite.
void KontroleAreala(TRezultat& R, const TPropisi& L)
{
    if (R.As1 < 0) {
        R.As1 = 0;
        DodajNapomenu(R, "Presjek je prete{zh}no tla{ch}en (As1 < 0) - vla{ch}na armatura ra{ch}unski nije "
                         "potrebna. Element provjeriti kao tla{ch}ni (dijagram interakcije, u{ch}inci 2. reda).");
    }
    R.As1Mer = std::max(R.As1Min, R.As1);
    if (R.As1Mer + R.As2 > R.AsMax) {
        R.Ispravno = false;
        DodajNapomenu(R, "Potrebna armatura je ve{cc}a od As,max = " + BrojPropisa(2, L.AsMaxAc) +
                             "{.}Ac - pove{cc}ati presjek ili klasu betona.");
    }
    if (R.As1 < R.As1Min)
        DodajNapomenu(R, "Merodavna je minimalna armatura.");
    // Inputs that are not numbers, or far beyond any section, give results
    // that are not finite: such a design never passes.
    bool konacno = true;
    for (double v : {R.fcd, R.fyd, R.d, R.MEds, R.miEd, R.x, R.z, R.epsC, R.epsS1, R.As1, R.As2, R.As1Min,
                     R.AsMax, R.As1Mer})
        konacno = konacno && std::isfinite(v);
    if (!konacno) {
        R.Ispravno = false;
        DodajNapomenu(R, "Rezultat nije kona{ch}an broj - provjeriti ulazne podatke.");
    }
}

}  // namespace

void ProracunSavijanja(TRezultat& R, TLinije* Memo, double fyk, double fck, double b, double h,
                       double d1, double MEd, double NEd, double alfaCC, const TPropisi& L)
{
    R = TRezultat{};
    R.Ispravno = true;
    Materijali(R, fyk, fck, alfaCC, L);
    if (!Geometrija(R, b, h, d1, MEd, NEd))
        return;
    const TGranice g = Granice(R, L);

    // The design moment about the tension reinforcement.
    const double Ms = 100 * MEd - NEd * R.zs1;
    R.MEds = Ms / 100;
    R.miEd = Ms / (b * R.d * R.d * R.fcd);

    const TSlucaj slucaj = StanjeDeformacija(R, Ms, g.epsS1Lim);
    R.x = R.ksi * R.d;
    R.z = R.zeta * R.d;
    Armatura(R, slucaj, Ms, g.Mlim);
    KontroleAreala(R, L);
    if (Memo)
        NapisiMemo(R, *Memo);
}
