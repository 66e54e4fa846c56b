// File routines of the report export.
#pragma once

#include <string>

#include "app/files.h"

class TAlati;

// A file-name stem from the position title: characters a file name cannot
// hold on Windows or Linux (\ / : * ? " < > | and control characters) become
// "_", blanks are trimmed, at most 60 characters (never a split UTF-8
// sequence), "izvjestaj" when nothing is left. A Windows device name (CON,
// PRN, AUX, NUL, COM0-9, LPT0-9, in any case, also before a dot) gets a "_"
// after it, on every system, since reports are copied between them.
std::string ImeDatoteke(const std::string& Naslov);

// Writes the bytes to Putanja, replacing a writable file of that name (see
// ZapisiDatoteku). True on success.
bool SpremiTekst(const std::string& Putanja, const std::string& Tekst);

// Whether the path names a PDF file: it ends in ".pdf", in any case.
bool JePdfPutanja(const std::string& Putanja);

// The one-click export's places, stopping at the first success: the
// program's folder, then a "Kvadrelon" folder in the user's documents (made
// when missing), then privately in the temporary folder; in each the stem
// itself and then stem_1 to stem_9. The full path written, empty when none.
std::string SpremiIzvjestaj(TAlati& Alati, const std::string& Stem, const std::string& Rtf);

// The folder that holds a file path, with a trailing separator.
std::string MapaDatoteke(const std::string& Putanja);

// The folder of the user's documents that the export uses.
constexpr const char* MapaKvadrelon = "Kvadrelon";
