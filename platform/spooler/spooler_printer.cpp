#include "platform/spooler/spooler_printer.h"

#include <windows.h>
#include <winspool.h>

#include <memory>
#include <vector>

#include "text/cp866.h"

namespace pitank {

namespace {
constexpr int table_columns = 153;
constexpr int margin_columns = 3;  // blank columns left and right of the table

// The default printer's name, or empty when the user has none.
std::wstring default_printer_name()
{
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size)) return {};
    name.resize(size > 0 ? size - 1 : 0);
    return name;
}

struct PrinterCloser {
    void operator()(HANDLE h) const { ClosePrinter(h); }
};
using PrinterHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, PrinterCloser>;

PrinterHandle open_printer(const std::wstring& name)
{
    HANDLE h = nullptr;
    if (!OpenPrinterW(const_cast<wchar_t*>(name.c_str()), &h, nullptr)) return nullptr;
    return PrinterHandle(h);
}

// True when the printer takes jobs now: not paused, not offline, no fault.
bool printer_ready(HANDLE h)
{
    DWORD size = 0;
    GetPrinterW(h, 2, nullptr, 0, &size);
    if (size == 0) return false;
    std::vector<BYTE> buffer(size);
    if (!GetPrinterW(h, 2, buffer.data(), size, &size)) return false;
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    constexpr DWORD stopped = PRINTER_STATUS_PAUSED | PRINTER_STATUS_OFFLINE |
                              PRINTER_STATUS_ERROR | PRINTER_STATUS_NOT_AVAILABLE |
                              PRINTER_STATUS_PENDING_DELETION | PRINTER_STATUS_USER_INTERVENTION;
    return (info->Status & stopped) == 0 &&
           (info->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) == 0;
}

// The printer's default settings turned to landscape; empty when the driver
// gives none (the job then prints as the driver likes).
std::vector<BYTE> landscape_settings(HANDLE h, const std::wstring& name)
{
    auto* device = const_cast<wchar_t*>(name.c_str());
    const LONG size = DocumentPropertiesW(nullptr, h, device, nullptr, nullptr, 0);
    if (size <= 0) return {};
    std::vector<BYTE> buffer(static_cast<std::size_t>(size));
    auto* mode = reinterpret_cast<DEVMODEW*>(buffer.data());
    if (DocumentPropertiesW(nullptr, h, device, mode, nullptr, DM_OUT_BUFFER) != IDOK) return {};
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    mode->dmFields |= DM_ORIENTATION;
    if (DocumentPropertiesW(nullptr, h, device, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK)
        return {};
    return buffer;
}

// The CP866 text's lines as the printer's characters: letters, lines and
// signs as their Unicode characters; the line ends split the lines.
std::vector<std::wstring> printed_lines(std::string_view cp866)
{
    std::vector<std::wstring> lines(1);
    for (const char byte : cp866) {
        const auto code = static_cast<std::uint8_t>(byte);
        if (code == '\n') {
            lines.emplace_back();
        } else if (code >= 0x20 && code != 0x7F) {
            lines.back().push_back(static_cast<wchar_t>(code < 0x80 ? code : cp866_unicode[code]));
        }
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// Draws the lines as one job on the printer; false when any step failed
// (the job is then aborted).
bool print_job(const std::wstring& name, const std::vector<std::wstring>& lines)
{
    PrinterHandle printer = open_printer(name);
    if (!printer) return false;
    std::vector<BYTE> settings = landscape_settings(printer.get(), name);
    const auto* mode =
        settings.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(settings.data());
    // The font outlives the context it is selected into: Windows does not
    // delete a font that is still selected, so the context must go first.
    Font font;
    DeviceContext dc(CreateDCW(L"WINSPOOL", name.c_str(), nullptr, mode));
    if (!dc) return false;
    const int width = GetDeviceCaps(dc.get(), HORZRES);
    const int height = GetDeviceCaps(dc.get(), VERTRES);
    const int cell_width = width / (table_columns + 2 * margin_columns);
    if (cell_width <= 0) return false;
    font.reset(CreateFontW(-2 * cell_width, cell_width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New"));
    if (!font) return false;
    SelectObject(dc.get(), font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    const int line_height = metrics.tmHeight + metrics.tmExternalLeading;
    const int lines_per_page = line_height > 0 ? height / line_height - 2 : 0;
    if (lines_per_page <= 0) return false;

    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"pitank result.tbl";
    if (StartDocW(dc.get(), &document) <= 0) return false;
    bool ok = true;
    for (std::size_t first = 0; ok && first < lines.size(); first += lines_per_page) {
        ok = StartPage(dc.get()) > 0;
        SelectObject(dc.get(), font.get());  // a new page may reset the font
        for (std::size_t i = first; ok && i < lines.size() && i < first + lines_per_page; ++i) {
            const int y = static_cast<int>(i - first + 1) * line_height;
            ok = TextOutW(dc.get(), margin_columns * cell_width, y, lines[i].data(),
                          static_cast<int>(lines[i].size())) != 0;
        }
        if (ok) ok = EndPage(dc.get()) > 0;
    }
    if (!ok) {
        AbortDoc(dc.get());
        return false;
    }
    return EndDoc(dc.get()) > 0;
}
}  // namespace

void SpoolerPrinter::open()
{
    stage_ = Stage::unstarted;
    text_.clear();
}

int SpoolerPrinter::write(std::string_view bytes)
{
    if (stage_ == Stage::unstarted) {
        printer_name_ = default_printer_name();
        PrinterHandle printer = printer_name_.empty() ? nullptr : open_printer(printer_name_);
        stage_ = printer && printer_ready(printer.get()) ? Stage::collecting : Stage::not_ready;
    }
    if (stage_ == Stage::not_ready) return io_printer_not_ready;
    text_.append(bytes);
    return 0;
}

int SpoolerPrinter::close()
{
    const bool due = stage_ == Stage::collecting && !text_.empty();
    stage_ = Stage::unstarted;
    if (!due) return 0;
    const bool printed = print_job(printer_name_, printed_lines(text_));
    text_.clear();
    return printed ? 0 : io_printer_fault;
}

}  // namespace pitank
