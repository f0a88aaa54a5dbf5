// Line entry: the console's editing of one typed line.
#include <string>

#include "platform/console.h"
#include "platform/keys.h"

namespace pitank {

namespace {
constexpr std::size_t max_line = 126;

// Takes the last character off the line and off the screen.
void erase_last(std::string& line)
{
    line.pop_back();
    write_char(8);
    write_char(' ');
    write_char(8);
}
}  // namespace

std::string read_line()
{
    std::string line;
    for (;;) {
        const std::uint8_t key = read_key();
        if (key == 0) {
            read_key();  // an extended key is ignored whole, its scan code too
        } else if (key == key_enter) {
            write_line();
            return line;
        } else if (key == key_backspace) {
            if (!line.empty()) erase_last(line);
        } else if (key == key_esc) {
            while (!line.empty()) erase_last(line);
        } else if (key >= 32 && line.size() < max_line) {
            line.push_back(static_cast<char>(key));
            write_char(key);
        }
    }
}

}  // namespace pitank
