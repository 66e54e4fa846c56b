// What the parts of kvadrelon-cli share: how a run stops with its exit
// status and message, the toolkit stand-in and writing an output file.
#pragma once

#include <filesystem>
#include <string>

#include "app/files.h"
#include "app/toolkit.h"

// A run that cannot go on; Kod is the exit status.
struct TPrekid {
    int Kod;
    std::string Poruka;
};

// The toolkit of the command line: messages are collected, nothing is shown.
class TCliAlati : public TTihiAlati {
public:
    std::string MapaPrograma() override { return PutUtf8(std::filesystem::current_path() / ""); }
    std::string PrivremenaMapa() override { return PutUtf8(std::filesystem::temp_directory_path() / ""); }
};

// Why a file could not be written, naming it (and the path it resolved to).
std::string PorukaPisanja(const TRezultatPisanja& R, const std::string& Put);
// Writes the file whole or not at all; throws TPrekid{1, ...} on failure.
void Zapisi(const std::string& Put, const std::string& Bajtovi);

// A layout number: decimal digits only (no sign, no octal or hex), within int.
int RedniBroj(const std::string& Tekst);
