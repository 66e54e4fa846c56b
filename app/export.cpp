#include "app/export.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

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
        s.insert(kraj, 1, '_');  // the char form: g++ 12 warns falsely (-Wrestrict) for a literal here
    return s;
}

bool SpremiTekst(const std::string& Putanja, const std::string& Tekst)
{
    namespace fs = std::filesystem;
    const fs::path cilj = fs::u8path(Putanja);
    std::error_code ec;
    const fs::file_status stanje = fs::status(cilj, ec);
    if (fs::is_directory(stanje))
        return false;
    // A file that exists but cannot be written (write-protected, or held by
    // another program) is left alone: the caller tries another name.
    if (fs::exists(stanje)) {
        constexpr auto pisanje = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if ((stanje.permissions() & pisanje) == fs::perms::none)
            return false;
        std::ofstream proba(cilj, std::ios::binary | std::ios::app);
        if (!proba)
            return false;
    }

    // The temporary file has a short name of its own, so that it fits
    // wherever the target's name fits.
    static std::mt19937_64 slucajni{std::random_device{}()};
    const fs::path privremena =
        cilj.parent_path() / (".kvadrelon~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp");
    {
        std::ofstream f(privremena, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        f.write(Tekst.data(), static_cast<std::streamsize>(Tekst.size()));
        f.close();
        if (!f) {
            fs::remove(privremena, ec);
            return false;
        }
    }
    fs::rename(privremena, cilj, ec);
    if (ec) {
        fs::remove(privremena, ec);
        return false;
    }
    return true;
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
