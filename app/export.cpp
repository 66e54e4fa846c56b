#include "app/export.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "app/toolkit.h"
#include "design/markup.h"

std::string ImeDatoteke(const std::string& Naslov)
{
    constexpr std::string_view zabranjeni = "\"*/:<>?\\|";
    std::string s = Naslov;
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || zabranjeni.find(c) != std::string_view::npos)
            c = '_';
    }
    s = Obrezi(s);

    size_t i = 0;
    for (int znakova = 0; i < s.size() && znakova < 60; ++znakova)
        CitajUtf8(s, i);
    s.resize(i);
    if (s.empty())
        return "izvjestaj";

    // Windows reserves device names whatever follows them after a dot, in
    // any case, with blanks before the dot ignored ("con .rtf" is CON).
    // Reports travel between systems, so the rule holds everywhere: "_"
    // after the name makes it an ordinary file.
    const size_t tocka = s.find('.');
    size_t kraj = tocka == std::string::npos ? s.size() : tocka;
    while (kraj > 0 && s[kraj - 1] == ' ')
        --kraj;
    std::string osnova = s.substr(0, kraj);
    for (char& c : osnova)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    static constexpr std::string_view rezervirana[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    bool rezervirano = std::find(std::begin(rezervirana), std::end(rezervirana), osnova) != std::end(rezervirana);
    // COM0 to COM9 and LPT0 to LPT9, also with a superscript 1, 2 or 3.
    if ((osnova.starts_with("COM") || osnova.starts_with("LPT")) &&
        ((osnova.size() == 4 && osnova[3] >= '0' && osnova[3] <= '9') ||
         osnova.substr(3) == "\xC2\xB9" || osnova.substr(3) == "\xC2\xB2" || osnova.substr(3) == "\xC2\xB3"))
        rezervirano = true;
    if (rezervirano)
        s.insert(kraj, "_");
    return s;
}

bool SpremiTekst(const std::string& Putanja, const std::string& Tekst)
{
    return static_cast<bool>(ZapisiDatoteku(Putanja, Tekst));
}

namespace {

// Ten names in one folder: stem.rtf, then stem_1.rtf to stem_9.rtf.
std::string SpremiUMapu(const std::string& Mapa, const std::string& Stem, const std::string& Rtf,
                        const TNacinPisanja& Nacin)
{
    for (int pokusaj = 0; pokusaj <= 9; ++pokusaj) {
        const std::string put =
            Mapa + Stem + (pokusaj == 0 ? std::string() : "_" + std::to_string(pokusaj)) + ".rtf";
        if (ZapisiDatoteku(put, Rtf, Nacin))
            return put;
    }
    return {};
}

}  // namespace

std::string SpremiIzvjestaj(TAlati& Alati, const std::string& Stem, const std::string& Rtf)
{
    std::string put = SpremiUMapu(Alati.MapaPrograma(), Stem, Rtf, {});
    if (!put.empty())
        return put;
    // An installed program's folder is not the user's to write: the
    // documents come next, and the shared temporary folder only privately.
    const std::string dokumenti = Alati.MapaDokumenata();
    if (!dokumenti.empty()) {
        const std::string mapa = dokumenti + MapaKvadrelon;
        if (OsigurajMapu(mapa)) {
            put = SpremiUMapu(mapa + "/", Stem, Rtf, {});
            if (!put.empty())
                return put;
        }
    }
    TNacinPisanja privatno;
    privatno.Privatno = true;
    return SpremiUMapu(Alati.PrivremenaMapa(), Stem, Rtf, privatno);
}

std::string MapaDatoteke(const std::string& Putanja)
{
    const size_t k = Putanja.find_last_of('/');
    return k == std::string::npos ? std::string() : Putanja.substr(0, k + 1);
}
