#pragma once
// The operating system's own text for an error code, as the file failures
// quote it: without trailing blanks, control characters and periods.
// Windows words these texts in its display language, and Wine in words of
// its own, so Windows tests ask the system instead of spelling them out.

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstring>
#endif

namespace velmora::testing {

inline std::string WithoutTrailingBlanksAndPeriods(std::string text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) <= ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

#ifdef _WIN32
// The text of a Windows error code (ERROR_...), as UTF-8.
inline std::string SystemErrorText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size, nullptr, nullptr);
    }
    LocalFree(buffer);
    return WithoutTrailingBlanksAndPeriods(text);
}
#else
// The text of an errno value.
inline std::string SystemErrorText(int code)
{
    return WithoutTrailingBlanksAndPeriods(std::strerror(code));
}
#endif

} // namespace velmora::testing
