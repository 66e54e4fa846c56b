// Shear design: stirrups of a beam, or the check of a slab strip without
// shear reinforcement.
#pragma once

#include <string>

#include "design/bending.h"

struct TPosmik {
    bool Greda = false;
    double VEd = 0;
    double NEd = 0;
    double alfa = 0;
    double UdioAs1 = 0;
    double k = 0;
    double roL = 0;
    double sigCp = 0;
    double vMin = 0;
    double CRdc = 0;
    double VRdc = 0;
    bool Potrebna = false;
    double ni1 = 0;
    double alfaCw = 0;
    double z = 0;
    double cotTheta = 0;
    double VRdMax = 0;
    double AswS = 0;
    double AswSMin = 0;
    double AswSPotr = 0;
    double roWMin = 0;
    double sMax = 0;
    int fiSpone = 0;
    int BrojRezova = 0;
    double sSpone = 0;
    double AswSProv = 0;
    bool Ispravno = false;
    std::string Opis;
    std::string Napomena;
};

// Fills P by the laws L; appends its lines to Memo when given (Memo is not
// cleared).
void ProracunPosmika(const TRezultat& R, bool Greda, TPosmik& P, double VEd, double AsProv, double alfa,
                     double UdioAs1, TLinije* Memo, const TPropisi& L);
