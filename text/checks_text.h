// The texts of the checks of a position, rendered from the bundle's values
// (the checks list, the layouts, the spacing limits, the resistance) with the
// decimal separator given per call. Texts in markup ({le}, {ch}, ...).
#pragma once

#include <string>

#include "engine/bundle.h"

// The arrangement of the main reinforcement: a beam's bars in one row or
// two; a slab's spacing against s,max. Empty without a chosen layout.
std::string TekstKontroleRazmaka(const TPaketRezultata& U, char Znak);
// A slab's distribution reinforcement: its least area and largest spacing.
// Empty for a beam.
std::string TekstKontroleRazdjelne(const TPaketRezultata& U, char Znak);
// The area line under the bending verdict of the bundle (its own checks:
// the governing bending combination's with several).
std::string TekstKontrolePovrsine(const TPaketRezultata& U, char Znak);
// The notes of the bundle: the bending design's, what the checks of the
// layout found, and with several combinations every other failing one.
std::string TekstNapomena(const TPaketRezultata& U, char Znak);
// The area line and the notes of combination Indeks of U.Kombinacije,
// against the bundle's layouts.
std::string TekstKontrolePovrsineKombinacije(const TPaketRezultata& U, size_t Indeks, char Znak);
std::string TekstNapomenaKombinacije(const TPaketRezultata& U, size_t Indeks, char Znak);

// What the user is told when no layout provides the area As of the element.
std::string PorukaBezArmature(VrstaElementa Element, double As, char Znak);
