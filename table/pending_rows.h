// Rows on their way to a table file, kept in a temporary file rather than in
// memory until they are appended in one output, however many there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "design/table_text.h"
#include "platform/temporary_file.h"

namespace pitank {

class PendingRows {
public:
    // Makes the empty temporary file; false when none can be made.
    bool open();

    // Adds the row, as the table's line of it, after those added; false
    // when it could not be kept, and from then on.
    bool add(const design::TableRow& row);

    // How many rows were added.
    std::uint64_t count() const { return count_; }

    // Whether every row added was kept.
    bool kept() const { return kept_; }

    // Goes back to the first line added, for reading; false when it cannot.
    bool rewind();

    // The next bytes of the lines into the buffer: how many, 0 at the end,
    // none when the read failed.
    std::optional<std::size_t> read(std::span<char> buffer);

private:
    TemporaryFile file_;
    std::uint64_t count_ = 0;
    bool kept_ = false;
};

}  // namespace pitank
