// The calculation report: one RTF document from one result bundle.
#pragma once

#include <string>

#include "engine/bundle.h"

class TDokument;

// The whole RTF document (plain ASCII bytes) for the result in U. The date of
// the page header is passed in by the caller (today's local date), so that
// the document depends on U, the date and the decimal separator Znak of its
// numbers alone (the laws keep the standard's comma). Reads U only. Chapter
// 9, the resistance of the chosen bars, only when U.NosivostUIzvjestaju.
std::string NapisiIzvjestaj(const TPaketRezultata& U, int Dan, int Mjesec, int Godina, char Znak);

// Writes the report for the result in U into any report document, from the
// page frame to the end. NapisiIzvjestaj is this with the RTF writer.
void SastaviIzvjestaj(TDokument& R, const TPaketRezultata& U, int Dan, int Mjesec, int Godina, char Znak);

// The document title of the report's page header (markup): the beam's or
// the slab's.
const char* NaslovDokumentaIzvjestaja(const TPaketRezultata& U);
// The report's title block and chapters for the result in U, without the
// page frame and the end: what SastaviIzvjestaj writes between them.
void SastaviPoglavljaIzvjestaja(TDokument& R, const TPaketRezultata& U, char Znak);
