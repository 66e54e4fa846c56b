// Golden files of byte formats: the file under tests/golden/ with its
// readable dump beside it, compared with what the code writes now.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "report/rtf_ispis.h"

namespace kvgolden {

namespace fs = std::filesystem;

inline std::string Citaj(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline void Pisi(const fs::path& p, const std::string& s)
{
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << s;
}

// Compares with tests/golden/<ime>.rtf, whose readable dump <ime>.txt beside
// it must describe its bytes; KV_UPDATE_GOLDEN=1 rewrites both. On a
// difference the actual document and its dump are written into the build
// folder, so that the change reads as a text diff.
inline void UsporediSGoldenom(const std::string& ime, const std::string& stvarno)
{
    const fs::path golden = fs::path(KV_GOLDEN_DIR) / (ime + ".rtf");
    const fs::path ispis = fs::path(KV_GOLDEN_DIR) / (ime + ".txt");
    const char* obnovi = std::getenv("KV_UPDATE_GOLDEN");
    if (obnovi && std::string(obnovi) == "1") {
        Pisi(golden, stvarno);
        Pisi(ispis, rtfispis::Ispis(stvarno));
        GTEST_SKIP() << "rewrote " << golden << " and " << ispis;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; run with KV_UPDATE_GOLDEN=1";
    const std::string ocekivano = Citaj(golden);
    EXPECT_EQ(Citaj(ispis), rtfispis::Ispis(ocekivano)) << ispis << " does not describe " << golden
                                                         << "; run with KV_UPDATE_GOLDEN=1";
    if (ocekivano == stvarno)
        return;
    const fs::path izlaz = fs::path(KV_TEST_OUT_DIR) / (ime + ".rtf");
    Pisi(izlaz, stvarno);
    Pisi(fs::path(KV_TEST_OUT_DIR) / (ime + ".txt"), rtfispis::Ispis(stvarno));
    size_t i = 0;
    while (i < ocekivano.size() && i < stvarno.size() && ocekivano[i] == stvarno[i])
        ++i;
    const size_t od = i > 80 ? i - 80 : 0;
    ADD_FAILURE() << ime << ".rtf differs from offset " << i << " (sizes " << ocekivano.size() << " and "
                  << stvarno.size() << "); actual and its dump written to " << izlaz << " and .txt"
                  << "\nexpected: ..." << ocekivano.substr(od, 160) << "\nactual:   ..." << stvarno.substr(od, 160);
}

}  // namespace kvgolden
