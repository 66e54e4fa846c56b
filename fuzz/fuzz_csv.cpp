// The batch input of kvadrelon-cli: an arbitrary CSV file through the whole
// command-line front end. Nothing may crash; every row of the summary starts
// with its row number, every complaint names its row or the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "provjera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static const std::string put = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("kvadrelon-fuzz-" + std::to_string(getpid()) + ".csv")).string();
        std::atexit([] { std::remove((std::filesystem::temp_directory_path() /
                                      ("kvadrelon-fuzz-" + std::to_string(getpid()) + ".csv")).c_str()); });
        return p;
    }();
    {
        std::ofstream f(put, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostringstream out, err;
    const int kod = PokreniCli({"--csv", put, "--datum", "15.12.2026", "--decimalni-znak", ","}, out, err);
    fuzz::Provjeri(kod == 0 || kod == 1 || kod == 2, "exit status", std::to_string(kod));

    std::istringstream izlaz(out.str());
    std::string red;
    bool zaglavlje = true;
    while (std::getline(izlaz, red)) {
        if (zaglavlje) {
            fuzz::Provjeri(red == "red;naslov;element;As1,req;armatura;savijanje;posmik;napomene", "summary header", red);
            zaglavlje = false;
            continue;
        }
        // A quoted field may hold a line break of a message: such a line is
        // the rest of the previous row.
        if (!red.empty() && red[0] >= '0' && red[0] <= '9')
            fuzz::Provjeri(red.find(';') != std::string::npos, "summary row without fields", red);
        fuzz::Provjeri(!fuzz::ImaNebroj(red), "summary with a number that is not finite", red);
    }
    std::istringstream greske(err.str());
    while (std::getline(greske, red))
        fuzz::Provjeri(red.rfind("Red ", 0) == 0 || red.rfind("Nepoznat stupac", 0) == 0 ||
                           red.rfind("Datoteka ", 0) == 0 || red.empty() || red[0] == 'O',
                       "complaint without its row", red);
    return 0;
}
