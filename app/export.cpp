#include "app/export.h"

#include <string_view>

#include "app/files.h"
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

    // A device name stays a device on Windows whatever follows it; reports
    // travel between systems, so a "_" after it makes an ordinary file on
    // every system.
    if (const size_t n = UredjajUImenu(s))
        s.insert(n, "_");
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
        std::string put = Mapa + Stem;
        if (pokusaj > 0) {
            put += '_';
            put += std::to_string(pokusaj);
        }
        put += ".rtf";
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
            put = SpremiUMapu(PutUtf8(PutIzUtf8(mapa) / ""), Stem, Rtf, {});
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
#ifdef _WIN32
    // Windows paths come with either separator (Qt's dialogs give "\\").
    const size_t k = Putanja.find_last_of("/\\");
#else
    const size_t k = Putanja.find_last_of('/');
#endif
    return k == std::string::npos ? std::string() : Putanja.substr(0, k + 1);
}

bool JePdfPutanja(const std::string& Putanja)
{
    if (Putanja.size() < 4)
        return false;
    std::string k = Putanja.substr(Putanja.size() - 4);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return k == ".pdf";
}
