// File names through the writing module on every system: names with
// Croatian letters are written, found and read back under their real names
// (on Windows through the UTF-16 API), and the outcomes that do not depend on
// the system's kinds of files are the same everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/files.h"

namespace {

namespace fs = std::filesystem;

class Imena : public testing::Test {
protected:
    fs::path d = fs::temp_directory_path() /
                 ("kvadrelon-imena-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override
    {
        fs::remove_all(d);
        fs::create_directories(d);
    }
    void TearDown() override
    {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(d, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(d, ec);
    }
    std::string U(const std::string& ime) const { return PutUtf8(d / PutIzUtf8(ime)); }
};

std::string Procitaj(const std::string& put)
{
    TUlaznaDatoteka f = OtvoriZaCitanje(put);
    std::string r;
    char b[7];  // small, so that reading goes on past the first piece
    for (long n; f.Opisnik >= 0 && (n = CitajDio(f, b, sizeof b)) > 0;)
        r.append(b, static_cast<size_t>(n));
    Zatvori(f);
    return r;
}

TEST(PutUtf8, RoundTripOfCroatianLetters)
{
    for (const std::string s : {"Ploča P1.rtf", "ČĆĐŠŽ čćđšž", "mapa/Greda ž.wmf", "\xF0\x9F\x98\x80.rtf", ""})
        EXPECT_EQ(PutUtf8(PutIzUtf8(s)), s);
    // bytes that are not UTF-8 (a CSV in Windows-1250) still make a name
    EXPECT_NO_THROW(PutUtf8(PutIzUtf8("Plo\xE8" "a")));
    EXPECT_FALSE(PutUtf8(PutIzUtf8("Plo\xE8" "a")).empty());
    // the path holds the letters, not their bytes one by one
    EXPECT_EQ(PutIzUtf8("č").native().size(), sizeof(fs::path::value_type) == 1 ? 2u : 1u);
}

TEST_F(Imena, CroatianNamesAreWrittenUnderTheirRealNames)
{
    for (const std::string ime : {"Ploča P1.rtf", "ČĆĐŠŽ čćđšž.wmf", "Greda đ.csv"}) {
        const std::string put = U(ime);
        const TRezultatPisanja r = ZapisiDatoteku(put, "sadrzaj " + ime);
        ASSERT_TRUE(r) << ime << ": " << RazlogNeuspjeha(r);
        EXPECT_EQ(r.Putanja, put);
        EXPECT_EQ(VrstaPuta(put), TVrstaPuta::Datoteka) << ime;
        EXPECT_EQ(Procitaj(put), "sadrzaj " + ime);
        const TUlaznaDatoteka f = OtvoriZaCitanje(put);
        EXPECT_EQ(f.Velicina, static_cast<std::int64_t>(("sadrzaj " + ime).size()));
        TUlaznaDatoteka z = f;
        Zatvori(z);
    }
    // the folder holds exactly these names, as UTF-8
    std::vector<std::string> imena;
    for (const auto& e : fs::directory_iterator(d))
        imena.push_back(PutUtf8(e.path().filename()));
    std::sort(imena.begin(), imena.end());
    EXPECT_EQ(imena, (std::vector<std::string>{"Greda đ.csv", "Ploča P1.rtf", "ČĆĐŠŽ čćđšž.wmf"}));

    // a folder with a Croatian name
    const std::string mapa = U("Izvještaji ž");
    ASSERT_TRUE(OsigurajMapu(mapa));
    EXPECT_EQ(VrstaPuta(mapa), TVrstaPuta::Mapa);
    EXPECT_TRUE(ZapisiDatoteku(mapa + "/Ploča.rtf", "x"));
    EXPECT_EQ(Procitaj(mapa + "/Ploča.rtf"), "x");
}

TEST_F(Imena, OutcomesEverywhere)
{
    const std::string put = U("Greda č.rtf");
    ASSERT_TRUE(ZapisiDatoteku(put, "prvi"));
    ASSERT_TRUE(ZapisiDatoteku(put, "drugi"));
    EXPECT_EQ(Procitaj(put), "drugi");

    TNacinPisanja bez;
    bez.Prepisi = false;
    EXPECT_EQ(ZapisiDatoteku(put, "treci", bez).Ishod, TIshodPisanja::Postoji);
    EXPECT_EQ(Procitaj(put), "drugi");
    EXPECT_TRUE(ZapisiDatoteku(U("nova ć.rtf"), "n", bez));

    EXPECT_EQ(ZapisiDatoteku(U("nema ž/a.rtf"), "x").Ishod, TIshodPisanja::NemaMape);
    ASSERT_TRUE(OsigurajMapu(U("mapa š.rtf")));
    const TRezultatPisanja m = ZapisiDatoteku(U("mapa š.rtf"), "x");
    EXPECT_EQ(m.Ishod, TIshodPisanja::NijeDatoteka);
    EXPECT_EQ(RazlogNeuspjeha(m), "to nije obična datoteka, nego mapa");
    EXPECT_EQ(ZapisiDatoteku("", "x").Ishod, TIshodPisanja::PrazanNaziv);

    fs::permissions(d / PutIzUtf8("Greda č.rtf"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(ZapisiDatoteku(put, "x").Ishod, TIshodPisanja::ZasticenaDatoteka);
    EXPECT_EQ(Procitaj(put), "drugi");

    EXPECT_EQ(VrstaPuta(U("nema.rtf")), TVrstaPuta::Nema);
    EXPECT_TRUE(OtvoriZaCitanje(U("mapa š.rtf")).JeMapa);
    EXPECT_LT(OtvoriZaCitanje(U("nema.rtf")).Opisnik, 0);
    // nothing but these files and the folder is left behind: no temporary file
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d))
        ++n;
    EXPECT_EQ(n, 3);
}

#ifdef _WIN32
// A device name opens a device, not a file: never written, whatever follows
// it after a dot.
TEST_F(Imena, DeviceNamesAreNotFiles)
{
    for (const char* ime : {"NUL", "nul.rtf", "CON", "COM1.rtf", "LPT1", "AUX.txt"}) {
        const TRezultatPisanja r = ZapisiDatoteku(U(ime), "x");
        EXPECT_EQ(r.Ishod, TIshodPisanja::NijeDatoteka) << ime;
        EXPECT_EQ(VrstaPuta(U(ime)), TVrstaPuta::Posebna) << ime;
    }
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d))
        ++n;
    EXPECT_EQ(n, 0);
}
#endif

// One file however its name is written, existing or not yet; another folder
// or another name is another file.
TEST_F(Imena, SameFileHoweverWritten)
{
    const std::string x = U("žica.rtf");
    const fs::path prije = fs::current_path();
    fs::current_path(d);
    for (const bool postoji : {false, true}) {
        SCOPED_TRACE(postoji ? "existing" : "new");
        if (postoji)
            std::ofstream(PutIzUtf8(x)) << "x";
        std::vector<std::string> ista = {"žica.rtf", "./žica.rtf", "pod/../žica.rtf", x,
                                         PutUtf8(d / "." / PutIzUtf8("žica.rtf"))};
#ifdef _WIN32
        ista.push_back("ŽICA.RTF");
#endif
        fs::create_directory(d / "pod");
        for (const std::string& a : ista) {
            SCOPED_TRACE(a);
            EXPECT_TRUE(IstaDatoteka(a, x));
            EXPECT_TRUE(IstaDatoteka(x, a));
        }
        for (const std::string& a : {std::string("pod/žica.rtf"), std::string("žica.rtf.pdf"), std::string("žic.rtf")})
            EXPECT_FALSE(IstaDatoteka(a, x)) << a;
        fs::remove(d / "pod");
    }
    fs::current_path(prije);
}

}  // namespace
