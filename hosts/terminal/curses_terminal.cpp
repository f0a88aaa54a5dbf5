#include "hosts/terminal/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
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
#include "hosts/terminal/stderr_hold.h"
#include "hosts/terminal/terminal_guard.h"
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

// The message with the terminal type in place of its %s.
std::string with_term(std::string_view message, std::string_view term)
{
    std::string out(message);
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, term);
    return out;
}

// The message when ncurses cannot start on the terminal.
std::string unusable_terminal()
{
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return tr("the terminal type is not set (TERM)");
    return with_term(tr("cannot use the terminal type \"%s\""), term);
}

// The message for a terminal type without cursor addressing.
std::string cannot_address_cursor()
{
    const char* term = std::getenv("TERM");
    return with_term(tr("the terminal type \"%s\" cannot move the cursor"),
                     term != nullptr ? term : "");
}

}  // namespace

// Everything the module keeps between calls.
struct CursesTerminal::State {
    TerminalGuard guard;  // first: it notes the signals before ncurses starts
    termios found{};
    SCREEN* screen = nullptr;
    std::optional<StderrHold> hold;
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
};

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
    // terminal) cannot show a screen; nothing has been sent to it yet.
    if (capability("cup").empty()) {
        endwin();
        delscreen(std::exchange(s.screen, nullptr));
        throw TerminalUnavailable(cannot_address_cursor());
    }
    s.hold.emplace();

    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(esc_delay_ms);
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
    for (;;) {
        wint_t c = 0;
        errno = 0;
        const int got = get_wch(&c);
        if (got == ERR) {
            if (errno == EINTR) continue;
            return {TerminalEvent::Kind::ended, {}};
        }
        if (got == KEY_CODE_YES && c == KEY_RESIZE) {
            // Everything is sent afresh at the next show, wherever it now lands.
            clearok(curscr, TRUE);
            state_->layout_changed = true;
            return {TerminalEvent::Kind::resized, {}};
        }
        return {TerminalEvent::Kind::key, {got == KEY_CODE_YES, static_cast<std::uint32_t>(c)}};
    }
}

}  // namespace pitank
