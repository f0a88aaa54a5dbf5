#include "hosts/terminal/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <utility>

#include "hosts/common/messages.h"
#include "hosts/terminal/cell_colours.h"
#include "hosts/terminal/escape_sequence.h"
#include "hosts/terminal/stderr_hold.h"
#include "hosts/terminal/terminal_guard.h"
#include "platform/signal_action.h"
#include "text/cp866.h"

namespace pitank {

namespace {

// ncurses waits this long after an Esc for the rest of a key's sequence.
constexpr int esc_delay_ms = 25;

// How one attribute byte is drawn.
struct Look {
    attr_t attributes = A_NORMAL;
    short pair = 0;
};

// The terminal's string for a capability, without its padding delays
// ("$<5>"), which only matter to slow serial lines; empty if it has none.
std::string capability(const char* name)
{
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    std::string out;
    for (std::string_view rest(s); !rest.empty();) {
        const std::size_t end = rest.starts_with("$<") ? rest.find('>') : std::string_view::npos;
        if (end != std::string_view::npos) {
            rest.remove_prefix(end + 1);
        } else {
            out.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    return out;
}

// What leaves the terminal as the shell had it: plain attributes and
// colours, the cursor shown, the keypad in its normal mode, the normal screen.
std::string reset_sequence()
{
    std::string s;
    for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) s += capability(name);
    return s;
}

// A character the terminal draws in one cell; '?' stands in for any other.
wchar_t one_cell(char32_t c)
{
    const auto w = static_cast<wchar_t>(c);
    return ::wcwidth(w) == 1 ? w : L'?';
}

// Sequences that terminals send for the named keys, whatever their terminal
// description says: the cursor keys in both keypad modes, and the forms of
// xterm, VT220, rxvt and the Linux console for the others.
struct KeySequence {
    const char* sequence;
    int key;
};
const KeySequence key_sequences[] = {
    {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},   {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT},   {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME},   {"\033[F", KEY_END},    {"\033OH", KEY_HOME},    {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},  {"\033[4~", KEY_END},   {"\033[7~", KEY_HOME},   {"\033[8~", KEY_END},
    {"\033[2~", KEY_IC},    {"\033[3~", KEY_DC},    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},
    {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},  {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
};

// Teaches ncurses the sequences its terminal description lacks.
void define_common_keys()
{
    for (const KeySequence& k : key_sequences)
        if (key_defined(k.sequence) == 0) define_key(k.sequence, k.key);
}

// The message when ncurses cannot start on the terminal.
std::string unusable_terminal()
{
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return tr("the terminal type is not set (TERM)");
    return filled(tr("cannot use the terminal type \"%s\""), {term});
}

// The message for a terminal type without cursor addressing.
std::string cannot_address_cursor()
{
    const char* term = std::getenv("TERM");
    return filled(tr("the terminal type \"%s\" cannot move the cursor"),
                  {term != nullptr ? term : ""});
}

// Set on SIGCONT: the program was stopped (Ctrl-Z) and goes on (fg). The
// terminal may have changed size meanwhile, and no SIGWINCH tells, since a
// stopped program is not the terminal's foreground.
volatile sig_atomic_t continued = 0;

extern "C" void on_continue(int)
{
    continued = 1;
}

// The signals that end the wait for a key: a change of size, a stop and the
// going on after it. Held back between looking for a key and waiting, so
// that none arrives unseen in between.
class WakeSignalsHeld {
public:
    WakeSignalsHeld()
    {
        sigset_t wake;
        ::sigemptyset(&wake);
        for (int sig : {SIGWINCH, SIGTSTP, SIGCONT}) ::sigaddset(&wake, sig);
        ::pthread_sigmask(SIG_BLOCK, &wake, &before_);
    }
    ~WakeSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    WakeSignalsHeld(const WakeSignalsHeld&) = delete;
    WakeSignalsHeld& operator=(const WakeSignalsHeld&) = delete;

    // Waits until the descriptor has input or one of the signals arrives.
    void wait_for_input(int fd) const
    {
        pollfd p{fd, POLLIN, 0};
        ::ppoll(&p, 1, nullptr, &before_);
    }

private:
    sigset_t before_{};
};

// Flow control off: Ctrl-S would freeze the screen with no sign why. The
// modes found at start, which every way out puts back, keep it as it was.
void flow_control_off(int fd)
{
    termios modes{};
    if (::tcgetattr(fd, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    ::tcsetattr(fd, TCSANOW, &modes);
}

// Whether the terminal on the descriptor is gone: hung up, in error, or at
// the end of its input. A read that curses gives up for any other reason
// (a signal it handled, an interrupted resize) is no end.
bool terminal_gone(int fd)
{
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, 0);
    if (ready < 0) return errno != EINTR;
    if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
    if ((p.revents & POLLIN) == 0) return false;
    int waiting = 0;  // readable with nothing to read: the end of the input
    return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
}

}  // namespace

// Everything the module keeps between calls.
struct CursesTerminal::State {
    TerminalGuard guard;  // first: it notes the signals before ncurses starts
    termios found{};
    SCREEN* screen = nullptr;
    std::optional<StderrHold> hold;
    std::optional<ScopedSignalAction> continue_watch;  // SIGCONT sets continued
    ColourDepth depth = ColourDepth::mono;
    std::optional<ColourPairs> pairs;
    std::array<std::optional<Look>, 256> looks{};
    std::array<wchar_t, 256> plain_chars{};  // the display's own font
    std::array<wchar_t, 256> font_chars{};   // the program's font loaded
    std::string reset;
    int cursor_shown = -1;  // as curs_set last left it; -1 unknown
    bool layout_changed = true;
    bool given_back = false;

    const Look& look(std::uint8_t attribute);
    void set_cursor(bool visible);
    TerminalEvent resized();
    TerminalEvent resumed();
    std::optional<TerminalEvent> rest_of_sequence(EscapeSequence::Start start);
};

// The terminal's new size is shown from scratch at the next show.
TerminalEvent CursesTerminal::State::resized()
{
    clearok(curscr, TRUE);
    layout_changed = true;
    return {TerminalEvent::Kind::resized, {}};
}

// After a stop: the size taken again, and everything shown afresh.
TerminalEvent CursesTerminal::State::resumed()
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS))
        resizeterm(size.ws_row, size.ws_col);
    return resized();
}

// The keys after an Esc or a mouse report's start. Nothing after an Esc
// within the escape delay leaves a lone Esc; a sequence that curses did not
// know as a key is read whole and ignored.
std::optional<TerminalEvent> CursesTerminal::State::rest_of_sequence(EscapeSequence::Start start)
{
    timeout(esc_delay_ms);
    EscapeSequence sequence(start);
    std::optional<TerminalEvent> event;
    for (bool first = true;; first = false) {
        wint_t c = 0;
        const int got = get_wch(&c);
        if (got == ERR) {  // nothing more: a lone Esc, or a sequence cut off
            if (first && start == EscapeSequence::Start::esc)
                event = TerminalEvent{TerminalEvent::Kind::key, {false, 0x1B}};
            break;
        }
        if (got == KEY_CODE_YES && c == KEY_RESIZE) {
            event = resized();
            break;
        }
        if (sequence.take({got == KEY_CODE_YES, static_cast<std::uint32_t>(c)})) break;
    }
    nodelay(stdscr, TRUE);
    return event;
}

// How an attribute byte is drawn; its colour pair is defined on first use.
const Look& CursesTerminal::State::look(std::uint8_t attribute)
{
    std::optional<Look>& known = looks[attribute];
    if (known) return *known;
    const CellStyle style = cell_style(attribute, depth);
    Look l;
    if (style.bold) l.attributes |= A_BOLD;
    if (style.blink) l.attributes |= A_BLINK;
    if (style.reverse) l.attributes |= A_REVERSE;
    if (pairs) {
        const ColourPairs::Pair p = pairs->pair_for(style.combination);
        if (p.new_pair) init_pair(static_cast<short>(p.number), style.foreground, style.background);
        l.pair = static_cast<short>(p.number);
    }
    known = l;
    return *known;
}

// Shows or hides the cursor, sending nothing when it already is so.
void CursesTerminal::State::set_cursor(bool visible)
{
    const int wanted = visible ? 1 : 0;
    if (cursor_shown == wanted) return;
    if (curs_set(wanted) != ERR) cursor_shown = wanted;
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>())
{
    State& s = *state_;
    ::tcgetattr(STDOUT_FILENO, &s.found);
    s.screen = newterm(nullptr, stdout, stdin);
    if (s.screen == nullptr) throw TerminalUnavailable(unusable_terminal());
    set_term(s.screen);
    // A terminal that cannot move its cursor (TERM=dumb, a printing
    // terminal) cannot show a screen. Nothing has been sent to it yet, and
    // nothing is: endwin would move its cursor; the modes go back as found.
    if (capability("cup").empty()) {
        delscreen(std::exchange(s.screen, nullptr));
        ::tcsetattr(STDOUT_FILENO, TCSADRAIN, &s.found);
        throw TerminalUnavailable(cannot_address_cursor());
    }
    s.hold.emplace();
    s.continue_watch.emplace(SIGCONT, on_continue);

    cbreak();
    noecho();
    nonl();
    flow_control_off(STDIN_FILENO);
    def_prog_mode();  // so that curses puts flow control off again after a stop
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(esc_delay_ms);
    // Keys are looked for without waiting; the wait is the host's own, which
    // also ends at a stop, a change of size and the end of the terminal.
    nodelay(stdscr, TRUE);
    // Every frame goes out whole, even with keys waiting: a screen is
    // always on view while the program waits.
    typeahead(-1);
    leaveok(stdscr, TRUE);
    define_common_keys();

    if (has_colors() && start_color() != ERR) {
        // Cells never use pair 0; with the terminal's own colours in it, the
        // margins and the size notice look like the terminal, and going back
        // to plain text costs one short sequence.
        use_default_colors();
        s.depth = colour_depth(COLORS);
        if (s.depth != ColourDepth::mono) s.pairs.emplace(s.depth, COLOR_PAIRS);
    }
    for (int code = 0; code < 256; ++code) {
        s.plain_chars[code] = one_cell(display_char(static_cast<std::uint8_t>(code), false));
        s.font_chars[code] = one_cell(display_char(static_cast<std::uint8_t>(code), true));
    }

    s.reset = reset_sequence();
    s.guard.arm({STDOUT_FILENO, s.found, s.reset, s.hold->real_stderr(), s.hold->held_messages()});
}

CursesTerminal::~CursesTerminal()
{
    give_back();
}

void CursesTerminal::give_back()
{
    State& s = *state_;
    if (s.given_back) return;
    s.given_back = true;
    const SignalBlock block;
    s.continue_watch.reset();
    endwin();
    delscreen(s.screen);
    s.screen = nullptr;
    ::tcsetattr(STDOUT_FILENO, TCSADRAIN, &s.found);
    s.guard.disarm();
    s.hold.reset();
}

bool CursesTerminal::large_enough() const
{
    return COLS >= screen_columns && LINES >= screen_rows;
}

void CursesTerminal::ring_bell()
{
    beep();
}

int CursesTerminal::columns() const
{
    return COLS;
}
int CursesTerminal::rows() const
{
    return LINES;
}

void CursesTerminal::show(const VideoState& video)
{
    State& s = *state_;
    if (s.layout_changed) {
        erase();
        s.layout_changed = false;
    }
    const int top = (LINES - screen_rows) / 2;
    const int left = (COLS - screen_columns) / 2;
    const std::array<wchar_t, 256>& chars = video.font_loaded ? s.font_chars : s.plain_chars;

    std::array<cchar_t, screen_columns> row{};
    for (int y = 0; y < screen_rows; ++y) {
        for (int x = 0; x < screen_columns; ++x) {
            const int at = (y * screen_columns + x) * 2;
            const Look& l = s.look(video.cells[at + 1]);
            const wchar_t text[2] = {chars[video.cells[at]], L'\0'};
            setcchar(&row[x], text, l.attributes, l.pair, nullptr);
        }
        mvadd_wchnstr(top + y, left, row.data(), screen_columns);
    }

    const bool cursor = cursor_visible(video) && video.cursor_column < screen_columns;
    if (cursor) {
        leaveok(stdscr, FALSE);
        move(top + video.cursor_row, left + video.cursor_column);
        refresh();
        s.set_cursor(true);
    } else {
        // Hidden first, so that it does not wander over the cells; left
        // where the last change put it.
        s.set_cursor(false);
        leaveok(stdscr, TRUE);
        refresh();
    }
}

void CursesTerminal::show_notice(std::string_view text)
{
    State& s = *state_;
    s.set_cursor(false);
    leaveok(stdscr, TRUE);
    erase();
    mvaddnstr(0, 0, text.data(), std::min(static_cast<int>(text.size()), COLS));
    refresh();
    s.layout_changed = true;
}

TerminalEvent CursesTerminal::read_event()
{
    State& s = *state_;
    for (;;) {
        std::optional<WakeSignalsHeld> held(std::in_place);
        if (continued != 0) {
            continued = 0;
            return s.resumed();
        }
        wint_t c = 0;
        const int got = get_wch(&c);
        if (got == ERR) {
            // Nothing waiting. Only a terminal that is really gone ends the
            // input; a read that curses gave up for any other reason is not.
            if (terminal_gone(STDIN_FILENO)) return {TerminalEvent::Kind::ended, {}};
            held->wait_for_input(STDIN_FILENO);
            continue;
        }
        held.reset();
        if (got == KEY_CODE_YES && c == KEY_RESIZE) return s.resized();
        const bool esc = got != KEY_CODE_YES && c == 0x1B;
        const bool mouse = got == KEY_CODE_YES && c == KEY_MOUSE;
        if (esc || mouse) {
            using Start = EscapeSequence::Start;
            if (const auto event = s.rest_of_sequence(esc ? Start::esc : Start::mouse_key))
                return *event;
            continue;
        }
        return {TerminalEvent::Kind::key, {got == KEY_CODE_YES, static_cast<std::uint32_t>(c)}};
    }
}

}  // namespace pitank
