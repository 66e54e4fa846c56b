#include "app/files.h"

#include <filesystem>
#include <algorithm>
#include <iterator>
#include <random>

#if defined(_WIN32)
#include "app/windows_api.h"
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// What stands at a name, as the writing of a file needs to know it. Each
// system fills it with its own calls (Pogledaj below).
struct TStanjeCilja {
    bool Postoji = false;
    // When the name could not be looked at: why, as a write's outcome (also
    // set when the name is simply free, for a target that vanished after its
    // link was followed).
    TIshodPisanja Greska = TIshodPisanja::Greska;
    bool Slobodno = false;     // nothing stands at the name
    bool Veza = false;         // a symbolic link (a reparse point on Windows)
    std::string Vrsta;         // what it is when not a regular file: "mapa", "uređaj", ...
    bool Tudja = false;        // owned by another user
    bool Zasticena = false;    // cannot be written
    bool SamoZaCitanje = false;  // ... because its medium is read-only
    bool ViseImena = false;    // a file with more than one (hard) name
#if !defined(_WIN32)
    struct stat Stat {};       // as lstat gave it, to recognise the file when it is opened
#endif
};

// Tries short random names ".kvadrelon~N.tmp" for the temporary file, so that
// it fits wherever the target's name fits, until Pokusaj (which creates the
// file exclusively) says to stop: created, or failed for another reason than
// a taken name. Twenty names at the most.
template <class FPokusaj>
void PokusajPrivremene(FPokusaj Pokusaj)
{
    static std::mt19937_64 slucajni{std::random_device{}()};
    for (int i = 0; i < 20; ++i)
        if (Pokusaj(".kvadrelon~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp"))
            return;
}

}  // namespace

#if defined(_WIN32)
// Windows: names cross the system boundary in UTF-16.

namespace {

using TImeSustava = std::wstring;

// What stands at a name, without following a final link.
struct TStanjeImena {
    DWORD Greska = 0;  // 0 when found
    bool Disk = false;  // a file or folder on a disk (not a device, pipe or console)
    BY_HANDLE_FILE_INFORMATION Info{};
};

TStanjeImena PogledajIme(const std::wstring& Ime)
{
    TStanjeImena r;
    const HANDLE h = CreateFileW(Ime.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        r.Greska = GetLastError();
        return r;
    }
    r.Disk = GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &r.Info);
    CloseHandle(h);
    return r;
}

bool Nema(DWORD e) { return e == ERROR_FILE_NOT_FOUND; }

TIshodPisanja IzGreske(DWORD e)
{
    switch (e) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_DIRECTORY:
        return TIshodPisanja::NemaMape;
    case ERROR_WRITE_PROTECT:
        return TIshodPisanja::SamoZaCitanje;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return TIshodPisanja::NemaDozvole;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return TIshodPisanja::NemaProstora;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return TIshodPisanja::Postoji;
    default:
        return TIshodPisanja::Greska;
    }
}

bool PisiSve(HANDLE h, const std::string& b)
{
    size_t n = 0;
    while (n < b.size()) {
        const DWORD dio = static_cast<DWORD>(std::min<size_t>(b.size() - n, 1u << 30));
        DWORD w = 0;
        if (!WriteFile(h, b.data() + n, dio, &w, nullptr) || w == 0)
            return false;
        n += w;
    }
    return true;
}

// A file with more than one name keeps all of them: it is written in place.
TIshodPisanja PisiNaMjestu(const std::wstring& Ime, const TStanjeCilja&, const std::string& Bajtovi, bool Trajno)
{
    const HANDLE h = CreateFileW(Ime.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return IzGreske(GetLastError());
    LARGE_INTEGER velicina;
    velicina.QuadPart = static_cast<LONGLONG>(Bajtovi.size());
    // The space is reserved first, so that a full disk stops the write
    // before the first byte changes.
    TIshodPisanja ishod = TIshodPisanja::Zapisano;
    if (!SetFilePointerEx(h, velicina, nullptr, FILE_BEGIN) || !SetEndOfFile(h) ||
        !SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_BEGIN) || !PisiSve(h, Bajtovi) ||
        (Trajno && !FlushFileBuffers(h)))
        ishod = IzGreske(GetLastError());
    CloseHandle(h);
    return ishod;
}

// The name in UTF-16; false, with the outcome, for a name that is not UTF-8 or
// names a device (which opens the console or a port, not a file).
bool ImeZaPisanje(const std::string& Putanja, std::wstring& Ime, TRezultatPisanja& R)
{
    Ime = Utf16(Putanja);
    if (Ime.empty()) {
        R.Ishod = TIshodPisanja::Greska;
        return false;
    }
    if (UredjajUImenu(PutUtf8(fs::path(Ime).filename()))) {
        R.Ishod = TIshodPisanja::NijeDatoteka;
        R.Vrsta = "uređaj";
        return false;
    }
    return true;
}

TStanjeCilja Pogledaj(const std::wstring& Ime)
{
    const TStanjeImena s = PogledajIme(Ime);
    TStanjeCilja c;
    c.Postoji = s.Greska == 0;
    if (!c.Postoji) {
        c.Slobodno = Nema(s.Greska);
        c.Greska = IzGreske(s.Greska);
        return c;
    }
    const DWORD a = s.Info.dwFileAttributes;
    c.Veza = s.Disk && (a & FILE_ATTRIBUTE_REPARSE_POINT);
    // A device name (NUL, CON, COM1, ...) opens a device, not a file.
    c.Vrsta = !s.Disk ? "uređaj" : (a & FILE_ATTRIBUTE_DIRECTORY) ? "mapa" : "";
    c.Zasticena = a & FILE_ATTRIBUTE_READONLY;
    c.ViseImena = s.Info.nNumberOfLinks > 1;
    return c;
}

// The bytes into a new temporary file beside the target, which then takes
// the target's name. (Private mode needs nothing more here: a Windows user's
// temporary folder is that user's own.)
TIshodPisanja ZapisiPrekoPrivremene(const std::wstring& Ime, const TStanjeCilja&, const std::string& Bajtovi,
                                    const TNacinPisanja& Nacin)
{
    fs::path mapa = fs::path(Ime).parent_path();
    if (mapa.empty())
        mapa = L".";
    std::wstring privremena;
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD greska = 0;
    PokusajPrivremene([&](const std::string& Naziv) {
        privremena = (mapa / std::wstring(Naziv.begin(), Naziv.end())).native();
        h = CreateFileW(privremena.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        greska = h == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        return h != INVALID_HANDLE_VALUE || greska != ERROR_FILE_EXISTS;
    });
    if (h == INVALID_HANDLE_VALUE)
        return IzGreske(greska);
    bool ok = PisiSve(h, Bajtovi) && (!Nacin.Trajno || FlushFileBuffers(h));
    greska = ok ? 0 : GetLastError();
    if (!CloseHandle(h) && ok) {
        ok = false;
        greska = GetLastError();
    }
    // Without Prepisi the move itself refuses a name taken meanwhile.
    if (ok && !MoveFileExW(privremena.c_str(), Ime.c_str(),
                           (Nacin.Trajno ? MOVEFILE_WRITE_THROUGH : 0) | (Nacin.Prepisi ? MOVEFILE_REPLACE_EXISTING : 0))) {
        ok = false;
        greska = GetLastError();
    }
    if (!ok) {
        DeleteFileW(privremena.c_str());
        return IzGreske(greska);
    }
    return TIshodPisanja::Zapisano;
}

}  // namespace

std::wstring Utf16(const std::string& Tekst)
{
    if (Tekst.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Tekst.data(), static_cast<int>(Tekst.size()),
                                      nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring r(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Tekst.data(), static_cast<int>(Tekst.size()), r.data(), n);
    return r;
}

std::string Utf8(const std::wstring& Tekst)
{
    if (Tekst.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, Tekst.data(), static_cast<int>(Tekst.size()), nullptr, 0, nullptr,
                                      nullptr);
    if (n <= 0)
        return {};
    std::string r(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Tekst.data(), static_cast<int>(Tekst.size()), r.data(), n, nullptr, nullptr);
    return r;
}

bool OsigurajMapu(const std::string& Mapa)
{
    const std::wstring ime = Utf16(Mapa);
    if (ime.empty())
        return false;
    if (!CreateDirectoryW(ime.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    const DWORD a = GetFileAttributesW(ime.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

TVrstaPuta VrstaPuta(const std::string& Putanja)
{
    const std::wstring ime = Utf16(Putanja);
    if (ime.empty())
        return Putanja.empty() ? TVrstaPuta::Nema : TVrstaPuta::Greska;
    if (UredjajUImenu(PutUtf8(fs::path(ime).filename())))
        return TVrstaPuta::Posebna;
    const TStanjeImena s = PogledajIme(ime);
    if (s.Greska)
        return Nema(s.Greska) || s.Greska == ERROR_PATH_NOT_FOUND ? TVrstaPuta::Nema : TVrstaPuta::Greska;
    if (!s.Disk || (s.Info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return TVrstaPuta::Posebna;
    return (s.Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TVrstaPuta::Mapa : TVrstaPuta::Datoteka;
}

TUlaznaDatoteka OtvoriZaCitanje(const std::string& Putanja)
{
    TUlaznaDatoteka d;
    const std::wstring ime = Utf16(Putanja);
    if (ime.empty())
        return d;
    const DWORD a = GetFileAttributesW(ime.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) {
        d.JeMapa = true;
        return d;
    }
    d.Opisnik = _wopen(ime.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (d.Opisnik < 0)
        return d;
    struct _stat64 s {};
    if (_fstat64(d.Opisnik, &s) == 0 && (s.st_mode & _S_IFMT) == _S_IFREG)
        d.Velicina = s.st_size;
    return d;
}

long CitajDio(TUlaznaDatoteka& D, char* Spremnik, long Najvise)
{
    return _read(D.Opisnik, Spremnik, static_cast<unsigned>(Najvise));
}

void Zatvori(TUlaznaDatoteka& D)
{
    if (D.Opisnik >= 0)
        _close(D.Opisnik);
    D.Opisnik = -1;
}

#else

namespace {

using TImeSustava = std::string;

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
        return TIshodPisanja::NemaMape;
    case ENOTDIR:
        return TIshodPisanja::PutNijeMapa;
    case EROFS:
        return TIshodPisanja::SamoZaCitanje;
    case EACCES:
    case EPERM:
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
// stops the write before the first byte changes. The file must still be the
// one looked at.
TIshodPisanja PisiNaMjestu(const std::string& Put, const TStanjeCilja& Staro, const std::string& Bajtovi,
                           bool Trajno)
{
    const int fd = ::open(Put.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return IzGreske(errno);
    struct stat s {};
    int e = 0;
    TIshodPisanja ishod = TIshodPisanja::Zapisano;
    if (::fstat(fd, &s) != 0 || s.st_dev != Staro.Stat.st_dev || s.st_ino != Staro.Stat.st_ino ||
        !S_ISREG(s.st_mode)) {
        ishod = TIshodPisanja::Greska;
    } else if (!Bajtovi.empty() && (e = ::posix_fallocate(fd, 0, static_cast<off_t>(Bajtovi.size()))) != 0 &&
               e != EOPNOTSUPP && e != EINVAL) {
        ishod = IzGreske(e);
    } else if (!PisiSve(fd, Bajtovi) || ::ftruncate(fd, static_cast<off_t>(Bajtovi.size())) != 0 ||
               (Trajno && ::fsync(fd) != 0)) {
        ishod = IzGreske(errno);
    }
    ::close(fd);
    return ishod;
}

// On POSIX systems a name is bytes: every name can be tried.
bool ImeZaPisanje(const std::string& Putanja, std::string& Ime, TRezultatPisanja&)
{
    Ime = Putanja;
    return true;
}

TStanjeCilja Pogledaj(const std::string& Put)
{
    TStanjeCilja c;
    c.Postoji = ::lstat(Put.c_str(), &c.Stat) == 0;
    if (!c.Postoji) {
        c.Slobodno = errno == ENOENT;
        c.Greska = IzGreske(errno);
        return c;
    }
    const mode_t m = c.Stat.st_mode;
    c.Veza = S_ISLNK(m);
    c.Vrsta = S_ISREG(m) ? "" : VrstaPosebne(m);
    c.Tudja = c.Stat.st_uid != ::geteuid();
    // A file without any write permission is left alone (root too would be
    // allowed to write it).
    if (S_ISREG(m)) {
        const bool pisiva = ::access(Put.c_str(), W_OK) == 0;
        c.SamoZaCitanje = !pisiva && errno == EROFS;
        c.Zasticena = (m & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !pisiva;
    }
    c.ViseImena = c.Stat.st_nlink > 1;
    return c;
}

// The bytes into a new temporary file beside the target, which then takes
// the target's name: a replaced file keeps its mode and group, a new one gets
// the mode the umask allows (0600 in private mode).
TIshodPisanja ZapisiPrekoPrivremene(const std::string& Cilj, const TStanjeCilja& Staro, const std::string& Bajtovi,
                                    const TNacinPisanja& Nacin)
{
    const std::string mapa = Mapa(Cilj);
    std::string privremena;
    int fd = -1;
    int greska = 0;
    PokusajPrivremene([&](const std::string& Naziv) {
        privremena = mapa + "/" + Naziv;
        fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        greska = fd < 0 ? errno : 0;
        return fd >= 0 || greska != EEXIST;
    });
    if (fd < 0)
        return IzGreske(greska);
    const bool postoji = Staro.Postoji;
    const struct stat& s = Staro.Stat;
    mode_t mod = 0600;
    if (postoji && !Nacin.Privatno) {
        mod = s.st_mode & 07777;
    } else if (!Nacin.Privatno) {
        const mode_t maska = ::umask(0);
        ::umask(maska);
        mod = 0666 & ~maska;
    }
    bool ok = PisiSve(fd, Bajtovi);
    greska = ok ? 0 : errno;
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
            if (::rename(privremena.c_str(), Cilj.c_str()) != 0) {
                ok = false;
                greska = errno;
            }
        } else if (::link(privremena.c_str(), Cilj.c_str()) == 0) {
            ::unlink(privremena.c_str());
        } else {
            // link() fails with EEXIST when the name was taken meanwhile;
            // a file system without hard links gets a checked rename.
            greska = errno;
            ok = false;
            if (greska == EPERM || greska == EOPNOTSUPP || greska == EXDEV) {
                struct stat t {};
                if (::lstat(Cilj.c_str(), &t) != 0 && errno == ENOENT && ::rename(privremena.c_str(), Cilj.c_str()) == 0)
                    ok = true;
            } else if (greska == EEXIST) {
                ::unlink(privremena.c_str());
                return TIshodPisanja::Postoji;
            }
        }
    }
    if (!ok) {
        ::unlink(privremena.c_str());
        return IzGreske(greska);
    }
    return TIshodPisanja::Zapisano;
}

}  // namespace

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

#endif

namespace {

// The file a link leads to: its name replaces Ime (the system's form) and
// Cilj (UTF-8). False when the link leads nowhere.
bool SlijediVezu(TImeSustava& Ime, std::string& Cilj)
{
    std::error_code ec;
    const fs::path kamo = fs::canonical(fs::path(Ime), ec);
    if (ec)
        return false;
    Ime = kamo.native();
    Cilj = PutUtf8(kamo);
    return true;
}

}  // namespace

// The same steps on every system; the calls that look at and write a name
// are the system's own (above).
TRezultatPisanja ZapisiDatoteku(const std::string& Putanja, const std::string& Bajtovi, const TNacinPisanja& Nacin)
{
    TRezultatPisanja r;
    r.Putanja = Putanja;
    if (Putanja.empty()) {
        r.Ishod = TIshodPisanja::PrazanNaziv;
        return r;
    }
    TImeSustava ime;
    if (!ImeZaPisanje(Putanja, ime, r))
        return r;
    std::string cilj = Putanja;
    TStanjeCilja s = Pogledaj(ime);
    if (!s.Postoji && !s.Slobodno) {
        r.Ishod = s.Greska;
        return r;
    }
    if (s.Postoji && s.Veza) {
        if (Nacin.Privatno) {
            r.Ishod = TIshodPisanja::TudjaDatoteka;
            return r;
        }
        // Written through: the link stays and the file it leads to gets the
        // bytes. A link that leads nowhere is refused.
        if (!SlijediVezu(ime, cilj)) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = "veza koja ne vodi do datoteke";
            return r;
        }
        r.Putanja = cilj;
        s = Pogledaj(ime);
        if (!s.Postoji) {
            r.Ishod = s.Greska;
            return r;
        }
    }
    if (s.Postoji) {
        if (!s.Vrsta.empty()) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = s.Vrsta;
            return r;
        }
        if (!Nacin.Prepisi) {
            r.Ishod = TIshodPisanja::Postoji;
            return r;
        }
        if (Nacin.Privatno && s.Tudja) {
            r.Ishod = TIshodPisanja::TudjaDatoteka;
            return r;
        }
        if (s.Zasticena) {
            r.Ishod = s.SamoZaCitanje ? TIshodPisanja::SamoZaCitanje : TIshodPisanja::ZasticenaDatoteka;
            return r;
        }
        if (s.ViseImena && !Nacin.Privatno) {
            r.Ishod = PisiNaMjestu(ime, s, Bajtovi, Nacin.Trajno);
            return r;
        }
    }
    r.Ishod = ZapisiPrekoPrivremene(ime, s, Bajtovi, Nacin);
    return r;
}

size_t UredjajUImenu(std::string_view Ime)
{
    const size_t tocka = Ime.find('.');
    size_t kraj = tocka == std::string_view::npos ? Ime.size() : tocka;
    while (kraj > 0 && Ime[kraj - 1] == ' ')
        --kraj;
    std::string osnova(Ime.substr(0, kraj));
    for (char& c : osnova)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    static constexpr std::string_view rezervirana[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    bool da = std::find(std::begin(rezervirana), std::end(rezervirana), osnova) != std::end(rezervirana);
    if ((osnova.starts_with("COM") || osnova.starts_with("LPT")) &&
        ((osnova.size() == 4 && osnova[3] >= '0' && osnova[3] <= '9') || osnova.substr(3) == "\xC2\xB9" ||
         osnova.substr(3) == "\xC2\xB2" || osnova.substr(3) == "\xC2\xB3"))
        da = true;
    return da ? kraj : 0;
}

#if defined(_WIN32)
// Bytes that are not UTF-8 (a title from a CSV in another code page) become
// U+FFFD instead of an exception: the name is still written.
std::filesystem::path PutIzUtf8(const std::string& Putanja)
{
    if (Putanja.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, Putanja.data(), static_cast<int>(Putanja.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, Putanja.data(), static_cast<int>(Putanja.size()), w.data(), n);
    return std::filesystem::path(w);
}

std::string PutUtf8(const std::filesystem::path& Put) { return Utf8(Put.native()); }
#else
// On POSIX systems a name is bytes: they pass as they are.
std::filesystem::path PutIzUtf8(const std::string& Putanja) { return std::filesystem::path(Putanja); }

std::string PutUtf8(const std::filesystem::path& Put) { return Put.native(); }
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
    case TIshodPisanja::SamoZaCitanje:
        return "medij je samo za čitanje";
    case TIshodPisanja::TudjaDatoteka:
        return "datoteka je veza ili pripada drugom korisniku";
    case TIshodPisanja::NemaMape:
        return "mapa ne postoji";
    case TIshodPisanja::PutNijeMapa:
        return "dio puta do datoteke nije mapa";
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

namespace {

// The absolute name of the file a write to Put reaches: the folders with
// their links resolved, then a final link followed (also one to a file not yet
// there), as far as 40 links.
fs::path KonacniPut(const fs::path& Put)
{
    std::error_code ec;
    fs::path p = fs::absolute(Put, ec);
    if (ec)
        p = Put;
    for (int i = 0; i < 40; ++i) {
        const fs::path mapa = fs::weakly_canonical(p.parent_path(), ec);
        if (!ec)
            p = mapa / p.filename();
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            break;
        const fs::path cilj = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = cilj.is_absolute() ? cilj : p.parent_path() / cilj;
    }
    const fs::path r = fs::weakly_canonical(p, ec);
    return (ec ? p : r).lexically_normal();
}

}  // namespace

bool IstaDatoteka(const std::string& Prva, const std::string& Druga)
{
    const fs::path a = PutIzUtf8(Prva), b = PutIzUtf8(Druga);
    const fs::path ka = KonacniPut(a), kb = KonacniPut(b);
#if defined(_WIN32)
    // Names on Windows do not tell upper from lower case.
    const std::wstring& wa = ka.native();
    const std::wstring& wb = kb.native();
    if (CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()), TRUE) ==
        CSTR_EQUAL)
        return true;
#else
    if (ka == kb)
        return true;
#endif
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

std::string NijeMapa(const std::string& Putanja)
{
    std::error_code ec;
    const fs::file_status s = fs::status(PutIzUtf8(Putanja), ec);
    switch (s.type()) {
    case fs::file_type::directory:
    case fs::file_type::not_found:
    case fs::file_type::none:
        return {};
    case fs::file_type::regular:
        return "datoteka";
    case fs::file_type::fifo:
        return "cijev (FIFO)";
    case fs::file_type::character:
    case fs::file_type::block:
        return "uređaj";
    case fs::file_type::socket:
        return "utičnica";
    default:
        return "posebna datoteka";
    }
}

bool UkloniDatoteku(const std::string& Putanja)
{
    if (Putanja.empty())
        return true;
    std::error_code greska;
    const std::filesystem::path put = PutIzUtf8(Putanja);
    const auto vrsta = std::filesystem::symlink_status(put, greska).type();
    if (vrsta == std::filesystem::file_type::not_found)
        return true;
    if (greska || vrsta == std::filesystem::file_type::directory)
        return false;
    return std::filesystem::remove(put, greska) && !greska;
}
