// Bending design of a rectangular section with axial force (strain method).
#pragma once

#include <string>
#include <vector>

#include "design/faces.h"
#include "design/laws.h"

// A list of text lines (the result memo).
using TLinije = std::vector<std::string>;

struct TRezultat {
    double fck = 0;
    double fyk = 0;
    double alfaCC = 0;
    double fcd = 0;      // kN/cm²
    double fyd = 0;      // kN/cm²
    double fctm = 0;     // N/mm²
    double epsC2 = 0;
    double epsCu2 = 0;
    double n = 0;
    double epsYd = 0;
    double epsUd = 0;    // limit strain of the tension steel, per mille
    double Es = 0;       // kN/cm²
    double b = 0;
    double h = 0;
    double d1 = 0;
    double d2 = 0;
    double d = 0;
    double MEd = 0;      // |MEd|: the design works with the moment's size
    // The design moment with its sign as given (kNm): positive with the bottom
    // in tension. Set by the run that calls the design; the design itself
    // leaves it 0. As1 is the tension face's requirement, As2 the compression
    // face's.
    double MEdPredznak = 0;
    TLiceVlaka LiceVlaka() const { return LiceVlakaZaMoment(MEdPredznak); }
    double NEd = 0;
    double MEds = 0;
    double zs1 = 0;
    double zs2 = 0;
    bool VlakMaliEks = false;
    double miEd = 0;
    double miLim = 0;
    double ksiLim = 0;
    double zetaLim = 0;
    double miPrijelaz = 0;
    double MRdLim = 0;
    double ksi = 0;
    double zeta = 0;
    double epsS1 = 0;
    double epsC = 0;
    double x = 0;
    double z = 0;
    double epsS2 = 0;
    double sigS2 = 0;    // kN/cm²
    double As1 = 0;
    double As2 = 0;
    double As1Min = 0;
    double As1Min1 = 0;
    double As1Min2 = 0;
    double AsMax = 0;
    double As1Mer = 0;
    bool Dvostruko = false;
    bool Ispravno = false;
    std::string Opis;
    std::string Napomena;
};

// Appends a note to R.Napomena, separated by one blank.
void DodajNapomenu(TRezultat& R, const std::string& tekst);

// Fills R completely by the laws L. Memo, when given and the geometry is
// valid, is cleared and receives the summary lines.
void ProracunSavijanja(TRezultat& R, TLinije* Memo, double fyk, double fck, double b, double h,
                       double d1, double MEd, double NEd, double alfaCC, const TPropisi& L);
