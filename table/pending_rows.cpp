#include "table/pending_rows.h"

#include <string>

namespace pitank {

bool PendingRows::open()
{
    count_ = 0;
    kept_ = file_.open();
    return kept_;
}

bool PendingRows::add(const design::TableRow& row)
{
    if (!kept_) return false;
    const design::TableLine line = design::row_line(row);
    std::string bytes = line.inputs;
    bytes += line.results;
    bytes += design::table_line_end;
    kept_ = file_.write(bytes);
    if (kept_) ++count_;
    return kept_;
}

bool PendingRows::rewind()
{
    return kept_ && file_.rewind();
}

std::optional<std::size_t> PendingRows::read(std::span<char> buffer)
{
    return file_.read(buffer);
}

}  // namespace pitank
