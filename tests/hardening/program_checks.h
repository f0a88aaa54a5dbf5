// What must hold on every screen and in every table, whatever was typed:
// no number shows as "inf" or "nan", and a table is its header once, then
// whole rows of 153 characters with CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/video.h"

namespace pitank::hardening {

// Line n (from 0 to 5) of the table header, in CP866.
std::string_view table_header_line(std::size_t n);

// "" when no cell run reads "inf" or "nan" (in any case), else where it does.
std::string non_finite_on_screen(const VideoState& video);

// Checks a table as it grows by appending: the six header lines first and
// exactly, then rows only, each 153 characters and CR LF.
class TableCheck {
public:
    // Takes the bytes added since the last call; "" or the first fault.
    std::string add(std::string_view bytes);
    // "" when the table ends with a whole line, as it must between outputs.
    std::string whole_lines() const;
    std::size_t rows() const { return lines_ > 6 ? lines_ - 6 : 0; }

private:
    std::string check_line(std::string_view line) const;

    std::string partial_;
    std::size_t lines_ = 0;
};

// Follows a table file ("result.tbl" in the current folder) between waits.
class TableFileCheck {
public:
    explicit TableFileCheck(std::string path = "result.tbl") : path_(std::move(path)) {}
    // Reads what was added since the last call; "" or the first fault.
    std::string check();
    std::size_t rows() const { return table_.rows(); }
    // Starts again on an empty or missing file.
    void restart() { *this = TableFileCheck(path_); }

private:
    std::string path_;
    std::uint64_t checked_ = 0;
    TableCheck table_;
};

}  // namespace pitank::hardening
