#include <iostream>

#include "cli.h"
#include "sustav.h"

int main(int argc, char** argv)
{
    const TKonzola konzola(std::cout, std::cerr);
    return PokreniCli(ArgumentiUtf8(argc, argv), std::cout, std::cerr);
}
