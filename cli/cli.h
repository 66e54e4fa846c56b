// kvadrelon-cli: the window's logic driven from the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Runs the front end with the arguments after the program name. Exit status:
// 0 success, 2 an input rejected, 1 anything else.
int PokreniCli(const std::vector<std::string>& Argumenti, std::ostream& Izlaz, std::ostream& Greske);
