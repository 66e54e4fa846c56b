// Writing a file by name: whatever stands at the target, the write either
// puts the new bytes into a regular file (keeping its mode, its other names
// and a symbolic link to it) or fails with its reason and changes nothing.
#include <gtest/gtest.h>

// The kinds of files of a POSIX system; names on Windows are tested in
// files_names_test.cpp.
#ifndef _WIN32

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#if !defined(_WIN32)
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/files.h"
#include "support/pomoc.h"

// Kinds of files and permissions as POSIX has them.

namespace {

namespace fs = std::filesystem;

using kvtest::Procitaj;

void Napisi(const fs::path& put, const std::string& t) { std::ofstream(put, std::ios::binary) << t; }

int BrojStavki(const fs::path& d)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(d))
        ++n;
    return n;
}

mode_t Mod(const fs::path& p)
{
    struct stat s {};
    ::lstat(p.c_str(), &s);
    return s.st_mode & 07777;
}

class Pisanje : public testing::Test {
protected:
    fs::path d;
    mode_t maska = 0;
    void SetUp() override
    {
        maska = ::umask(022);
        d = fs::temp_directory_path() / ("kvadrelon-pisanje-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(d);
        fs::create_directories(d);
    }
    void TearDown() override
    {
        ::umask(maska);
        std::error_code ec;
        fs::remove_all(d, ec);
    }
};

// Every kind of target, and what the write must do with it. Prepare makes
// the target in the folder and returns the number of entries the folder
// must hold afterwards; Check looks at the target afterwards.
TEST_F(Pisanje, TargetKinds)
{
    struct Slucaj {
        const char* ime;
        std::function<void(const fs::path&)> pripremi;
        TIshodPisanja ishod;
        std::string razlog;  // empty on success
        std::function<void(const fs::path&)> provjeri;
    };
    const Slucaj slucajevi[] = {
        {"new file", [](const fs::path&) {}, TIshodPisanja::Zapisano, "",
         [](const fs::path& t) {
             EXPECT_EQ(Procitaj(t), "novo");
             EXPECT_EQ(Mod(t), 0666 & ~0022);
         }},
        {"regular file keeps its 0600 mode", [](const fs::path& t) { Napisi(t, "staro"); fs::permissions(t, fs::perms::owner_read | fs::perms::owner_write); },
         TIshodPisanja::Zapisano, "",
         [](const fs::path& t) {
             EXPECT_EQ(Procitaj(t), "novo");
             EXPECT_EQ(Mod(t), 0600u);
         }},
        {"hard link keeps both names", [](const fs::path& t) { Napisi(t, "staro"); fs::create_hard_link(t, t.parent_path() / "drugo.rtf"); },
         TIshodPisanja::Zapisano, "",
         [](const fs::path& t) {
             EXPECT_EQ(Procitaj(t), "novo");
             EXPECT_EQ(Procitaj(t.parent_path() / "drugo.rtf"), "novo");
             EXPECT_EQ(fs::hard_link_count(t), 2u);
         }},
        {"symbolic link is written through", [](const fs::path& t) { Napisi(t.parent_path() / "pravi.rtf", "staro"); fs::create_symlink("pravi.rtf", t); },
         TIshodPisanja::Zapisano, "",
         [](const fs::path& t) {
             EXPECT_TRUE(fs::is_symlink(t));
             EXPECT_EQ(Procitaj(t.parent_path() / "pravi.rtf"), "novo");
         }},
        {"dangling link", [](const fs::path& t) { fs::create_symlink("nema.rtf", t); },
         TIshodPisanja::NijeDatoteka, "to nije obična datoteka, nego veza koja ne vodi do datoteke",
         [](const fs::path& t) { EXPECT_TRUE(fs::is_symlink(t)); }},
        {"directory", [](const fs::path& t) { fs::create_directory(t); }, TIshodPisanja::NijeDatoteka,
         "to nije obična datoteka, nego mapa", [](const fs::path& t) { EXPECT_TRUE(fs::is_directory(t)); }},
        // Opening a FIFO to write waits for a reader for good.
        {"FIFO", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0644), 0); }, TIshodPisanja::NijeDatoteka,
         "to nije obična datoteka, nego cijev (FIFO)", [](const fs::path& t) { EXPECT_TRUE(fs::is_fifo(t)); }},
        {"link to a character device", [](const fs::path& t) { fs::create_symlink("/dev/null", t); },
         TIshodPisanja::NijeDatoteka, "to nije obična datoteka, nego uređaj",
         [](const fs::path& t) {
             EXPECT_TRUE(fs::is_symlink(t));
             EXPECT_TRUE(fs::is_character_file("/dev/null"));
         }},
        {"socket",
         [](const fs::path& t) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             ASSERT_LT(t.string().size(), sizeof a.sun_path);
             std::snprintf(a.sun_path, sizeof a.sun_path, "%s", t.c_str());
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
             ::close(s);
         },
         TIshodPisanja::NijeDatoteka, "to nije obična datoteka, nego utičnica",
         [](const fs::path& t) { EXPECT_TRUE(fs::is_socket(t)); }},
        {"write-protected file", [](const fs::path& t) { Napisi(t, "staro"); fs::permissions(t, fs::perms::owner_read); },
         TIshodPisanja::ZasticenaDatoteka, "datoteka je zaštićena od pisanja",
         [](const fs::path& t) { EXPECT_EQ(Procitaj(t), "staro"); }},
        {"missing folder", [](const fs::path&) {}, TIshodPisanja::NemaMape, "mapa ne postoji", [](const fs::path&) {}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        const fs::path m = d / s.ime;
        fs::create_directory(m);
        const fs::path t = std::string(s.ime) == "missing folder" ? m / "nema" / "cilj.rtf" : m / "cilj.rtf";
        s.pripremi(t);
        const int prije = BrojStavki(m);
        const TRezultatPisanja r = ZapisiDatoteku(t.string(), "novo");
        EXPECT_EQ(r.Ishod, s.ishod);
        EXPECT_EQ(RazlogNeuspjeha(r), s.razlog);
        s.provjeri(t);
        EXPECT_EQ(BrojStavki(m), prije + (prije == 0 && r ? 1 : 0)) << "a temporary file was left behind";
    }
}

TEST_F(Pisanje, ExistingFileIsKeptWithoutReplace)
{
    const fs::path t = d / "a.rtf";
    Napisi(t, "staro");
    TNacinPisanja n;
    n.Prepisi = false;
    const TRezultatPisanja r = ZapisiDatoteku(t.string(), "novo", n);
    EXPECT_EQ(r.Ishod, TIshodPisanja::Postoji);
    EXPECT_EQ(Procitaj(t), "staro");
    EXPECT_EQ(BrojStavki(d), 1);
    EXPECT_TRUE(ZapisiDatoteku((d / "b.rtf").string(), "novo", n));
    EXPECT_EQ(Procitaj(d / "b.rtf"), "novo");
}

// A shared folder: the file is private, and neither a link planted under
// its name nor another user's file is followed or replaced.
TEST_F(Pisanje, PrivateModeInASharedFolder)
{
    TNacinPisanja n;
    n.Privatno = true;
    const fs::path t = d / "izvjestaj.rtf";
    ASSERT_TRUE(ZapisiDatoteku(t.string(), "prvi", n));
    EXPECT_EQ(Mod(t), 0600u);
    ASSERT_TRUE(ZapisiDatoteku(t.string(), "drugi", n));
    EXPECT_EQ(Procitaj(t), "drugi");
    EXPECT_EQ(Mod(t), 0600u);

    Napisi(d / "meta.txt", "tudje");
    fs::create_symlink(d / "meta.txt", d / "veza.rtf");
    EXPECT_EQ(ZapisiDatoteku((d / "veza.rtf").string(), "novo", n).Ishod, TIshodPisanja::TudjaDatoteka);
    EXPECT_EQ(Procitaj(d / "meta.txt"), "tudje");
    EXPECT_TRUE(fs::is_symlink(d / "veza.rtf"));

    if (::geteuid() != 0) {
        std::cout << "[  SKIPPED ] another user's file: needs root to give a file away\n";
        return;
    }
    const fs::path tudja = d / "tudja.rtf";
    Napisi(tudja, "tudje");
    ASSERT_EQ(::chown(tudja.c_str(), 65534, 65534), 0);
    EXPECT_EQ(ZapisiDatoteku(tudja.string(), "novo", n).Ishod, TIshodPisanja::TudjaDatoteka);
    EXPECT_EQ(Procitaj(tudja), "tudje");
    EXPECT_EQ(BrojStavki(d), 4);
}

// A folder that refuses writing; root is not stopped by permissions.
TEST_F(Pisanje, FolderWithoutPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root: folder permissions do not stop root";
    fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
    const TRezultatPisanja r = ZapisiDatoteku((d / "a.rtf").string(), "x");
    fs::permissions(d, fs::perms::owner_all);
    EXPECT_EQ(r.Ishod, TIshodPisanja::NemaDozvole);
    EXPECT_EQ(RazlogNeuspjeha(r), "nema dozvole za pisanje");
    EXPECT_EQ(BrojStavki(d), 0);
}

// Links, hard links and folders through links lead to one file; a link that
// leads nowhere leads to the file a write through it would create.
TEST_F(Pisanje, SameFileThroughLinks)
{
    const std::string x = (d / "x.rtf").string();
    fs::create_directory(d / "m");
    fs::create_directory_symlink("m", d / "m2");
    fs::create_symlink("x.rtf", d / "veza");
    fs::create_symlink("veza", d / "veza2");
    fs::create_symlink("../x.rtf", d / "m" / "gore");
    EXPECT_TRUE(IstaDatoteka((d / "veza").string(), x)) << "a link to a file not yet there";
    EXPECT_TRUE(IstaDatoteka((d / "veza2").string(), x)) << "through two links";
    EXPECT_TRUE(IstaDatoteka((d / "m2" / "gore").string(), x)) << "through a folder link";
    Napisi(d / "x.rtf", "x");
    fs::create_hard_link(d / "x.rtf", d / "tvrda");
    for (const char* ime : {"veza", "veza2", "tvrda", "m2/gore", "m/../x.rtf"})
        EXPECT_TRUE(IstaDatoteka((d / ime).string(), x)) << ime;
    EXPECT_TRUE(IstaDatoteka((d / "m2" / "y").string(), (d / "m" / "y").string()));
    EXPECT_FALSE(IstaDatoteka((d / "m" / "x.rtf").string(), x));
    EXPECT_FALSE(IstaDatoteka((d / "m").string(), x));
}

// A read-only medium is named as such, for a file that is there and for a
// new one. It is mounted in a namespace of a child process of its own (a
// system that does not allow that skips the test).
TEST_F(Pisanje, ReadOnlyMedium)
{
    const fs::path m = d / "medij";
    fs::create_directory(m);
    const pid_t dijete = ::fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(77);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("kvadrelon", m.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        Napisi(m / "a.rtf", "staro");
        if (::mount(nullptr, m.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        const TRezultatPisanja postojeca = ZapisiDatoteku((m / "a.rtf").string(), "novo");
        const TRezultatPisanja nova = ZapisiDatoteku((m / "b.rtf").string(), "novo");
        const bool ok = postojeca.Ishod == TIshodPisanja::SamoZaCitanje && nova.Ishod == TIshodPisanja::SamoZaCitanje &&
                        RazlogNeuspjeha(nova) == "medij je samo za čitanje" && Procitaj(m / "a.rtf") == "staro" &&
                        !fs::exists(m / "b.rtf");
        if (!ok)
            std::cerr << RazlogNeuspjeha(postojeca) << " / " << RazlogNeuspjeha(nova) << '\n';
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(dijete, &status, 0), dijete);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no mount namespace for a read-only medium";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(BrojStavki(m), 0) << "the medium was the child's own";
}

}  // namespace
#endif

#endif  // _WIN32
