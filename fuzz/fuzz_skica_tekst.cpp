// The sketch's glyph mapping, USkicaTekst, and the code-page decoding the
// screen surface uses, on arbitrary texts.
#include <cstdint>
#include <string>

#include "design/markup.h"
#include "drawing/surface.h"
#include "provjera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);
    bool grcki = true;
    std::string izlaz = "x";
    USkicaTekst(s, grcki, izlaz);

    const bool ocekivano = s.find("{eps}") != std::string::npos || s.find("{ksi}") != std::string::npos ||
                           s.find("{zeta}") != std::string::npos || s.find("{sig}") != std::string::npos;
    fuzz::Provjeri(grcki == ocekivano, "Greek flag does not follow the tokens", s);
    // One byte per character at most, "{fi}" gives two bytes for four.
    fuzz::Provjeri(izlaz.size() <= s.size(), "glyph text longer than its markup", s);
    if (s.empty())
        fuzz::Provjeri(izlaz.empty(), "an empty text gave glyphs");

    // Every byte decodes to a valid UTF-8 sequence.
    const std::string utf8 = KodnaStranicaUUtf8(izlaz, grcki);
    for (size_t i = 0; i < utf8.size();) {
        const size_t prije = i;
        const char32_t cp = CitajUtf8(utf8, i);
        fuzz::Provjeri(i > prije, "decoding made no progress");
        std::string natrag;
        DodajUtf8(natrag, cp);
        fuzz::Provjeri(utf8.compare(prije, i - prije, natrag) == 0, "code-page text decodes to invalid UTF-8", s);
    }
    // Plain ASCII without tokens passes unchanged.
    bool ascii = s.find('{') == std::string::npos;
    for (char c : s)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        fuzz::Provjeri(izlaz == s && utf8 == s, "ASCII text changed", s);
    return 0;
}
