// The help page (F1) and the "O programu" text, in Croatian.
#pragma once

#include <QString>

// Rich text: what each input means, the sign conventions, what the verdicts
// check and the clauses of the standard used.
QString TekstPomoci();
// The program's name, version and standard.
QString TekstOProgramu();
