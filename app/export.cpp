#include "app/export.h"

#include <cstdio>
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
    return s.empty() ? "izvjestaj" : s;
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
