#include "app/files.h"

#include <algorithm>
#include <filesystem>
#include <random>

#if defined(_WIN32)
// Windows: names cross as UTF-16 through std::filesystem. The file is
// written beside the target and renamed over it; links, modes and owners
// are left to the system.
#include <fcntl.h>
#include <fstream>
#include <io.h>
#include <sys/stat.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::string RazlogNeuspjeha(const TRezultatPisanja& R)
{
    switch (R.Ishod) {
    case TIshodPisanja::Zapisano:
        return {};
    case TIshodPisanja::Postoji:
        return "datoteka već postoji";
    case TIshodPisanja::NijeDatoteka:
        return "to nije obična datoteka, nego " + (R.Vrsta.empty() ? std::string("mapa") : R.Vrsta);
    case TIshodPisanja::ZasticenaDatoteka:
        return "datoteka je zaštićena od pisanja";
    case TIshodPisanja::TudjaDatoteka:
        return "datoteka je veza ili pripada drugom korisniku";
    case TIshodPisanja::NemaMape:
        return "mapa ne postoji";
    case TIshodPisanja::NemaDozvole:
        return "nema dozvole za pisanje";
    case TIshodPisanja::NemaProstora:
        return "nema mjesta na disku";
    case TIshodPisanja::PrazanNaziv:
        return "naziv datoteke je prazan";
    case TIshodPisanja::Greska:
        break;
    }
    return "greška pri pisanju";
}

#if !defined(_WIN32)

namespace {

namespace fs = std::filesystem;

// The folder part of a path ("." for a bare name) and the name part.
std::string Mapa(const std::string& Put)
{
    const size_t k = Put.find_last_of('/');
    if (k == std::string::npos)
        return ".";
    return k == 0 ? "/" : Put.substr(0, k);
}

TIshodPisanja IzGreske(int e)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR:
        return TIshodPisanja::NemaMape;
    case EACCES:
    case EPERM:
    case EROFS:
        return TIshodPisanja::NemaDozvole;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TIshodPisanja::NemaProstora;
    case EISDIR:
        return TIshodPisanja::NijeDatoteka;
    default:
        return TIshodPisanja::Greska;
    }
}

std::string VrstaPosebne(mode_t m)
{
    if (S_ISDIR(m))
        return "mapa";
    if (S_ISFIFO(m))
        return "cijev (FIFO)";
    if (S_ISCHR(m) || S_ISBLK(m))
        return "uređaj";
    if (S_ISSOCK(m))
        return "utičnica";
    return "posebna datoteka";
}

bool PisiSve(int fd, const std::string& b)
{
    size_t n = 0;
    while (n < b.size()) {
        const ssize_t w = ::write(fd, b.data() + n, b.size() - n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        n += static_cast<size_t>(w);
    }
    return true;
}

// A file with more than one name keeps all of them: it is written in place,
// after the space for the new bytes has been reserved, so that a full disk
// stops the write before the first byte changes.
TRezultatPisanja PisiNaMjestu(const std::string& Put, const std::string& Bajtovi, const struct stat& Staro,
                              bool Trajno)
{
    TRezultatPisanja r;
    r.Putanja = Put;
    const int fd = ::open(Put.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.Ishod = IzGreske(errno);
        return r;
    }
    struct stat s {};
    int e = 0;
    if (::fstat(fd, &s) != 0 || s.st_dev != Staro.st_dev || s.st_ino != Staro.st_ino || !S_ISREG(s.st_mode)) {
        r.Ishod = TIshodPisanja::Greska;
    } else if (!Bajtovi.empty() && (e = ::posix_fallocate(fd, 0, static_cast<off_t>(Bajtovi.size()))) != 0 &&
               e != EOPNOTSUPP && e != EINVAL) {
        r.Ishod = IzGreske(e);
    } else if (!PisiSve(fd, Bajtovi) || ::ftruncate(fd, static_cast<off_t>(Bajtovi.size())) != 0 ||
               (Trajno && ::fsync(fd) != 0)) {
        r.Ishod = IzGreske(errno);
    } else {
        r.Ishod = TIshodPisanja::Zapisano;
    }
    ::close(fd);
    return r;
}

}  // namespace

TRezultatPisanja ZapisiDatoteku(const std::string& Putanja, const std::string& Bajtovi, const TNacinPisanja& Nacin)
{
    TRezultatPisanja r;
    r.Putanja = Putanja;
    if (Putanja.empty()) {
        r.Ishod = TIshodPisanja::PrazanNaziv;
        return r;
    }
    std::string cilj = Putanja;
    struct stat s {};
    bool postoji = ::lstat(cilj.c_str(), &s) == 0;
    if (!postoji && errno != ENOENT) {
        r.Ishod = IzGreske(errno);
        return r;
    }
    if (postoji && S_ISLNK(s.st_mode)) {
        if (Nacin.Privatno) {
            r.Ishod = TIshodPisanja::TudjaDatoteka;
            return r;
        }
        // Written through: the link stays and the file it leads to gets the
        // bytes. A link that leads nowhere is refused.
        std::error_code ec;
        const fs::path kamo = fs::canonical(fs::u8path(Putanja), ec);
        if (ec) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = "veza koja ne vodi do datoteke";
            return r;
        }
        cilj = kamo.string();
        r.Putanja = cilj;
        postoji = ::lstat(cilj.c_str(), &s) == 0;
        if (!postoji) {
            r.Ishod = IzGreske(errno);
            return r;
        }
    }
    if (postoji) {
        if (!S_ISREG(s.st_mode)) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = VrstaPosebne(s.st_mode);
            return r;
        }
        if (!Nacin.Prepisi) {
            r.Ishod = TIshodPisanja::Postoji;
            return r;
        }
        if (Nacin.Privatno && s.st_uid != ::geteuid()) {
            r.Ishod = TIshodPisanja::TudjaDatoteka;
            return r;
        }
        // A file without any write permission is left alone (root too would
        // be allowed to write it).
        if ((s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(cilj.c_str(), W_OK) != 0) {
            r.Ishod = TIshodPisanja::ZasticenaDatoteka;
            return r;
        }
        if (s.st_nlink > 1 && !Nacin.Privatno)
            return PisiNaMjestu(cilj, Bajtovi, s, Nacin.Trajno);
    }

    // The temporary file has a short name of its own, so that it fits
    // wherever the target's name fits.
    static std::mt19937_64 slucajni{std::random_device{}()};
    const std::string mapa = Mapa(cilj);
    std::string privremena;
    int fd = -1;
    for (int pokusaj = 0; pokusaj < 20 && fd < 0; ++pokusaj) {
        privremena = mapa + "/.kvadrelon~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp";
        fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        r.Ishod = IzGreske(errno);
        return r;
    }
    mode_t mod = 0600;
    if (postoji && !Nacin.Privatno) {
        mod = s.st_mode & 07777;
    } else if (!Nacin.Privatno) {
        const mode_t maska = ::umask(0);
        ::umask(maska);
        mod = 0666 & ~maska;
    }
    bool ok = PisiSve(fd, Bajtovi);
    int greska = ok ? 0 : errno;
    if (ok && postoji && !Nacin.Privatno && s.st_gid != 0)
        [[maybe_unused]] const int g = ::fchown(fd, static_cast<uid_t>(-1), s.st_gid);
    if (ok && (::fchmod(fd, mod) != 0 || (Nacin.Trajno && ::fsync(fd) != 0))) {
        ok = false;
        greska = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        greska = errno;
    }
    if (ok) {
        if (Nacin.Prepisi) {
            if (::rename(privremena.c_str(), cilj.c_str()) != 0) {
                ok = false;
                greska = errno;
            }
        } else if (::link(privremena.c_str(), cilj.c_str()) == 0) {
            ::unlink(privremena.c_str());
        } else {
            // link() fails with EEXIST when the name was taken meanwhile;
            // a file system without hard links gets a checked rename.
            greska = errno;
            ok = false;
            if (greska == EPERM || greska == EOPNOTSUPP || greska == EXDEV) {
                struct stat t {};
                if (::lstat(cilj.c_str(), &t) != 0 && errno == ENOENT && ::rename(privremena.c_str(), cilj.c_str()) == 0)
                    ok = true;
            } else if (greska == EEXIST) {
                ::unlink(privremena.c_str());
                r.Ishod = TIshodPisanja::Postoji;
                return r;
            }
        }
    }
    if (!ok) {
        ::unlink(privremena.c_str());
        r.Ishod = IzGreske(greska);
        return r;
    }
    r.Ishod = TIshodPisanja::Zapisano;
    return r;
}

bool OsigurajMapu(const std::string& Mapa)
{
    if (::mkdir(Mapa.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    struct stat s {};
    return ::stat(Mapa.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

TVrstaPuta VrstaPuta(const std::string& Putanja)
{
    struct stat s {};
    if (::lstat(Putanja.c_str(), &s) != 0)
        return errno == ENOENT ? TVrstaPuta::Nema : TVrstaPuta::Greska;
    if (S_ISREG(s.st_mode))
        return TVrstaPuta::Datoteka;
    if (S_ISDIR(s.st_mode))
        return TVrstaPuta::Mapa;
    return TVrstaPuta::Posebna;
}

TUlaznaDatoteka OtvoriZaCitanje(const std::string& Putanja)
{
    TUlaznaDatoteka d;
    // Opened without waiting: a FIFO without a writer would block the open
    // for good; read, it is at its end at once.
    d.Opisnik = ::open(Putanja.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (d.Opisnik < 0)
        return d;
    const int zastavice = ::fcntl(d.Opisnik, F_GETFL);
    if (zastavice < 0 || ::fcntl(d.Opisnik, F_SETFL, zastavice & ~O_NONBLOCK) != 0) {
        Zatvori(d);
        return d;
    }
    struct stat s {};
    if (::fstat(d.Opisnik, &s) != 0 || S_ISDIR(s.st_mode)) {
        d.JeMapa = S_ISDIR(s.st_mode);
        Zatvori(d);
        return d;
    }
    if (S_ISREG(s.st_mode))
        d.Velicina = s.st_size;
    return d;
}

long CitajDio(TUlaznaDatoteka& D, char* Spremnik, long Najvise)
{
    for (;;) {
        const ssize_t n = ::read(D.Opisnik, Spremnik, static_cast<size_t>(Najvise));
        if (n < 0 && errno == EINTR)
            continue;
        return static_cast<long>(n);
    }
}

void Zatvori(TUlaznaDatoteka& D)
{
    if (D.Opisnik >= 0)
        ::close(D.Opisnik);
    D.Opisnik = -1;
}

#else  // _WIN32

namespace fs = std::filesystem;

TRezultatPisanja ZapisiDatoteku(const std::string& Putanja, const std::string& Bajtovi, const TNacinPisanja& Nacin)
{
    TRezultatPisanja r;
    r.Putanja = Putanja;
    if (Putanja.empty()) {
        r.Ishod = TIshodPisanja::PrazanNaziv;
        return r;
    }
    const fs::path cilj = fs::u8path(Putanja);
    std::error_code ec;
    const fs::file_status stanje = fs::symlink_status(cilj, ec);
    if (!fs::exists(cilj.parent_path().empty() ? fs::path(".") : cilj.parent_path(), ec)) {
        r.Ishod = TIshodPisanja::NemaMape;
        return r;
    }
    if (fs::exists(stanje)) {
        if (!fs::is_regular_file(stanje)) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = fs::is_directory(stanje) ? "mapa" : "posebna datoteka";
            return r;
        }
        if (!Nacin.Prepisi) {
            r.Ishod = TIshodPisanja::Postoji;
            return r;
        }
        if ((stanje.permissions() & fs::perms::owner_write) == fs::perms::none) {
            r.Ishod = TIshodPisanja::ZasticenaDatoteka;
            return r;
        }
    }
    static std::mt19937_64 slucajni{std::random_device{}()};
    fs::path privremena;
    int fd = -1;
    for (int pokusaj = 0; pokusaj < 20 && fd < 0; ++pokusaj) {
        privremena = cilj.parent_path() / (".kvadrelon~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp");
        fd = ::_wopen(privremena.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    }
    if (fd < 0) {
        r.Ishod = TIshodPisanja::NemaDozvole;
        return r;
    }
    bool ok = true;
    for (size_t n = 0; ok && n < Bajtovi.size();) {
        const int w = ::_write(fd, Bajtovi.data() + n, static_cast<unsigned>(std::min<size_t>(Bajtovi.size() - n, 1 << 20)));
        ok = w > 0;
        n += ok ? static_cast<size_t>(w) : 0;
    }
    if (::_close(fd) != 0)
        ok = false;
    if (ok) {
        if (!Nacin.Prepisi && fs::exists(cilj, ec)) {
            fs::remove(privremena, ec);
            r.Ishod = TIshodPisanja::Postoji;
            return r;
        }
        fs::rename(privremena, cilj, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(privremena, ec);
        r.Ishod = TIshodPisanja::NemaProstora;
        return r;
    }
    r.Ishod = TIshodPisanja::Zapisano;
    return r;
}

bool OsigurajMapu(const std::string& Mapa)
{
    std::error_code ec;
    fs::create_directory(fs::u8path(Mapa), ec);
    return fs::is_directory(fs::u8path(Mapa), ec);
}

TVrstaPuta VrstaPuta(const std::string& Putanja)
{
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(fs::u8path(Putanja), ec);
    if (!fs::exists(s))
        return TVrstaPuta::Nema;
    if (fs::is_regular_file(s))
        return TVrstaPuta::Datoteka;
    return fs::is_directory(s) ? TVrstaPuta::Mapa : TVrstaPuta::Posebna;
}

TUlaznaDatoteka OtvoriZaCitanje(const std::string& Putanja)
{
    TUlaznaDatoteka d;
    std::error_code ec;
    const fs::path put = fs::u8path(Putanja);
    if (fs::is_directory(put, ec)) {
        d.JeMapa = true;
        return d;
    }
    d.Opisnik = ::_wopen(put.c_str(), _O_RDONLY | _O_BINARY);
    if (d.Opisnik >= 0 && fs::is_regular_file(put, ec)) {
        const auto v = fs::file_size(put, ec);
        d.Velicina = ec ? -1 : static_cast<std::int64_t>(v);
    }
    return d;
}

long CitajDio(TUlaznaDatoteka& D, char* Spremnik, long Najvise)
{
    return ::_read(D.Opisnik, Spremnik, static_cast<unsigned>(Najvise));
}

void Zatvori(TUlaznaDatoteka& D)
{
    if (D.Opisnik >= 0)
        ::_close(D.Opisnik);
    D.Opisnik = -1;
}

#endif  // _WIN32
