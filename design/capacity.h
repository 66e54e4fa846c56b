// Resistance of a section with given reinforcement: the M–N interaction
// diagram of the ultimate strain planes, MRd at an axial force, the verdict
// and the utilisation. Same laws and signs as the bending design: N positive
// in tension, M positive when the bottom (As1) is in tension, moments about
// mid-depth; cm, kN, kN/cm², strains in per mille; results in kN and kNm
// (kN/m and kNm/m for a slab strip of b = 100 cm).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/bending.h"

// Checking tolerance, in favour of the section: a millionth of the
// resistance it is compared with, and at least 1e-6 (kN, kNm). Relative, so
// that a layout short of the required area by the area check's own
// tolerance is not failed by the resistance check.
inline constexpr double RelTolNosivosti = 1e-6;
inline double TolNosivosti(double Otpornost)
{
    return std::max(1e-6, RelTolNosivosti * std::abs(Otpornost));
}

// The utilisation as printed: rounded up to two decimals, so that a failing
// combination never shows 1.00 (1.0022 gives 1.01). Values above 1 within
// the checking tolerance stay 1.00, as their verdict passes.
std::string BrojIskoristenosti(double Eta);

struct TPresjekNosivosti {
    double b = 0, h = 0;          // cm
    double As1 = 0, d = 0;        // bottom steel (cm²) and its depth from the top (cm)
    double As2 = 0, d2 = 0;       // top steel (cm²) and its depth from the top (cm)
    double fcd = 0, fyd = 0;      // kN/cm²
    double epsC2 = 0, epsCu2 = 0, n = 0;
    double epsUd = 0;             // limit strain of the tension steel, per mille
    double Es = 0;                // kN/cm²
};

struct TTockaMN {
    double N = 0;  // kN
    double M = 0;  // kNm
};

struct TNosivost {
    bool Izracunata = false;     // false: no layout, or a section without valid geometry
    double As1 = 0, d = 0;       // provided areas and their depths from the top
    double As2 = 0, d2 = 0;
    double NEd = 0, MEd = 0;
    double NRdMin = 0;           // largest compression, negative
    double NRdMax = 0;           // largest tension
    bool UPodrucjuN = false;     // NRd,min <= NEd <= NRd,max (with the tolerance)
    bool ImaMRd = false;         // in the N range, and both bounds found
    double MRd = 0;              // MRd+(NEd)
    double MRdNeg = 0;           // MRd-(NEd)
    bool DonjaGranica = false;   // MRd-(NEd) <= MEd (with the tolerance)
    bool GornjaGranica = false;  // MEd <= MRd+(NEd) (with the tolerance)
    bool ImaEta = false;         // MRd > 0
    double Eta = 0;              // MEd / MRd
    bool Zadovoljava = false;
    // Closed curve: the positive branch from pure tension to NRd,min, then the
    // negative branch back; the last point repeats the first.
    std::vector<TTockaMN> Dijagram;
};

// Resistance to centric compression (positive, kN or kN/m) of the section of R
// with the total provided area AsUk: concrete over the net area, steel at its
// yield stress but not beyond the stress at the concrete's peak strain epsC2.
double NosivostCentricniTlak(const TRezultat& R, double AsUk);

// The section of R with the provided areas As1 (at d = h - d1) and As2 (at d2).
TPresjekNosivosti PresjekNosivosti(const TRezultat& R, double As1, double As2);

double NRdMaksimalni(const TPresjekNosivosti& P);
double NRdMinimalni(const TPresjekNosivosti& P);

// The ultimate strain plane at s in [0, 3] along the boundary of one sense
// (positive: bottom steel in tension), from pure tension (s = 0) over the
// pivot at the tension steel (to s = 1), the pivot at the compressed face
// (to s = 2, the far face at zero strain) and the pivot at the depth
// (1 - epsC2/epsCu2)·h (to s = 3, uniform epsC2). The strains (per mille,
// tension positive) at the top and bottom fibres, and N, M of the plane.
struct TRavninaMN {
    double EpsGore = 0, EpsDolje = 0;
    TTockaMN Sile;
};
TRavninaMN RavninaGranice(const TPresjekNosivosti& P, bool pozitivni, double s);

// Where the first stretch of the boundary ends: N does not increase from
// s = 0 until it first reaches NRd,min, here. Returns 3 when N reaches it only
// at the uniform plane.
double KrajPrvogDijela(const TPresjekNosivosti& P, bool pozitivni);

// MRd of one sense at N on the first stretch (sEnd from KrajPrvogDijela), by
// bisection to 1e-12 of the N range. False when N is outside [NRd,min, NRd,max].
bool MRdPriN(const TPresjekNosivosti& P, bool pozitivni, double sEnd, double N, double& M);

// The whole check of R's section with the provided areas at R's NEd and MEd.
// Nothing is computed (Izracunata false) when As1Prov is not positive or the
// geometry is not valid.
void ProracunNosivosti(TNosivost& Nos, const TRezultat& R, double As1Prov, double As2Prov);
