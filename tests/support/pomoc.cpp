#include "support/pomoc.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace kvtest {

fs::path NovaMapa(const std::string& Oznaka)
{
    std::string uzorak = (fs::temp_directory_path() / ("kvadrelon-" + Oznaka + "-XXXXXX")).string();
    if (!mkdtemp(uzorak.data()))
        throw std::runtime_error("cannot make a temporary folder " + uzorak);
    return uzorak;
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
