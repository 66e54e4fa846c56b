// Text of the report for Pango: the report's font and the conversion of the
// document's markup runs into Pango markup.
#pragma once

#include <string>

#include "report/document.h"

typedef struct _PangoContext PangoContext;

// The report's font: a metric-compatible stand-in for Arial, the font of
// the sketch on screen and in the metafile.
inline constexpr const char* FontIzvjestaja = "Liberation Sans";

// Sets up a Pango context for laying out the report: 72 units an inch (one
// unit a point), no hinting and unhinted metrics, so that a layout measures
// the same on a PDF page and on any raster.
void PripremiPangoKontekst(PangoContext* Kontekst);

// The runs of T as Pango markup: tokens as their characters, the toggles of
// marked-up runs and the bold spans as attribute spans; "&", "<" and ">"
// escaped; control characters as blanks; a page reference as "?" (the PDF
// writer puts the page's number in its place first). Always well-formed
// markup.
std::string UPangoOznake(const TTekst& T);

// The plain text of Pango markup (for the document information).
std::string UObicanTekstPanga(const std::string& Oznake);
