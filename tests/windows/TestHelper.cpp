// A small Windows program that plays the other programs of the Windows tests:
//
//   TestHelper hold FILE
//       opens FILE for writing with no sharing, as an editor that keeps a file
//       open does; creates FILE.held once it holds it and lets go when
//       FILE.release appears.
//   TestHelper record OUTFILE ARGUMENT
//       writes ARGUMENT to OUTFILE (UTF-8): it stands in for the browser that
//       the shell starts for a web address.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

bool CreateMarker(const std::wstring& path)
{
    const HANDLE marker = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (marker == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(marker);
    return true;
}

int Hold(const std::wstring& file)
{
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 2;
    }
    if (!CreateMarker(file + L".held"))
        return 3;
    const std::wstring release = file + L".release";
    // Up to two minutes, so a failed test leaves nothing running.
    for (int i = 0; i < 2400 && GetFileAttributesW(release.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    CloseHandle(held);
    return 0;
}

int Record(const std::wstring& outFile, const std::wstring& argument)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, argument.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argument.c_str(), -1, text.data(), size, nullptr, nullptr);
    text.resize(text.size() - 1); // the terminating NUL
    const HANDLE out = CreateFileW(outFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    const BOOL ok = WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(out);
    return ok ? 0 : 3;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"hold" && argc == 3)
        return Hold(argv[2]);
    if (mode == L"record" && argc == 4)
        return Record(argv[2], argv[3]);
    std::fprintf(stderr, "usage: TestHelper hold FILE | record OUTFILE ARGUMENT\n");
    return 1;
}
