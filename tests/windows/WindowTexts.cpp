// Prints, as UTF-8 lines, every text that the visible windows of the desktop show: the title of
// each top-level window whose title holds the given words, then the class and text of each of
// its controls, depth first. Lets a test read an installer's pages and message boxes as a user
// reads them.
//   window-texts.exe <words in the title>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring textOf(HWND window)
{
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    // One control per line: a text's own line breaks are shown as such.
    for (std::size_t at = 0; (at = text.find_first_of(L"\r\n", at)) != std::wstring::npos;) {
        text.replace(at, text[at] == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n' ? 2 : 1, L"\\n");
    }
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control)) return TRUE;
    std::printf("  %s|%s\n", utf8(classOf(control)).c_str(), utf8(textOf(control)).c_str());
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM words)
{
    if (!IsWindowVisible(window)) return TRUE;
    const std::wstring title = textOf(window);
    if (title.find(reinterpret_cast<const wchar_t*>(words)) == std::wstring::npos) return TRUE;
    std::printf("%s\n", utf8(title).c_str());
    // Every control below the window, those of the page inside it included.
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-texts.exe <words in the title>\n");
        return 2;
    }
    EnumWindows(printWindow, reinterpret_cast<LPARAM>(argv[1]));
    std::fflush(stdout);
    return 0;
}
