// File routines of the report export.
#pragma once

#include <string>

// A file-name stem from the position title: characters a file name cannot
// hold on Windows or Linux (\ / : * ? " < > | and control characters) become
// "_", blanks are trimmed, at most 60 characters (never a split UTF-8
// sequence), "izvjestaj" when nothing is left. A Windows device name (CON,
// PRN, AUX, NUL, COM0-9, LPT0-9, in any case, also before a dot) gets a "_"
// after it, on every system, since reports are copied between them.
std::string ImeDatoteke(const std::string& Naslov);

// Writes the bytes to Putanja. The text goes to a temporary file beside it
// first and replaces the target only when complete, so a failed write never
// leaves a truncated file where a good one stood. True on success.
bool SpremiTekst(const std::string& Putanja, const std::string& Tekst);
