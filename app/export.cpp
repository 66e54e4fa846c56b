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
    if (fs::is_directory(cilj, ec))
        return false;

    static std::mt19937_64 slucajni{std::random_device{}()};
    fs::path privremena = cilj;
    privremena += ".~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp";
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
