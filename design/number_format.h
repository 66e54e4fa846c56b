// Number texts of every output. The decimal separator is one process-wide
// setting, taken from the user's locale at start-up; nothing here reads the
// C++ global locale.
#pragma once

#include <string>

void PostaviDecimalniZnak(char znak);
char DecimalniZnak();

// Fixed count of decimals: 0 to 3, any other value gives 4. Halves are
// rounded away from zero on the shortest decimal form of X; a result that is
// all zeros carries no minus sign.
std::string FormatBroj(int Decimala, double X);
// The same with the separator given.
std::string FormatBroj(int Decimala, double X, char Znak);

std::string Broj1(double X);
std::string Broj2(double X);
std::string Broj3(double X);
std::string Broj1(double X, char Znak);
std::string Broj2(double X, char Znak);
std::string Broj3(double X, char Znak);
// Picture "0.#": at most one decimal, no trailing zero.
std::string BrojKratko(double X);
std::string BrojKratko(double X, char Znak);
