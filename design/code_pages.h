// The Windows code pages of the outputs: 1250 (Central European) for the
// report, 1252 (Western) and 1253 (Greek) for the texts of the metafile
// sketch. Each table in both directions.
#pragma once

enum class TKodnaStranica { Cp1250, Cp1252, Cp1253 };

// The character that byte B stands for; U+FFFD where the code page has none.
// Bytes below 0x80 are ASCII.
char32_t ZnakKodneStranice(TKodnaStranica Stranica, unsigned char B);

// The byte of character Cp in the code page, or 0 when it has none. ASCII
// (below 0x80) is its own byte; 0 itself has no byte.
unsigned char BajtKodneStranice(TKodnaStranica Stranica, char32_t Cp);
