// Writing and opening files by name: the one place that talks to the file
// system for the reports, the sketches and the batch input, so that a port
// to another system changes only this module.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// How a file is written.
struct TNacinPisanja {
    // An existing file of that name is replaced (keeping its mode, and its
    // links when it has more than one name). Without it an existing name is
    // left alone and the write fails with TIshodPisanja::Postoji.
    bool Prepisi = true;
    // A new file gets mode 0600 (only its owner reads it), a replaced one
    // too; a symbolic link or a file owned by another user is never written.
    // For shared folders such as the system's temporary folder.
    bool Privatno = false;
    // The bytes reach the disk (fsync) before the file replaces the target,
    // so that a power cut never leaves an empty file under the name. A batch
    // of thousands of files turns it off: it would cost milliseconds a file.
    bool Trajno = true;
};

enum class TIshodPisanja {
    Zapisano,
    Postoji,         // exists and Prepisi is off
    NijeDatoteka,    // a directory, pipe, device or socket
    ZasticenaDatoteka,  // exists but cannot be written
    SamoZaCitanje,   // the medium (file system, disk) is read-only
    TudjaDatoteka,   // a link or another user's file in private mode
    NemaMape,        // the folder does not exist
    PutNijeMapa,     // a part of the folder's path is a file, a pipe or a device
    NemaDozvole,     // the folder or the file refuses writing
    NemaProstora,    // disk or quota full, or the file-size limit
    PrazanNaziv,
    Greska,          // anything else
};

struct TRezultatPisanja {
    TIshodPisanja Ishod = TIshodPisanja::Greska;
    // Where the bytes went: the target, or the file a symbolic link leads to.
    std::string Putanja;
    // For NijeDatoteka: what the target is ("mapa", "cijev (FIFO)", ...).
    std::string Vrsta;
    explicit operator bool() const { return Ishod == TIshodPisanja::Zapisano; }
};

// Writes the bytes to the file named Putanja (UTF-8). The bytes go to a new
// temporary file beside the target (created exclusively, removed on every
// failure) and replace the target only when complete, so a failed write never
// leaves a truncated file where a good one stood. A target that is not a
// regular file is never opened nor replaced; a symbolic link is written
// through to the file it leads to (refused in private mode).
TRezultatPisanja ZapisiDatoteku(const std::string& Putanja, const std::string& Bajtovi,
                                const TNacinPisanja& Nacin = {});

// Why a write failed, in Croatian, for a message after the file's name:
// "mapa ne postoji", "nema dozvole za pisanje", ...
std::string RazlogNeuspjeha(const TRezultatPisanja& R);

// Whether the two names lead to one file, written there or not yet: their
// absolute paths with every symbolic link resolved (also a final link to a
// file not yet there, which a write would create) and "." and ".." taken out
// are equal (without regard to case on Windows), or both files exist and are
// one (the same device and file number: hard links). For outputs that must not
// overwrite each other or an input.
bool IstaDatoteka(const std::string& Prva, const std::string& Druga);

// Why a name that should be a folder is not one: empty when it is a folder
// (a link to one too) or does not exist, else what it is ("cijev (FIFO)",
// "uređaj", "datoteka", ...).
std::string NijeMapa(const std::string& Putanja);

// Removes the file (not a folder); true when no file of that name is left.
bool UkloniDatoteku(const std::string& Putanja);

// Creates the folder (one level) when it is missing; true when it exists
// as a folder afterwards.
bool OsigurajMapu(const std::string& Mapa);

// What a name is on disk, without following a final symbolic link.
enum class TVrstaPuta { Nema, Datoteka, Mapa, Posebna, Greska };
TVrstaPuta VrstaPuta(const std::string& Putanja);

// Opening a file to read with limits: a regular file, pipe or device is
// read (a directory is refused). Size is the regular file's size, -1 when
// unknown (a pipe or a device).
struct TUlaznaDatoteka {
    int Opisnik = -1;
    std::int64_t Velicina = -1;
    bool JeMapa = false;
};
TUlaznaDatoteka OtvoriZaCitanje(const std::string& Putanja);
// Reads up to Najvise bytes; 0 at the end, -1 on an error.
long CitajDio(TUlaznaDatoteka& D, char* Spremnik, long Najvise);
void Zatvori(TUlaznaDatoteka& D);

// When the file name Ime (no folder) is a Windows device name - CON, PRN,
// AUX, NUL, CONIN$, CONOUT$, COM0-COM9, LPT0-LPT9, also with a superscript
// 1, 2 or 3, in any case - also before a dot or blanks ("con .rtf" is CON),
// the length of the device name in it; otherwise 0. Windows opens the device
// for such a name in any folder.
size_t UredjajUImenu(std::string_view Ime);

// Names are UTF-8 inside the program. A std::filesystem::path made from or
// turned into a std::string uses the ANSI code page on Windows, which has no
// room for most of "čćđšž": these two go through UTF-8 on every system.
std::filesystem::path PutIzUtf8(const std::string& Putanja);
std::string PutUtf8(const std::filesystem::path& Put);

#ifdef _WIN32
// UTF-8 to UTF-16 and back, for the calls of the Windows API. Text that is
// not UTF-8 gives an empty result.
std::wstring Utf16(const std::string& Tekst);
std::string Utf8(const std::wstring& Tekst);
#endif
