/*
 * Switches the console to UTF-8 output and collects the arguments, each as text and as a path.
 */
#include "Console.h"

#include "hof/Cp1252.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace velmora {

void UseUtf8Console()
{
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
}

std::vector<TArgument> CommandLineArguments(int argc, char** argv)
{
    std::vector<TArgument> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i) {
        std::filesystem::path path(wide[i]);
        // Taken before the path is moved into the argument below.
        const std::u8string utf8 = path.u8string();
        arguments.push_back(TArgument{std::string(utf8.begin(), utf8.end()), std::move(path)});
    }
    // The array and its strings are one block, freed only after the last argument is copied.
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.push_back(TArgument{TextForMessage(argv[i]), std::filesystem::path(argv[i])});
#endif
    return arguments;
}

} // namespace velmora
