// Every text pitank-calc shows its user: the help, the messages, the column
// heads and the words of its refusals. Plain English, kept together so that
// they can be translated in one place.
#pragma once

#include <string>
#include <string_view>

namespace pitank::calculator::texts {

inline constexpr std::string_view program_name = "pitank-calc";

// The help: synopsis, the options (from the option table), bands and exits.
std::string help(std::string_view options_list, std::string_view band_list);
// The line --version prints.
std::string version_line(std::string_view version);

// Option help lines, one for each option.
inline constexpr std::string_view help_voltage = "anode voltage, V";
inline constexpr std::string_view help_current = "total anode current, mA";
inline constexpr std::string_view help_q = "loaded Q of the tank circuit";
inline constexpr std::string_view help_frequency =
    "frequency, MHz; several as a comma-separated list";
inline constexpr std::string_view help_load = "load (feeder) resistance, ohm";
inline constexpr std::string_view help_diameter = "coil former diameter, cm (with --length)";
inline constexpr std::string_view help_length = "coil winding length, cm (with --diameter)";
inline constexpr std::string_view help_bands = "one design in each amateur HF band";
inline constexpr std::string_view help_format = "output: text (the default), csv or json";
inline constexpr std::string_view help_append =
    "append each designed row to a pitank table file (CP866)";
inline constexpr std::string_view help_table = "list the rows of a pitank table file";
inline constexpr std::string_view help_help = "show this help and exit";
inline constexpr std::string_view help_version = "show the version and exit";

// Usage errors: one line, naming the option and the problem.
std::string usage_error(std::string_view problem);
std::string unknown_option(std::string_view argument);
std::string needs_value(std::string_view option);
std::string given_twice(std::string_view option);
std::string not_a_number(std::string_view option, std::string_view value);
std::string empty_list_item(std::string_view option);
std::string unknown_format(std::string_view value);
std::string missing_entry(std::string_view option);
std::string unexpected_argument(std::string_view argument);
inline constexpr std::string_view frequency_or_bands =
    "give the frequency (-f) or --bands, not both";
inline constexpr std::string_view no_frequency = "the frequency (-f) or --bands is missing";
inline constexpr std::string_view both_sizes =
    "the coil needs both sizes, --diameter (-D) and --length (-l)";
inline constexpr std::string_view table_alone =
    "--table lists a table file and takes no design entries and no --append";

// Run-time failures (exit status 1).
std::string append_failed(std::string_view file);
std::string table_unreadable(std::string_view file);
std::string table_bad_line(std::string_view file, std::size_t line, std::string_view what);
inline constexpr std::string_view table_empty = "the file is empty";
inline constexpr std::string_view table_header_expected = "a line of the table's header expected";
inline constexpr std::string_view table_row_expected = "a table row expected";

// Refusals of a design, in words that say what to change.
std::string entry_not_positive(std::string_view entry, double value, std::string_view unit);
std::string result_out_of_range(std::string_view result);
std::string q_too_large(double q);
std::string ratio_too_large(double ratio, double anode_load, double load, double least_q, double q);
std::string power_too_large(double voltage, double current);
std::string bad_coil_sizes(double diameter, double length);
std::string no_coil_from_sizes(double diameter, double length);

// Names of the entries and results in the refusals.
inline constexpr std::string_view entry_voltage = "anode voltage (-V)";
inline constexpr std::string_view entry_current = "anode current (-I)";
inline constexpr std::string_view entry_q = "loaded Q (-Q)";
inline constexpr std::string_view entry_frequency = "frequency (-f)";
inline constexpr std::string_view entry_load = "load resistance (-R)";
inline constexpr std::string_view result_anode_load = "anode load resistance R_a";
inline constexpr std::string_view result_c1_reactance = "reactance of C1";
inline constexpr std::string_view result_ratio = "ratio R_a/R_L";
inline constexpr std::string_view result_c2_reactance = "reactance of C2";
inline constexpr std::string_view result_inductive_reactance = "reactance of L";
inline constexpr std::string_view result_c1 = "capacitance C1";
inline constexpr std::string_view result_c2 = "capacitance C2";
inline constexpr std::string_view result_inductance = "inductance L";

// Units.
inline constexpr std::string_view unit_v = "V";
inline constexpr std::string_view unit_ma = "mA";
inline constexpr std::string_view unit_mhz = "MHz";
inline constexpr std::string_view unit_ohm = "ohm";
inline constexpr std::string_view unit_none = "";

// Column heads of the text table and the labels of its heading line.
inline constexpr std::string_view head_voltage = "V (V)";
inline constexpr std::string_view head_current = "I (mA)";
inline constexpr std::string_view head_q = "Q";
inline constexpr std::string_view head_frequency = "f (MHz)";
inline constexpr std::string_view head_load = "R_L (Ω)";
inline constexpr std::string_view head_anode_load = "R_a (Ω)";
inline constexpr std::string_view head_c1 = "C1 (pF)";
inline constexpr std::string_view head_l = "L (µH)";
inline constexpr std::string_view head_c2 = "C2 (pF)";
inline constexpr std::string_view head_power = "P (W)";
inline constexpr std::string_view head_diameter_cm = "D (cm)";
inline constexpr std::string_view head_length_cm = "l (cm)";
inline constexpr std::string_view head_diameter_mm = "D (mm)";
inline constexpr std::string_view head_length_mm = "l (mm)";
inline constexpr std::string_view head_turns = "turns";
inline constexpr std::string_view head_wire = "wire (mm)";
inline constexpr std::string_view head_fits = "fits";
// Before the message of a refused design in the text table.
inline constexpr std::string_view refused = "refused:";
inline constexpr std::string_view yes = "yes";
inline constexpr std::string_view no = "no";

}  // namespace pitank::calculator::texts
