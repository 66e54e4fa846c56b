// Material values and the parabola-rectangle stress block.
#pragma once

#include <algorithm>

// Modulus of elasticity of reinforcing steel: 200 GPa = 20,000 kN/cm².
constexpr double EsKnCm2 = 20000.0;

// Limit strain of the tension steel, per mille.
constexpr double EpsS1Granicno = 20.0;

// Largest aggregate size assumed for the clear distance between bars, mm.
constexpr double ZrnoAgregataMm = 16;

// Clear distance between bars of diameter fi (mm) and between stirrup legs:
// max(fi; d_g + 5 mm; 20 mm), in mm.
constexpr double SvijetliRazmakMm(double fi) { return std::max({fi, ZrnoAgregataMm + 5, 20.0}); }

// Mean axial tensile strength, N/mm².
double Fctm(double fck);

// Strain at peak stress and ultimate strain (per mille), exponent of the parabola.
void DeformacijeBetona(double& epsC2, double& epsCu2, double& n, double fck);

// Stress-block coefficients for an extreme compressive strain epsC (per mille):
// alfaR is the mean stress over the compression depth as a fraction of fcd,
// ka the depth of the resultant as a fraction of x.
void BlokNaprezanja(double& alfaR, double& ka, double epsC, double epsC2, double n);

// Relative moment for a strain plane with epsC at the extreme compression fibre
// and epsS1 (tension positive) at the tension steel; also gives ksi and zeta.
double MiZaDeformacije(double& ksi, double& zeta, double epsC, double epsS1, double epsC2, double n);
