#include "app/files.h"

#include <filesystem>
#include <algorithm>
#include <iterator>
#include <random>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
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

#if defined(_WIN32)
// Windows: names cross the system boundary in UTF-16.

namespace {

namespace fs = std::filesystem;

// What stands at a name, without following a final link.
struct TStanjeImena {
    DWORD Greska = 0;  // 0 when found
    bool Disk = false;  // a file or folder on a disk (not a device, pipe or console)
    BY_HANDLE_FILE_INFORMATION Info{};
};

TStanjeImena Pogledaj(const std::wstring& Ime)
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
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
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
TRezultatPisanja PisiNaMjestu(const std::string& Put, const std::wstring& Ime, const std::string& Bajtovi,
                              bool Trajno)
{
    TRezultatPisanja r;
    r.Putanja = Put;
    const HANDLE h = CreateFileW(Ime.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        r.Ishod = IzGreske(GetLastError());
        return r;
    }
    LARGE_INTEGER velicina;
    velicina.QuadPart = static_cast<LONGLONG>(Bajtovi.size());
    // The space is reserved first, so that a full disk stops the write
    // before the first byte changes.
    if (!SetFilePointerEx(h, velicina, nullptr, FILE_BEGIN) || !SetEndOfFile(h) ||
        !SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_BEGIN) || !PisiSve(h, Bajtovi) ||
        (Trajno && !FlushFileBuffers(h)))
        r.Ishod = IzGreske(GetLastError());
    else
        r.Ishod = TIshodPisanja::Zapisano;
    CloseHandle(h);
    return r;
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

TRezultatPisanja ZapisiDatoteku(const std::string& Putanja, const std::string& Bajtovi, const TNacinPisanja& Nacin)
{
    TRezultatPisanja r;
    r.Putanja = Putanja;
    if (Putanja.empty()) {
        r.Ishod = TIshodPisanja::PrazanNaziv;
        return r;
    }
    std::string cilj = Putanja;
    std::wstring ime = Utf16(cilj);
    if (ime.empty()) {  // not UTF-8
        r.Ishod = TIshodPisanja::Greska;
        return r;
    }
    // A device name opens a device (the console, a port), not a file.
    if (UredjajUImenu(PutUtf8(fs::path(ime).filename()))) {
        r.Ishod = TIshodPisanja::NijeDatoteka;
        r.Vrsta = "uređaj";
        return r;
    }
    TStanjeImena s = Pogledaj(ime);
    if (s.Greska && !Nema(s.Greska)) {
        r.Ishod = IzGreske(s.Greska);
        return r;
    }
    bool postoji = s.Greska == 0;
    if (postoji && s.Disk && (s.Info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        if (Nacin.Privatno) {
            r.Ishod = TIshodPisanja::TudjaDatoteka;
            return r;
        }
        // Written through: the link stays and the file it leads to gets the
        // bytes. A link that leads nowhere is refused.
        std::error_code ec;
        const fs::path kamo = fs::canonical(fs::path(ime), ec);
        if (ec) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = "veza koja ne vodi do datoteke";
            return r;
        }
        ime = kamo.native();
        cilj = Utf8(ime);
        r.Putanja = cilj;
        s = Pogledaj(ime);
        if (s.Greska) {
            r.Ishod = IzGreske(s.Greska);
            return r;
        }
    }
    if (postoji) {
        // A device name (NUL, CON, COM1, ...) opens a device, not a file.
        if (!s.Disk) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = "uređaj";
            return r;
        }
        if (s.Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            r.Ishod = TIshodPisanja::NijeDatoteka;
            r.Vrsta = "mapa";
            return r;
        }
        if (!Nacin.Prepisi) {
            r.Ishod = TIshodPisanja::Postoji;
            return r;
        }
        if (s.Info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
            r.Ishod = TIshodPisanja::ZasticenaDatoteka;
            return r;
        }
        if (s.Info.nNumberOfLinks > 1 && !Nacin.Privatno)
            return PisiNaMjestu(cilj, ime, Bajtovi, Nacin.Trajno);
    }

    // The temporary file has a short name of its own, so that it fits
    // wherever the target's name fits. (Private mode needs nothing more
    // here: a Windows user's temporary folder is that user's own.)
    static std::mt19937_64 slucajni{std::random_device{}()};
    fs::path mapa = fs::path(ime).parent_path();
    if (mapa.empty())
        mapa = L".";
    std::wstring privremena;
    HANDLE h = INVALID_HANDLE_VALUE;
    DWORD greska = 0;
    for (int pokusaj = 0; pokusaj < 20 && h == INVALID_HANDLE_VALUE; ++pokusaj) {
        privremena = (mapa / (L".kvadrelon~" + std::to_wstring(slucajni() % 1000000000ULL) + L".tmp")).native();
        h = CreateFileW(privremena.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        greska = h == INVALID_HANDLE_VALUE ? GetLastError() : 0;
        if (h == INVALID_HANDLE_VALUE && greska != ERROR_FILE_EXISTS)
            break;
    }
    if (h == INVALID_HANDLE_VALUE) {
        r.Ishod = IzGreske(greska);
        return r;
    }
    bool ok = PisiSve(h, Bajtovi) && (!Nacin.Trajno || FlushFileBuffers(h));
    greska = ok ? 0 : GetLastError();
    if (!CloseHandle(h) && ok) {
        ok = false;
        greska = GetLastError();
    }
    // Without Prepisi the move itself refuses a name taken meanwhile.
    if (ok && !MoveFileExW(privremena.c_str(), ime.c_str(),
                           (Nacin.Trajno ? MOVEFILE_WRITE_THROUGH : 0) | (Nacin.Prepisi ? MOVEFILE_REPLACE_EXISTING : 0))) {
        ok = false;
        greska = GetLastError();
    }
    if (!ok) {
        DeleteFileW(privremena.c_str());
        r.Ishod = IzGreske(greska);
        return r;
    }
    r.Ishod = TIshodPisanja::Zapisano;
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
    const TStanjeImena s = Pogledaj(ime);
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

#endif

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
