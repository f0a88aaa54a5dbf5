// The C run-time on Windows opens the standard streams in text mode, which
// turns LF into CR LF on output and CR LF into LF on input: the key code 13
// and the dumps' line ends would change. And a console takes the bytes
// written to it as characters of its code page (437, 850, 866, as Windows's
// language has it), so UTF-8 goes to a console as UTF-16, through
// WriteConsoleW.
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <iostream>
#include <streambuf>
#include <string>

namespace pitank {

namespace {

// The console behind the stream, or nullptr for a file, a pipe or nothing.
HANDLE console_of(std::FILE* stream)
{
    const int fd = _fileno(stream);
    if (fd < 0) return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0) return nullptr;
    return handle;
}

// How much of the text ends with a whole UTF-8 character: a character cut
// off at the end waits for its other bytes.
std::size_t whole_characters(std::string_view text)
{
    for (std::size_t back = 1; back <= std::min<std::size_t>(4, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

// The console takes a limited number of characters in one call; a piece
// never ends between the two halves of a surrogate pair.
constexpr std::size_t console_piece = 8192;

int write_console(HANDLE console, std::string_view text)
{
    if (text.empty()) return 0;
    const int size = static_cast<int>(text.size());
    const int count = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(count), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), count);
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t piece = std::min(console_piece, wide.size() - at);
        if (piece > 1 && at + piece < wide.size() && IS_HIGH_SURROGATE(wide[at + piece - 1]))
            --piece;
        DWORD written = 0;
        if (WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(piece), &written,
                          nullptr) == 0 ||
            written == 0)
            return EIO;
        at += written;
    }
    return 0;
}

// What a C++ stream writes to the console, held until it is flushed (or much
// is held) and then written as whole characters.
class ConsoleBuffer : public std::streambuf {
public:
    ConsoleBuffer(std::ostream& stream, HANDLE console)
        : stream_(stream), console_(console), earlier_(stream.rdbuf(this))
    {
    }
    // Writes what is held and gives the stream its own buffer back, so that
    // whatever is written at the very end of the program still goes out.
    ~ConsoleBuffer() override
    {
        sync();
        stream_.rdbuf(earlier_);
    }
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        held_ += traits_type::to_char_type(c);
        return send_if_full() ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        held_.append(s, static_cast<std::size_t>(n));
        return send_if_full() ? n : 0;
    }

    int sync() override
    {
        const int error = write_console(console_, held_);
        held_.clear();
        return error == 0 ? 0 : -1;
    }

private:
    static constexpr std::size_t most_held = 65536;

    bool send_if_full()
    {
        if (held_.size() < most_held) return true;
        const std::size_t whole = whole_characters(held_);
        const int error = write_console(console_, std::string_view(held_).substr(0, whole));
        held_.erase(0, whole);
        return error == 0;
    }

    std::ostream& stream_;
    HANDLE console_;
    std::streambuf* earlier_;
    std::string held_;
};

}  // namespace

void use_binary_streams()
{
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
    if (HANDLE console = console_of(stdout)) static ConsoleBuffer out(std::cout, console);
    if (HANDLE console = console_of(stderr)) static ConsoleBuffer error(std::cerr, console);
}

int write_text(std::FILE* stream, std::string_view text)
{
    if (HANDLE console = console_of(stream)) {
        std::fflush(stream);  // what went through the C stream before
        return write_console(console, text);
    }
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    if (std::fflush(stream) != 0 || !written || std::ferror(stream))
        return errno != 0 ? errno : EIO;
    return 0;
}

}  // namespace pitank
