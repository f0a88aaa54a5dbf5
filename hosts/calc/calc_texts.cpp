/*
 * Builds the help and messages of pitank-calc as strings from what the caller passes in; nothing
 * here prints, checks a value or keeps state. The wordings of a usage problem are bare phrases
 * that usage_error turns into a full line, while the messages about table files are already full
 * lines with the program name and a line end. Refusals of a design are phrases too, without name
 * or line end, so they can stand in a table cell or after other words. Computed numbers pass
 * through short_number, and option values are shown as typed, in quotes.
 */
#include "hosts/calc/calc_texts.h"

#include <array>
#include <charconv>

namespace pitank::calculator::texts {

namespace {
// A number in a message: four significant digits are enough to act on.
std::string short_number(double x)
{
    // Four digits with sign, point and exponent take at most 11 characters, as in -1.235e-308, so
    // 64 are ample and the error code needs no check.
    std::array<char, 64> buffer{};
    // The general form picks the shorter notation and drops trailing zeros: 14.2 stays 14.2,
    // 1234.56 becomes 1235 and 123456 becomes 1.235e+05. Unlike printf it ignores the locale, so
    // the decimal mark is a point, as in the numbers users type.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::general, 4);
    // to_chars writes no terminating null, so the length must come from the end pointer.
    return std::string(buffer.data(), result.ptr);
}

// The quotes keep an empty or blank value visible in a message. Quotes inside the text are not
// escaped.
std::string quoted(std::string_view s)
{
    return "\"" + std::string(s) + "\"";
}
}  // namespace

std::string help(std::string_view options_list, std::string_view band_list)
{
    std::string text;
    text += "Usage: pitank-calc -V VOLTS -I MA -Q Q -f MHZ[,MHZ...] -R OHMS\n";
    text += "                   [-D CM -l CM] [--format text|csv|json] [--append FILE]\n";
    text += "                   [--efficiency E] [-K K | --class AB|B|C]\n";
    text += "                   [--q-method classic|total] [--tube-c PF]\n";
    text += "                   [--coil-method classic|exact]\n";
    text += "       pitank-calc -V VOLTS -I MA -Q Q --bands -R OHMS [...]\n";
    text += "       pitank-calc --table FILE [--format text|csv|json]\n";
    text += "       pitank-calc --inductance UH -D CM -l CM [--coil-method classic|exact]\n";
    text += "                   [--power W -f MHZ[,MHZ...]] [--format text|csv|json]\n";
    text += "\n";
    text += "Designs the output Pi-network (R_a, C1, L, C2) of a valve transmitter and,\n";
    text += "with both coil sizes, its tank coil (turns, least wire diameter), one design\n";
    text += "for each frequency. Numbers are written as pitank reads them: digits with a\n";
    text += "decimal point and an optional exponent, such as 14.2 or 2e3.\n";
    text += "\n";
    text += "Options:\n";
    // The list must end with its own line end; the one added next then makes the empty line before
    // the following section.
    text += options_list;
    text += "\n";
    text += help_figures;
    text += "\n";
    text += "Bands (MHz) for --bands: ";
    // The band list, by contrast, comes without a line end: the first of the two after it closes
    // its line, the second leaves a gap.
    text += band_list;
    text += "\n\n";
    text += "Exit status: 0 every design made; 1 a design refused, or a file that could\n";
    text += "not be written or read; 2 a usage error.\n";
    return text;
}

std::string version_line(std::string_view version, std::string_view copyright)
{
    return std::string(program_name) + " " + std::string(version) + "\n" + std::string(copyright) +
           "\n";
}

// Takes a phrase without a line end, such as the result of needs_value: for -Q the line reads
// "pitank-calc: -Q needs a value (see pitank-calc --help)".
std::string usage_error(std::string_view problem)
{
    return std::string(program_name) + ": " + std::string(problem) + " (see " +
           std::string(program_name) + " --help)\n";
}

std::string unknown_option(std::string_view argument)
{
    return "unknown option " + quoted(argument);
}

std::string needs_value(std::string_view option)
{
    return std::string(option) + " needs a value";
}

std::string given_twice(std::string_view option)
{
    return std::string(option) + " is given more than once";
}

// The value is the text as typed, since there is no number to format: 12,5 after -Q is shown as
// "12,5".
std::string not_a_number(std::string_view option, std::string_view value)
{
    return std::string(option) + ": " + quoted(value) +
           " is not a number (digits, a decimal point, an optional exponent)";
}

std::string empty_list_item(std::string_view option)
{
    return std::string(option) + ": an empty item in the list of frequencies";
}

std::string unknown_format(std::string_view value)
{
    return "--format: " + quoted(value) + " is none of text, csv, json";
}

std::string missing_entry(std::string_view option)
{
    return "the entry " + std::string(option) + " is missing";
}

std::string unexpected_argument(std::string_view argument)
{
    return "unexpected argument " + quoted(argument);
}

// Promises that the file is unchanged, so it fits only a failure that left the old contents whole.
std::string append_failed(std::string_view file)
{
    return std::string(program_name) + ": " + std::string(file) +
           ": the table file cannot be written; it was left as it was\n";
}

std::string table_unreadable(std::string_view file)
{
    return std::string(program_name) + ": " + std::string(file) + ": cannot be read\n";
}

// The line number is printed as given, so the caller must count from 1.
std::string table_bad_line(std::string_view file, std::size_t line, std::string_view what)
{
    return std::string(program_name) + ": " + std::string(file) + ", line " + std::to_string(line) +
           ": not a pitank table: " + std::string(what) + "\n";
}

// A NaN can arrive here as well, since the design code tests for "not above zero"; it is then
// printed as nan.
std::string entry_not_positive(std::string_view entry, double value, std::string_view unit)
{
    std::string text =
        "the " + std::string(entry) + " must be above 0; it is " + short_number(value);
    // The loaded Q has no unit, and skipping it avoids a trailing space.
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
}

std::string result_out_of_range(std::string_view result)
{
    return "with these entries the " + std::string(result) +
           " is out of range (infinite, zero or too small to compute with)";
}

// Meant for a Q whose square overflows a double, from about 1.34e154 up; Q itself is still finite
// and can be shown.
std::string q_too_large(double q)
{
    return "the loaded Q of " + short_number(q) + " is too large to compute with";
}

// The ratio is not worked out again from the two resistances, so the three must agree: 50 goes
// with 2500 and 50 ohm. A ratio of exactly 1 gets the second hint.
std::string ratio_too_large(double ratio, double anode_load, double load, double least_q, double q)
{
    return "the ratio R_a/R_L of " + short_number(ratio) + " (" + short_number(anode_load) +
           " ohm / " + short_number(load) + " ohm) needs a loaded Q above " +
           short_number(least_q) + "; it is " + short_number(q) +
           // Below 1 (the total Q method matches that way too) the ratio
           // must rise to need less Q, above 1 it must fall.
           (ratio < 1 ? " (raise -Q or -V, or lower -R or -I)"
                      : " (raise -Q, -R or -I, or lower -V)");
}

// Shows the two factors because their product may be infinite and would tell the user nothing.
std::string power_too_large(double voltage, double current)
{
    return "the supplied power of " + short_number(voltage) + " V at " + short_number(current) +
           " mA is too large to compute with";
}

// Both sizes are shown whichever broke the rule, so the caller need not say which: D 0 with l 5
// ends in "D is 0 cm, l is 5 cm".
std::string bad_coil_sizes(double diameter, double length)
{
    return "a coil needs a former diameter above 0 cm and a winding length of 0 cm or more "
           "(both below 1e307); D is " +
           short_number(diameter) + " cm, l is " + short_number(length) + " cm";
}

// For sizes that are allowed in themselves but lead to unusable turns or wire, hence no rule about
// the sizes is quoted.
std::string no_coil_from_sizes(double diameter, double length)
{
    return "the sizes D " + short_number(diameter) + " cm and l " + short_number(length) +
           " cm give no coil that can be wound (the turns or the wire are out of range)";
}

// The range must read on from "must be", as "above 0" does.
std::string out_of_range(std::string_view option, std::string_view value, std::string_view range)
{
    return std::string(option) + ": " + quoted(value) + " must be " + std::string(range);
}

std::string unknown_word(std::string_view option, std::string_view value, std::string_view listed)
{
    return std::string(option) + ": " + quoted(value) + " is none of " + std::string(listed);
}

// Five doubles in a row: a swapped pair compiles unnoticed, and the frequency comes last although
// it is printed before both Q values. "Not less than" covers equality, which leaves nothing to fit
// at the anode.
std::string tube_c_too_large(double tube_c, double c1, double least_q, double q, double frequency)
{
    return "the valve's output capacitance of " + short_number(tube_c) +
           " pF (--tube-c) is not less than C1 of " + short_number(c1) + " pF; at " +
           short_number(frequency) + " MHz this valve needs a loaded Q above " +
           short_number(least_q) + "; it is " + short_number(q);
}

// Needed apart from the message for bad sizes, which allows a length of 0 cm.
std::string exact_needs_length()
{
    return "the exact coil (--coil-method exact) needs a winding length (-l) above 0 cm: a "
           "current sheet has a length";
}

std::string inductance_not_positive(double inductance)
{
    return "the inductance (--inductance) must be above 0; it is " + short_number(inductance) +
           " uH";
}

// One message serves either fault, so both numbers are printed.
std::string power_not_positive(double power, double frequency)
{
    return "the power (--power) and the frequency (-f) must be above 0; they are " +
           short_number(power) + " W and " + short_number(frequency) + " MHz";
}

}  // namespace pitank::calculator::texts
