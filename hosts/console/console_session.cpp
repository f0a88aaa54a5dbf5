/*
 * Takes the console over in the constructor and puts it back in give_back(), which the destructor
 * also calls. What was found (input mode, title, screen buffer) is recorded before anything is
 * changed. Failures are thrown before the first change, so a failed start leaves the console as it
 * was.
 */
#include "hosts/console/console_session.h"

#include <array>

#include "platform/video.h"

namespace pitank::console {

namespace {
constexpr SHORT columns = screen_columns;
constexpr SHORT rows = screen_rows;

HANDLE open_console(const wchar_t* name)
{
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

std::wstring console_title()
{
    std::array<wchar_t, 1024> title{};
    const DWORD n = GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size()));
    return std::wstring(title.data(), n);
}

// The buffer and its window at the display's size. The window can never be larger than
// the buffer, so it shrinks first and grows last.
void set_size(HANDLE screen)
{
    const SMALL_RECT tiny{0, 0, 0, 0};
    SetConsoleWindowInfo(screen, TRUE, &tiny);
    SetConsoleScreenBufferSize(screen, COORD{columns, rows});
    const SMALL_RECT whole{0, 0, columns - 1, rows - 1};
    SetConsoleWindowInfo(screen, TRUE, &whole);
}
}  // namespace

ConsoleSession::ConsoleSession()
{
    const HANDLE standard_input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or a pipe, which is how redirected input is recognised.
    if (standard_input == INVALID_HANDLE_VALUE || !GetConsoleMode(standard_input, &mode))
        throw ConsoleUnavailable("standard input is not a console");
    input_ = standard_input;
    found_input_mode_ = mode;
    // CONOUT$ reaches the active screen buffer even when standard output is redirected. It must be
    // opened before the session's own buffer becomes active.
    found_screen_ = open_console(L"CONOUT$");
    if (found_screen_ == INVALID_HANDLE_VALUE)
        throw ConsoleUnavailable("the console cannot be written");
    screen_ =
        CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (screen_ == INVALID_HANDLE_VALUE) {
        // The destructor does not run when the constructor throws, so this handle is closed by
        // hand.
        CloseHandle(found_screen_);
        throw ConsoleUnavailable("the console gives no screen buffer");
    }
    found_title_ = console_title();
    SetConsoleTitleW(L"pitank");
    // Keys one by one, no echo; Ctrl-C arrives as a key; resizes are told.
    SetConsoleMode(input_, ENABLE_WINDOW_INPUT);
    SetConsoleActiveScreenBuffer(screen_);
    set_size(screen_);
}

ConsoleSession::~ConsoleSession()
{
    give_back();
}

bool ConsoleSession::fit()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // A size that already fits is left alone, so a resize event caused by set_size() itself does
    // not lead to another. If the query fails, the size is set anyway.
    if (GetConsoleScreenBufferInfo(screen_, &info) && info.dwSize.X == columns &&
        info.dwSize.Y == rows && info.srWindow.Left == 0 && info.srWindow.Top == 0 &&
        info.srWindow.Right == columns - 1 && info.srWindow.Bottom == rows - 1)
        return false;
    set_size(screen_);
    return true;
}

void ConsoleSession::give_back()
{
    // main calls this before it prints and the destructor calls it again; the flag keeps the
    // handles from being closed twice.
    if (given_back_) return;
    given_back_ = true;
    // The found buffer goes back on display before either handle is closed. input_ is the
    // process's standard input, not opened here, so it stays open.
    SetConsoleActiveScreenBuffer(found_screen_);
    SetConsoleMode(input_, found_input_mode_);
    SetConsoleTitleW(found_title_.c_str());
    CloseHandle(screen_);
    CloseHandle(found_screen_);
}

}  // namespace pitank::console
