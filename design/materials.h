// Material values and the parabola-rectangle stress block.
#pragma once

#include "design/laws.h"


// Mean axial tensile strength, N/mm².
double Fctm(double fck);

// Strain at peak stress and ultimate strain (per mille), exponent of the
// parabola: the laws' values up to their class limit, Table 3.1's
// expressions above it.
void DeformacijeBetona(double& epsC2, double& epsCu2, double& n, double fck, const TPropisi& L);

// Stress-block coefficients for an extreme compressive strain epsC (per mille):
// alfaR is the mean stress over the compression depth as a fraction of fcd,
// ka the depth of the resultant as a fraction of x.
void BlokNaprezanja(double& alfaR, double& ka, double epsC, double epsC2, double n);

// Relative moment for a strain plane with epsC at the extreme compression fibre
// and epsS1 (tension positive) at the tension steel; also gives ksi and zeta.
double MiZaDeformacije(double& ksi, double& zeta, double epsC, double epsS1, double epsC2, double n);
// The same with the stress block of epsC given (BlokNaprezanja's alfaR and
// ka): a search that keeps epsC integrates its block once.
double MiZaBlok(double& ksi, double& zeta, double epsC, double epsS1, double alfaR, double ka);
