// The strain and stress diagrams of the result, drawn beside the section of
// the sketch (sketch.h), or the message that stands in for them.
#pragma once

#include "drawing/sketch.h"

// xDef: the strain axis, xNap: the stress axis, yVrh: the compressed face,
// yAs1: the tension reinforcement, all in design units. The larger strain is
// drawn 150 units long and the concrete stress block 110 units wide at fcd;
// the forces are arrows 224 units long right of the stress axis.
void Dijagrami(TCrtac& Crtac, const TCrtezPodaci& P, int xDef, int xNap, int yVrh, int yAs1);
