// The RTF renderers of the markup, URtfTekst (toggles on) and URtfDoslovno
// (toggles literal), on arbitrary texts: plain ASCII out, groups balanced,
// every character of the text accounted for.
#include <cstdint>
#include <string>

#include "report/rtf.h"
#include "provjera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);
    const std::string t = URtfTekst(s);
    const std::string d = URtfDoslovno(s);
    fuzz::ProvjeriRtf(t, false);
    fuzz::ProvjeriRtf(d, false);

    // Without toggles, braces, backslashes, tokens or bytes above 0x7F the
    // text is written as it is.
    bool obican = true;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        obican = obican && u < 0x80 && c != '{' && c != '}' && c != '\\';
    }
    if (obican) {
        fuzz::Provjeri(d == s, "literal RTF changed a plain text", s);
        if (s.find_first_of("_^*") == std::string::npos)
            fuzz::Provjeri(t == s, "RTF changed a plain text", s);
    }

    // Inside a document frame the whole stays one balanced group.
    TRtf r;
    r.Okvir(s, s, 1, 1, 2026);
    r.Poglavlje("1.", s);
    r.Stavka(s, d);
    r.Traka(t, RtfBoja::InfoPozadina, RtfBoja::Naslov);
    r.RedTablice({t, d}, {1000, 2000}, false, true, false);
    r.Slika(s, 1650, 700);
    r.Kraj();
    fuzz::ProvjeriRtf(r.Tekst, true);
    return 0;
}
