#include "support/pomoc.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace kvtest {

fs::path NovaMapa(const std::string& Oznaka)
{
    // create_directory reports whether it made the folder: a name taken by
    // another run is passed over.
    static std::mt19937_64 slucajni{std::random_device{}()};
    const char* znakovi = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int pokusaj = 0; pokusaj < 100; ++pokusaj) {
        std::string ime = "kvadrelon-" + Oznaka + "-";
        for (int i = 0; i < 10; ++i)
            ime += znakovi[slucajni() % 36];
        const fs::path put = fs::temp_directory_path() / ime;
        std::error_code ec;
        if (fs::create_directory(put, ec))
            return put;
    }
    throw std::runtime_error("cannot make a temporary folder for " + Oznaka);
}

std::string Procitaj(const fs::path& Put)
{
    std::ifstream f(Put, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::map<std::string, std::string> Snimka(const fs::path& Mapa)
{
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(Mapa)) {
        const std::string ime = e.path().lexically_relative(Mapa).string();
        if (e.is_symlink())
            m[ime] = "veza " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            m[ime] = Procitaj(e.path());
        else if (e.is_directory())
            m[ime] = "mapa";
        else
            m[ime] = "posebna";
    }
    return m;
}

TPrivremenaMapa::~TPrivremenaMapa()
{
    std::error_code ec;
    fs::remove_all(put, ec);
}

bool ImaProgram(const std::string& Ime)
{
    return std::system(("command -v '" + Ime + "' >/dev/null 2>&1").c_str()) == 0;
}

bool UCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

}  // namespace kvtest
