#pragma once
// What differs between the systems for a console program: the console's
// code page and how the arguments arrive.

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// Windows: the console shows what the program writes as UTF-8. Elsewhere
// nothing to do.
void UseUtf8Console();

struct TArgument {
    std::string utf8;           // for comparing options and for messages
    std::filesystem::path path; // for opening the file it names
};

// The arguments after the program's name. Windows: as the system holds them
// (UTF-16), whatever the ANSI code page; elsewhere the bytes of argv, shown
// as UTF-8 when they are, else read as Windows-1252.
std::vector<TArgument> CommandLineArguments(int argc, char** argv);

} // namespace velmora
