// Checks shared by the fuzz targets. A broken check prints what broke and
// aborts, which libFuzzer records as a crash with its input.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Pad(const char* sto, std::string_view detalj = {})
{
    std::fprintf(stderr, "PROVJERA: %s", sto);
    if (!detalj.empty())
        std::fprintf(stderr, " [%.*s]", static_cast<int>(std::min<size_t>(detalj.size(), 400)), detalj.data());
    std::fprintf(stderr, "\n");
    std::abort();
}

inline void Provjeri(bool uvjet, const char* sto, std::string_view detalj = {})
{
    if (!uvjet)
        Pad(sto, detalj);
}

inline bool Slovo(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number text that FormatBroj writes for a value that is not finite: "NaN",
// "INF" or "-INF" standing as a word of its own.
inline bool ImaNebroj(std::string_view s)
{
    for (std::string_view w : {std::string_view("NaN"), std::string_view("INF")}) {
        for (size_t p = s.find(w); p != std::string_view::npos; p = s.find(w, p + 1)) {
            const bool lijevo = p == 0 || !Slovo(s[p - 1]);
            const bool desno = p + w.size() >= s.size() || !Slovo(s[p + w.size()]);
            if (lijevo && desno)
                return true;
        }
    }
    return false;
}

// RTF as this program writes it: plain ASCII, groups balanced ("\{", "\}"
// and "\\" are escapes, not groups).
inline void ProvjeriRtf(std::string_view r, bool cijeliDokument)
{
    int dubina = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const auto c = static_cast<unsigned char>(r[i]);
        Provjeri(c < 0x80, "RTF holds a byte above 0x7F", r.substr(i > 40 ? i - 40 : 0, 80));
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '{')
            ++dubina;
        if (c == '}')
            Provjeri(--dubina >= 0, "RTF closes a group it did not open", r.substr(i > 40 ? i - 40 : 0, 80));
        if (cijeliDokument && i > 0)
            Provjeri(dubina > 0 || i + 1 == r.size(), "RTF document group closed before the end");
    }
    Provjeri(dubina == 0, "RTF leaves a group open", r.substr(r.size() > 80 ? r.size() - 80 : 0));
}

}  // namespace fuzz
