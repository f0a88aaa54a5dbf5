/*
 * Draws the display in the console and turns console events into key codes. show() keeps the video
 * state's address and draw() sends the rows that differ from written_, the copy of what was last
 * sent. next_key() and wait() both block in wait_for_input(), which also redraws at each blink
 * change. A stop leaves from there or from read_events() as a thrown ProgramStop.
 */
#include "hosts/console/console_host.h"

#include <algorithm>

#include "hosts/console/console_keys.h"
#include "platform/program_stop.h"

namespace pitank::console {

namespace {
// The console's cursor as the display's: a low underline.
constexpr DWORD cursor_size = 15;

// Milliseconds from now to the time point, rounded up, for a console wait.
DWORD wait_ms(std::chrono::steady_clock::time_point deadline)
{
    // Rounding up matters: with 0.4 ms left, rounding down would give a timeout of 0 and the
    // caller would spin until the deadline. A deadline already past gives 0.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<DWORD>(std::max<std::int64_t>(0, left.count()));
}
}  // namespace

ConsoleHost::ConsoleHost(ConsoleSession& session, StopRequest& stop)
    : session_(session), stop_(stop)
{
}

void ConsoleHost::show(const VideoState& video)
{
    // Only the address is kept, and blink redraws read through it later, so the video state must
    // stay alive while this host may still draw.
    shown_ = &video;
    draw();
}

std::uint8_t ConsoleHost::next_key()
{
    // One read may yield no codes (a key release, a resize) or several, hence the loop. An
    // extended key takes two calls: the first returns 0, the second the scan code.
    while (keys_.empty()) {
        if (wait_for_input(Clock::time_point::max(), true)) read_events();
    }
    const std::uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
}

void ConsoleHost::speaker_on(std::uint16_t hz)
{
    speaker_.on(hz);
}

void ConsoleHost::speaker_off()
{
    speaker_.off();
}

void ConsoleHost::wait(std::uint32_t ms)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    speaker_.queue(ms);
    // Input is left out of this wait, so keys pressed meanwhile stay in the console for
    // next_key().
    wait_for_input(deadline, false);
}

void ConsoleHost::draw()
{
    if (shown_ == nullptr) return;
    const bool text = text_phase(Clock::now());
    std::array<CHAR_INFO, screen_columns> line{};
    for (int row = 0; row < screen_rows; ++row) {
        const ConsoleRow cells = console_row(*shown_, row, text);
        if (written_valid_ && cells == written_[row]) continue;
        for (int column = 0; column < screen_columns; ++column) {
            line[column].Char.UnicodeChar = static_cast<WCHAR>(cells[column].character);
            line[column].Attributes = cells[column].attributes;
        }
        SMALL_RECT area{0, static_cast<SHORT>(row), screen_columns - 1, static_cast<SHORT>(row)};
        WriteConsoleOutputW(session_.screen(), line.data(), COORD{screen_columns, 1}, COORD{0, 0},
                            &area);
        written_[row] = cells;
    }
    written_valid_ = true;
    // The cursor is touched only when its position changed, so a draw for a blink phase normally
    // ends here.
    if (shown_->cursor_column == cursor_column_ && shown_->cursor_row == cursor_row_) return;
    cursor_column_ = shown_->cursor_column;
    cursor_row_ = shown_->cursor_row;
    const bool visible = cursor_visible(*shown_);
    if (visible)
        SetConsoleCursorPosition(
            session_.screen(),
            COORD{static_cast<SHORT>(std::min<int>(cursor_column_, screen_columns - 1)),
                  static_cast<SHORT>(cursor_row_)});
    const CONSOLE_CURSOR_INFO cursor{cursor_size, visible ? TRUE : FALSE};
    SetConsoleCursorInfo(session_.screen(), &cursor);
}

bool ConsoleHost::text_phase(Clock::time_point now) const
{
    // Whole phases since the epoch: at 500,000 us the quotient is 2, which is even, so text shows;
    // the next change is at 3 x 228,571 = 685,713 us.
    return (now - blink_epoch_) / blink_phase % 2 == 0;
}

ConsoleHost::Clock::time_point ConsoleHost::next_phase_change(Clock::time_point now) const
{
    return blink_epoch_ + ((now - blink_epoch_) / blink_phase + 1) * blink_phase;
}

bool ConsoleHost::wait_for_input(Clock::time_point deadline, bool with_input)
{
    // The stop event comes first: a count of 1 leaves out the input, and when both are signalled
    // the lowest index is reported, so a stop wins over waiting keys.
    const std::array<HANDLE, 2> handles{stop_.event(), session_.input()};
    const DWORD count = with_input ? 2 : 1;
    for (;;) {
        const Clock::time_point now = Clock::now();
        // A deadline of max() means none: it never passes, and without blinking cells it becomes
        // an INFINITE timeout.
        if (deadline != Clock::time_point::max() && now >= deadline) return false;
        Clock::time_point until = deadline;
        if (shown_ != nullptr && has_blinking(*shown_))
            until = std::min(until, next_phase_change(now));
        const DWORD timeout = until == Clock::time_point::max() ? INFINITE : wait_ms(until);
        const DWORD woke = WaitForMultipleObjects(count, handles.data(), FALSE, timeout);
        if (woke == WAIT_OBJECT_0) stop();
        if (woke == WAIT_OBJECT_0 + 1) return true;
        if (woke == WAIT_FAILED) stop();
        // Reached on a timeout, either for a blink or for the deadline itself; the next turn of
        // the loop tells which.
        draw();  // the next blink phase
    }
}

void ConsoleHost::read_events()
{
    std::array<INPUT_RECORD, 64> records{};
    DWORD count = 0;
    // ReadConsoleInputW blocks when nothing is waiting, so call this only after wait_for_input()
    // returned true. Events beyond the 64 keep the input signalled for the next round.
    if (!ReadConsoleInputW(session_.input(), records.data(), records.size(), &count)) stop();
    for (DWORD i = 0; i < count; ++i) {
        const INPUT_RECORD& record = records[i];
        if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
            // A resize can disturb what the buffer holds, so written_ no longer counts and draw()
            // sends all rows again.
            if (session_.fit()) written_valid_ = false;
            cursor_row_ = 0xFF;
            draw();
            continue;
        }
        if (record.EventType != KEY_EVENT) continue;
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        const KeyMeaning meaning =
            key_meaning({key.bKeyDown != FALSE, static_cast<char16_t>(key.uChar.UnicodeChar),
                         key.wVirtualKeyCode, key.dwControlKeyState});
        if (meaning.interrupt) stop_.raise_interrupt();
        // A held key may come as one record with a repeat count: Up with a count of 3 queues its
        // two codes three times. A count of 0 is taken as 1.
        for (WORD repeat = 0; repeat < std::max<WORD>(key.wRepeatCount, 1); ++repeat)
            keys_.insert(keys_.end(), meaning.codes.begin(), meaning.codes.begin() + meaning.count);
    }
    // A Ctrl-C found above has just set this event, so the program ends here before any code
    // queued in the same batch is used.
    if (WaitForSingleObject(stop_.event(), 0) == WAIT_OBJECT_0) stop();
}

void ConsoleHost::stop()
{
    speaker_.off();
    // The status is still 0 when a failed wait or read led here rather than a request, so
    // status_failed stands in for it.
    throw ProgramStop{stop_.status() != 0 ? stop_.status() : status_failed, {}};
}

}  // namespace pitank::console
