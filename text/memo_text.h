// The result memo of a position, rendered from the run's values with the
// decimal separator given per call: the combinations' overview, the bending
// design's lines and the shear design's. Plain text lines.
#pragma once

#include <string>

#include "engine/combinations.h"
#include "engine/run.h"
#include "text/design_text.h"

// A short Croatian description of the bending case of R (plain text).
std::string KratkiOpisSlucaja(const TRezultat& R);

// The memo lines of the bending design of I; a slab's lines start with the
// strip. None for a run that stopped.
TLinije MemoSavijanjaIshoda(const TIshodProracuna& I, char Znak);
// The memo of one design with its chosen layout: the bending lines, then the
// shear design's of the bundle. None for a run that stopped.
TLinije MemoIshoda(const TIshodProracuna& I, char Znak);
// The memo of a position: with several combinations one line for each, the
// governing ones named, the governing bending combination's lines and the
// shear lines of the bundle; with one combination MemoIshoda. None for a run
// that stopped.
TLinije MemoKombinacija(const TIshodKombinacija& I, char Znak);
