// Helpers shared by the test programs: fresh folders of their own and the
// rule for tests that need an outside program.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace kvtest {

// A new empty folder under the system's temporary folder, named
// "kvadrelon-<Oznaka>-XXXXXX" with a unique suffix, so that two checkouts or
// two runs tested at once never share one. The caller removes it.
std::filesystem::path NovaMapa(const std::string& Oznaka);

// Removes the folder (and all in it) when the scope ends.
class TPrivremenaMapa {
public:
    explicit TPrivremenaMapa(const std::string& Oznaka) : put(NovaMapa(Oznaka)) {}
    ~TPrivremenaMapa();
    TPrivremenaMapa(const TPrivremenaMapa&) = delete;
    TPrivremenaMapa& operator=(const TPrivremenaMapa&) = delete;
    const std::filesystem::path& Put() const { return put; }

private:
    std::filesystem::path put;
};

// The whole file as bytes; empty when it cannot be read.
std::string Procitaj(const std::filesystem::path& Put);

// What a folder holds: each entry's relative name with its kind and, for a
// regular file, its bytes; a link names where it leads. Two snapshots
// compare equal when nothing in the folder was written, added or removed.
std::map<std::string, std::string> Snimka(const std::filesystem::path& Mapa);

// Whether the program can be started by name (found on PATH).
bool ImaProgram(const std::string& Ime);

// True when the environment says the tests run in CI (CI=true).
bool UCi();

}  // namespace kvtest

// For a test that needs an outside program (LibreOffice, pdftotext): without
// it the test is skipped with a message, except in CI (CI=true), where the
// program is part of the set-up and its absence fails the test.
#define KV_TREBA_PROGRAM(ime)                                                                    \
    do {                                                                                         \
        if (!::kvtest::ImaProgram(ime)) {                                                        \
            if (::kvtest::UCi())                                                                 \
                FAIL() << (ime) << " is not on PATH, and CI=true needs it (scripts/install-deps.sh test)"; \
            GTEST_SKIP() << (ime) << " is not on PATH: this check of the output is skipped";     \
        }                                                                                        \
    } while (0)
