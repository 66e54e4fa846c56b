// Reading numbers and class names typed into the window's fields.
#pragma once

#include <stdexcept>
#include <string>

// An input that cannot be used; the message is Croatian and names the field.
class TGreskaUnosa : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static TGreskaUnosa NeispravanBroj(const std::string& Opis, const std::string& Tekst);
    static TGreskaUnosa NeispravnaKlasa(const std::string& Opis, const std::string& Tekst);
};

// A number with either "," or "." as the decimal mark: optional sign, digits
// with at most one mark, optional exponent. Anything else is an error.
double CitajBroj(const std::string& Tekst, const std::string& Opis);
bool PokusajBroj(const std::string& Tekst, double& Vrijednost);

// The first run of digits of a class name: "C30/37" gives 30, "B500B" 500.
int CitajKlasu(const std::string& Tekst, const std::string& Opis);
