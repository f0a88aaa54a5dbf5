/*
 * Checks what the program leaves behind at a wait: the screen cells for the words "inf" and "nan",
 * and the bytes of a table for the fixed header and the shape of its rows. A table may arrive in
 * pieces of any size, so the line checker gathers bytes until a whole line is there, judges it by
 * its number and keeps the remainder. The file check reads only what was appended since its last
 * call, hands it to that line checker, then requires that no cut line is left over. Each check
 * answers with an empty string or a description of the first fault.
 */
#include "tests/hardening/program_checks.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "text/cp866.h"

namespace pitank::hardening {

namespace {

// clang-format off
constexpr std::array<std::string_view, 6> header_lines{
    "┌──────────┬────────────┬───────────┬────────────┬─────────────╥───────────┬─────────────┬───────────┬──────────────────────────────────────────────────┐"_cp,
    "│Напряжение│ Суммарный  │Добротность│  Частота,  │Сопротивление║Емкость C1 │Индуктивность│Емкость C2 │            Конструктивные параметры L            │"_cp,
    "│ анода, В │  анодный   │  контура  │    МГц     │ нагрузки, Ом║(со стороны│   L, мкГн   │(со стороны├───────────┬─────────────┬──────────┬─────────────┤"_cp,
    "│          │    ток,    │           │            │             ║ лампы ),  │             │ нагрузки),│Диам. карк.│Длина намотки│Число вит.│Диам.провода.│"_cp,
    "│          │    мА      │           │            │             ║    пФ     │             │    пФ     │    мм     │     мм      │          │     мм      │"_cp,
    "╞══════════╪════════════╪═══════════╪════════════╪═════════════╬═══════════╪═════════════╪═══════════╪═══════════╪═════════════╪══════════╪═════════════╡"_cp,
};
// clang-format on

constexpr std::size_t line_chars = 153;
constexpr std::size_t line_bytes = line_chars + 2;
constexpr std::uint8_t single_bar = 0xB3;   // │
constexpr std::uint8_t double_bar = 0xBA;   // ║
constexpr std::uint8_t double_rule = 0xCD;  // ═, the header's last line between joints
constexpr std::uint8_t zero_mark = 0xC4;    // ─

// Only the kind of character is checked, not the form of the number, so an empty cell or a stray
// minus passes.
bool is_number_char(std::uint8_t c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == ' ' || c == zero_mark;
}

// Only ASCII capitals change; CP866 codes from 128 up pass through and can match no letter of the
// words sought.
char lower(std::uint8_t c)
{
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

std::string position(std::size_t line, std::size_t at)
{
    return "line " + std::to_string(line + 1) + " position " + std::to_string(at + 1);
}

}  // namespace

std::string_view table_header_line(std::size_t n)
{
    return header_lines.at(n);
}

std::string non_finite_on_screen(const VideoState& video)
{
    constexpr int cells = screen_columns * screen_rows;
    // Cells are taken as one run, so a word split over a row end is found too: starting at cell 79
    // it is reported at column 80 of row 1.
    for (int i = 0; i + 2 < cells; ++i) {
        const char a = lower(video.cells[2 * i]);
        if (a != 'i' && a != 'n') continue;
        const char b = lower(video.cells[2 * i + 2]);
        const char c = lower(video.cells[2 * i + 4]);
        if ((a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n'))
            return "\"" + std::string{a, b, c} + "\" at column " +
                   std::to_string(i % screen_columns + 1) + " row " +
                   std::to_string(i / screen_columns + 1);
    }
    return {};
}

std::string TableCheck::add(std::string_view bytes)
{
    partial_.append(bytes);
    std::size_t start = 0;
    std::string fault;
    // With 200 bytes waiting, one line of 155 is checked and 45 stay for the next call. A faulty
    // line is counted and dropped like a good one, and the loop stops behind it.
    while (fault.empty() && partial_.size() - start >= line_bytes) {
        fault = check_line(std::string_view(partial_).substr(start, line_bytes));
        start += line_bytes;
        ++lines_;
    }
    partial_.erase(0, start);
    return fault;
}

std::string TableCheck::whole_lines() const
{
    if (partial_.empty()) return {};
    return "line " + std::to_string(lines_ + 1) + " is cut after " +
           std::to_string(partial_.size()) + " bytes";
}

std::string TableCheck::check_line(std::string_view line) const
{
    if (line.substr(line_chars) != "\r\n") return position(lines_, line_chars) + ": no CR LF";
    const std::string_view text = line.substr(0, line_chars);
    for (std::size_t i = 0; i < line_chars; ++i)
        if (text[i] == '\r' || text[i] == '\n') return position(lines_, i) + ": a line break";
    if (lines_ < header_lines.size()) {
        if (text != header_lines[lines_]) return "header " + position(lines_, 0) + " differs";
        return {};
    }
    // A row has its borders exactly under the joints of the header's rule and
    // nothing but numbers and zero marks between them.
    const std::string_view rule = header_lines.back();
    for (std::size_t i = 0; i < line_chars; ++i) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        const bool joint = static_cast<std::uint8_t>(rule[i]) != double_rule;
        const bool border = c == single_bar || c == double_bar;
        if (joint != border || (!border && !is_number_char(c)))
            return position(lines_, i) + ": not a table row";
    }
    return {};
}

std::string TableFileCheck::check()
{
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path_, error);
    if (error) return {};  // no table yet
    if (size < checked_)
        return path_ + " shrank from " + std::to_string(checked_) + " to " + std::to_string(size) +
               " bytes";
    if (size > checked_) {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(checked_));
        std::string added(size - checked_, '\0');
        in.read(added.data(), static_cast<std::streamsize>(added.size()));
        // A read may bring less than the size promised; counting only the bytes received lets the
        // next call go on exactly behind them.
        added.resize(static_cast<std::size_t>(in.gcount()));
        checked_ += added.size();
        if (std::string fault = table_.add(added); !fault.empty()) return path_ + ": " + fault;
    }
    // Runs even when nothing was added, so a cut line is reported again at each wait until it is
    // completed.
    if (std::string fault = table_.whole_lines(); !fault.empty()) return path_ + ": " + fault;
    return {};
}

}  // namespace pitank::hardening
