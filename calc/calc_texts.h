// Every text pitank-calc shows its user: the help, the messages, the column
// heads and the words of its refusals. Plain English, kept together and
// marked for the message catalogue: each is shown through tr, so that the
// user reads it in the locale's language.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages/messages.h"

namespace pitank::calculator::texts {

inline constexpr std::string_view program_name = "pitank-calc";

// The help: synopsis, the options (from the option table), the figures,
// the bands of --bands and the band plans of both regions, and exits.
std::string help(std::string_view options_list, std::string_view band_list,
                 std::string_view region_1, std::string_view region_2);
// The lines --version prints: the name and version, then the copyright.
std::string version_line(std::string_view version, std::string_view copyright);

// Option help lines, one for each option.
inline constexpr std::string_view help_voltage = translatable("anode voltage, V");
inline constexpr std::string_view help_current = translatable("total anode current, mA");
inline constexpr std::string_view help_q = translatable("loaded Q of the tank circuit");
inline constexpr std::string_view help_frequency = translatable(
    "frequency, MHz; several as a comma-separated list; @FILE or - reads them from a file or "
    "standard input; each -f adds");
inline constexpr std::string_view help_sweep =
    translatable("every STEP from START to STOP, MHz; each --sweep adds");
inline constexpr std::string_view help_fields =
    translatable("the fields to give, in order, by their csv names (a,b,...)");
inline constexpr std::string_view help_decimal_comma =
    translatable("csv with ';' between fields and ',' as the decimal sign");
inline constexpr std::string_view help_load = translatable("load (feeder) resistance, ohm");
inline constexpr std::string_view help_diameter =
    translatable("coil former diameter, cm (with --length)");
inline constexpr std::string_view help_length =
    translatable("coil winding length, cm (with --diameter)");
inline constexpr std::string_view help_bands = translatable("one design in each amateur HF band");
inline constexpr std::string_view help_format =
    translatable("output: text (the default), csv or json");
inline constexpr std::string_view help_append =
    translatable("append each designed row to a pitank table file (CP866)");
inline constexpr std::string_view help_table = translatable("list the rows of a pitank table file");
inline constexpr std::string_view help_help = translatable("show this help and exit");
inline constexpr std::string_view help_version = translatable("show the version and exit");

// Usage errors (exit status 2): each names the option and the problem.
// The line a usage error prints: the program, the problem, the hint to --help.
std::string usage_error(std::string_view problem);
// An argument that starts like an option but names none.
std::string unknown_option(std::string_view argument);
// An option that takes a value came last, without one.
std::string needs_value(std::string_view option);
// An option came more than once.
std::string given_twice(std::string_view option);
// The value of a number option is not in the program's number syntax.
std::string not_a_number(std::string_view option, std::string_view value);
// Two whole numbers with one comma between them, which may mean a decimal comma.
std::string decimal_comma(std::string_view option, std::string_view value);
// A list of frequencies with nothing between two commas (or at an end).
std::string empty_list_item(std::string_view option);
// A file of frequencies that cannot be read.
std::string list_unreadable(std::string_view option, std::string_view file);
// A file of frequencies that is a folder, a device, a FIFO or a socket.
std::string list_not_regular(std::string_view option, std::string_view file);
// A --sweep that is not START:STOP:STEP in order.
std::string bad_sweep(std::string_view option, std::string_view value);
// A --fields list with nothing between two commas (or at an end).
std::string empty_field_name(std::string_view option);
// A name in --fields that is no field of the listing, and the names that are.
std::string unknown_field(std::string_view name, std::string_view names);
inline constexpr std::string_view decimal_comma_csv =
    translatable("--decimal-comma goes with --format csv");
// A --format that is none of the three.
std::string unknown_format(std::string_view value);
// An entry that a design needs was not given.
std::string missing_entry(std::string_view option);
// An argument that belongs to no option.
std::string unexpected_argument(std::string_view argument);
inline constexpr std::string_view frequency_or_bands =
    translatable("give the frequency (-f) or --bands, not both");
inline constexpr std::string_view no_frequency =
    translatable("the frequency (-f) or --bands is missing");
inline constexpr std::string_view both_sizes =
    translatable("the coil needs both sizes, --diameter (-D) and --length (-l)");
inline constexpr std::string_view table_alone =
    translatable("--table lists a table file and takes no design entries and no --append");

// Run-time failures (exit status 1).
// The table file did not take the rows after the listing went out whole:
// the listing stands, and the table is as it was.
std::string append_failed(std::string_view file);
// A file of frequencies changed between its check and the designs.
std::string list_changed(std::string_view file);
// Standard output did not take what was printed.
inline constexpr std::string_view output_failed =
    translatable("pitank-calc: the output cannot be written\n");
// Standard output did not take the listing, so the rows were not appended.
std::string output_failed_nothing_appended(std::string_view file);
// The rows for the table file could not be kept in a temporary file on
// their way to it, so none were appended.
std::string rows_not_kept(std::string_view file);
// An existing file that is no table to add rows to, and why; nothing added.
std::string not_a_table(std::string_view file, std::string_view why);
inline constexpr std::string_view table_no_header =
    translatable("it does not begin with the table's header");
inline constexpr std::string_view table_no_line_end = translatable("its last line has no line end");

// Told before the rows are appended (the append goes on).
// The last row, torn by a writer that was stopped, was cut off.
std::string torn_row_cut(std::string_view file);
// The file held only a beginning of the header, left by a writer that was
// stopped: the table was started anew.
std::string torn_header_cut(std::string_view file);
// The file's last row was whole but had lost its line end: it was ended.
std::string unended_row_ended(std::string_view file);
// The file given to --table cannot be opened or read.
std::string table_unreadable(std::string_view file);
// The name given to --table stands for a folder, a device, a FIFO or a
// socket, none of which is read.
std::string table_not_regular(std::string_view file);
// The table file was no longer the table it was found to be when its rows
// were written, at the line (counted from 1); the rows before it stand.
std::string table_changed(std::string_view file, std::size_t line);
// The first line (counted from 1) that a pitank table cannot hold, and why.
std::string table_bad_line(std::string_view file, std::size_t line, std::string_view what);
inline constexpr std::string_view table_empty = translatable("the file is empty");
inline constexpr std::string_view table_header_expected =
    translatable("a line of the table's header expected");
inline constexpr std::string_view table_row_expected = translatable("a table row expected");

// Refusals of a design, in words that say what to change:
// An entry that is zero or negative, with its value and unit.
std::string entry_not_positive(std::string_view entry, double value, std::string_view unit);
// A result that came out infinite, zero or too small to compute with; its
// name a marked text or one already in the user's language.
std::string result_out_of_range(std::string_view result);
// A loaded Q whose square overflows.
std::string q_too_large(double q);
// A ratio R_a / R_L no network matches at the given Q, with the least Q that
// matches it (as limit_text quotes it) and which entries to change; the load
// and the Q as typed.
std::string ratio_too_large(double ratio, double anode_load, std::string_view load,
                            std::string_view least_q, std::string_view q);
// A factor K that is not above 0 and finite.
std::string factor_not_usable(double factor_k);
// A supplied power that overflows.
std::string power_too_large(double voltage, double current);
// Sizes outside what a coil can have, as typed, with the greatest size.
std::string bad_coil_sizes(std::string_view diameter, std::string_view length,
                           std::string_view greatest);
// Sizes that are allowed but give turns or a wire out of range.
std::string no_coil_from_sizes(double diameter, double length);

// Names of the entries and results in the refusals.
inline constexpr std::string_view entry_voltage = translatable("anode voltage (-V)");
inline constexpr std::string_view entry_current = translatable("anode current (-I)");
inline constexpr std::string_view entry_q = translatable("loaded Q (-Q)");
inline constexpr std::string_view entry_frequency = translatable("frequency (-f)");
inline constexpr std::string_view entry_load = translatable("load resistance (-R)");
inline constexpr std::string_view result_anode_load = translatable("anode load resistance R_a");
inline constexpr std::string_view result_ratio = translatable("ratio R_a/R_L");
// A result the design names by no other word.
inline constexpr std::string_view result_unnamed = translatable("result");
// The reactance, capacitance and inductance of a part named as the schematic
// names it (C1, L, C2).
std::string result_reactance(std::string_view part);
std::string result_capacitance(std::string_view part);
std::string result_inductance(std::string_view part);

// Units.
inline constexpr std::string_view unit_v = "V";
inline constexpr std::string_view unit_ma = "mA";
inline constexpr std::string_view unit_mhz = "MHz";
inline constexpr std::string_view unit_ohm = "ohm";
inline constexpr std::string_view unit_none = "";

// Column heads of the text table and the labels of its heading line.
inline constexpr std::string_view head_voltage = translatable("V (V)");
inline constexpr std::string_view head_current = translatable("I (mA)");
inline constexpr std::string_view head_q = translatable("Q");
inline constexpr std::string_view head_frequency = translatable("f (MHz)");
inline constexpr std::string_view head_load = translatable("R_L (Ω)");
inline constexpr std::string_view head_anode_load = translatable("R_a (Ω)");
inline constexpr std::string_view head_c1 = translatable("C1 (pF)");
inline constexpr std::string_view head_l = translatable("L (µH)");
inline constexpr std::string_view head_c2 = translatable("C2 (pF)");
inline constexpr std::string_view head_power = translatable("P (W)");
inline constexpr std::string_view head_diameter_cm = translatable("D (cm)");
inline constexpr std::string_view head_length_cm = translatable("l (cm)");
inline constexpr std::string_view head_diameter_mm = translatable("D (mm)");
inline constexpr std::string_view head_length_mm = translatable("l (mm)");
inline constexpr std::string_view head_turns = translatable("turns");
inline constexpr std::string_view head_wire = translatable("wire (mm)");
inline constexpr std::string_view head_fits = translatable("fits");
// Before the message of a refused design in the text table.
inline constexpr std::string_view refused = translatable("refused:");
inline constexpr std::string_view yes = translatable("yes");
inline constexpr std::string_view no = translatable("no");

// The options beyond the entries: the methods and the coil calculator.
inline constexpr std::string_view help_efficiency =
    translatable("anode efficiency, 0 to 1 (default 0.7), for P out");
inline constexpr std::string_view help_factor =
    translatable("R_a = V / (K * I); 2 (the default) is pitank's");
inline constexpr std::string_view help_class = translatable("K of a class: AB 1.5, B 1.57, C 2");
inline constexpr std::string_view help_q_method =
    translatable("Q is classic (default) Q1, or total Q1 + Q2");
inline constexpr std::string_view help_tube_c =
    translatable("valve's output C and strays, pF, taken off C1");
inline constexpr std::string_view help_coil_method =
    translatable("turns: classic (default), exact (current sheet), round-wire");
inline constexpr std::string_view help_inductance =
    translatable("coil alone: the turns for this L, uH, -D, -l");
inline constexpr std::string_view help_power =
    translatable("coil alone, with -f: power supplied, W, for wire");

// Usage errors of those options.
inline constexpr std::string_view range_fraction = translatable("above 0 and at most 1");
inline constexpr std::string_view range_positive = translatable("above 0");
inline constexpr std::string_view range_not_negative = translatable("0 or more");
inline constexpr std::string_view range_below_end = translatable("below 1e300");
inline constexpr std::string_view class_words = "AB, B, C";
inline constexpr std::string_view method_words_q = "classic, total";
inline constexpr std::string_view method_words_coil = "classic, exact, round-wire";
// A number option whose value lies outside the option's range.
std::string out_of_range(std::string_view option, std::string_view value, std::string_view range);
// A word option whose value is none of the listed words.
std::string unknown_word(std::string_view option, std::string_view value, std::string_view listed);
inline constexpr std::string_view factor_or_class =
    translatable("give the factor (-K) or --class, not both");
inline constexpr std::string_view coil_calculator_alone = translatable(
    "the coil calculator (--inductance) takes -D, -l, --coil-method, --power, -f and "
    "--format only");
inline constexpr std::string_view coil_calculator_sizes = translatable(
    "the coil calculator (--inductance) needs both sizes, --diameter (-D) and --length (-l)");
inline constexpr std::string_view coil_calculator_power = translatable(
    "the coil calculator's wire needs both the power (--power) and the frequency (-f)");
inline constexpr std::string_view power_needs_inductance =
    translatable("--power is for the coil calculator, with --inductance");

// What the help says of the figures beyond the network.
inline constexpr std::string_view help_figures = translatable(
    "Beside the network each design gives the output power P out = eff * V * I and,\n"
    "for the lossless network matched to the load, the peak RF voltages across C1\n"
    "(also with the anode's DC on it), L and C2 and their RMS currents, and how much\n"
    "weaker the output is at the 2nd and 3rd harmonic than at f for the same anode\n"
    "current (H2, H3): the valve as a current source into C1 to earth, L in series,\n"
    "C2 to earth across R_L, ideal parts. --tube-c refuses a design whose C1 the\n"
    "valve alone exceeds, naming the least Q that works. The total Q method takes\n"
    "Q = Q1 + Q2 of the input and output sections; the exact coil solves the\n"
    "current-sheet inductance with Nagaoka's coefficient (elliptic integrals).\n"
    "In the full-screen pitank, F2 at the menu shows these figures.\n");

// What the help says of the coil held, the SWR circle, the band plan and
// the analysis of a network as built.
inline constexpr std::string_view help_band_figures = translatable(
    "Q load is the loaded Q from stored energy, omega W / P: W the energy stored in\n"
    "all the parts, averaged over a cycle, P the power into the network (the classic\n"
    "Q 12 of 2000 V, 400 mA, 75 ohm is 13.83 so; for the total method it is Q).\n"
    "With the coil held (--hold-l, a band's edges, an SWR circle) C1 and C2 are the\n"
    "lossless match presenting R_a, in closed form; of two pairs the one nearest the\n"
    "design's C2, for a coil alone the higher-Q one; a coil too large is unmatched,\n"
    "naming the largest that matches, and -Q is then the network's own Q.\n"
    "--swr S takes every load whose reflection coefficient around R_L has\n"
    "|G| = (S-1)/(S+1), at every phase: the ranges of C1 and C2, the arc of G's\n"
    "phase (degrees of 360) no pair matches, the worst RMS currents and peak\n"
    "voltages at P out, each found by a scan refined to full precision (the anode's\n"
    "peak stays that of R_a). A band (-f LOW-HIGH, --band-plan) is designed at its\n"
    "tuning frequency (the mean of its edges by default), L held at both edges.\n"
    "--c1-min flags (c1_too_small) a C1 below it plus --tube-c at any edge or load,\n"
    "with the least -Q, rounded up to 0.01, at which C1 stays there (q_min_for_c1).\n"
    "--analyse takes the parts into R + jX at each frequency (LOW-HIGH: the edges\n"
    "and the centre): the input impedance, Q load, H2, H3 and, at --load-power W\n"
    "into the load, the parts' voltages and currents.\n");

// Refusals of the methods.
// The valve alone has C1 or more: the greatest capacitance that leaves a
// capacitor to fit and the least loaded Q at which the valve works, beside
// the capacitance, the frequency and the Q as typed.
std::string tube_c_too_large(std::string_view greatest_tube_c, std::string_view tube_c,
                             std::string_view frequency, std::string_view least_q,
                             std::string_view q);
// The same for a coil held: the greatest capacitance beside the capacitance
// as typed.
std::string tube_c_too_large_held(std::string_view greatest_tube_c, std::string_view tube_c);
// The exact coil was asked for a winding length of 0.
std::string exact_needs_length();
// The coil calculator's inductance is not above 0.
std::string inductance_not_positive(double inductance);
// The coil calculator's power or frequency is not above 0.
std::string power_not_positive(double power, double frequency);

// Column heads and heading labels of the figures beyond the network.
inline constexpr std::string_view head_efficiency = translatable("eff");
inline constexpr std::string_view head_factor = translatable("K");
inline constexpr std::string_view head_q_method = translatable("Q method");
inline constexpr std::string_view head_power_out = translatable("P out (W)");
inline constexpr std::string_view head_c1_peak = translatable("C1 pk (V)");
inline constexpr std::string_view head_c1_peak_dc = translatable("C1 pk+DC (V)");
inline constexpr std::string_view head_c1_current = translatable("I C1 (A)");
inline constexpr std::string_view head_l_current = translatable("I L (A)");
inline constexpr std::string_view head_l_peak = translatable("L pk (V)");
inline constexpr std::string_view head_c2_peak = translatable("C2 pk (V)");
inline constexpr std::string_view head_c2_current = translatable("I C2 (A)");
inline constexpr std::string_view head_h2 = translatable("H2 (dB)");
inline constexpr std::string_view head_h3 = translatable("H3 (dB)");
inline constexpr std::string_view head_tube_c = translatable("C tube (pF)");
inline constexpr std::string_view head_c1_net = translatable("C1 net (pF)");
inline constexpr std::string_view head_coil_method = translatable("coil");
inline constexpr std::string_view head_turns_classic = translatable("turns classic");
inline constexpr std::string_view head_turns_exact = translatable("turns exact");
inline constexpr std::string_view head_inductance = translatable("L (µH)");
inline constexpr std::string_view head_q0 = translatable("Q0");
inline constexpr std::string_view head_q0_ceiling = translatable("Q0 max");
inline constexpr std::string_view head_skin_depth = translatable("skin (µm)");
inline constexpr std::string_view head_coil_r_ac = translatable("r ac (ohm)");
inline constexpr std::string_view head_q0_used = translatable("Q0 used");
inline constexpr std::string_view head_c1_tuned = translatable("C1 tuned (pF)");
inline constexpr std::string_view head_c2_tuned = translatable("C2 tuned (pF)");
inline constexpr std::string_view head_q_n = translatable("q_n");
inline constexpr std::string_view head_tank_efficiency = translatable("tank eff");
inline constexpr std::string_view head_coil_loss = translatable("coil loss (W)");
inline constexpr std::string_view head_h2_ra = translatable("H2 Ra (dB)");
inline constexpr std::string_view head_h3_ra = translatable("H3 Ra (dB)");
inline constexpr std::string_view head_h2_dbc = translatable("H2 (dBc)");
inline constexpr std::string_view head_h3_dbc = translatable("H3 (dBc)");

// The options of a band and of a network held or as built.
inline constexpr std::string_view help_hold_l =
    translatable("design C1, C2 for this coil, uH, instead of -Q");
inline constexpr std::string_view help_swr =
    translatable("ranges over every load of this SWR around -R");
inline constexpr std::string_view help_band_plan =
    translatable("one design for each band by its edges");
inline constexpr std::string_view help_region =
    translatable("the band plan of IARU Region 1 (default) or 2");
inline constexpr std::string_view help_tune_at =
    translatable("design a band at its low, centre (default), high");
inline constexpr std::string_view help_c1_min =
    translatable("least C1 the build reaches, pF, beside --tube-c");
inline constexpr std::string_view help_analyse =
    translatable("analyse these parts (pF, uH, pF) into -R");
inline constexpr std::string_view help_load_x =
    translatable("with --analyse: the load's reactance, ohm");
inline constexpr std::string_view help_load_power =
    translatable("with --analyse: power into the load, W");

// Usage errors of those options.
inline constexpr std::string_view range_above_one = translatable("above 1");
inline constexpr std::string_view region_words = "1, 2";
inline constexpr std::string_view tune_words = "low, centre, high";
inline constexpr std::string_view band_plan_alone =
    translatable("--band-plan designs for every band: give no -f or --bands with it");
inline constexpr std::string_view region_needs_band_plan =
    translatable("--region chooses the band plan: give it with --band-plan");
inline constexpr std::string_view tune_needs_band =
    translatable("--tune-at needs a band: -f LOW-HIGH or --band-plan");
inline constexpr std::string_view hold_l_without_q =
    translatable("--hold-l designs C1 and C2 for the coil instead of from Q: give no -Q with it");
inline constexpr std::string_view analyse_alone =
    translatable("--analyse takes -R, --load-x, -f or --sweep, --load-power and --format only");
inline constexpr std::string_view analyse_needs =
    translatable("--analyse needs the load (-R) and the frequencies (-f or --sweep)");
inline constexpr std::string_view load_needs_analyse =
    translatable("--load-x and --load-power are for --analyse");
// --analyse's value is not three or four positive numbers.
std::string analyse_parts(std::string_view option, std::string_view value);
// A band item of -f whose low edge is not above 0 and below the high one.
std::string bad_band(std::string_view option, std::string_view item);

// Column heads of a band and of a network held or as built.
inline constexpr std::string_view head_q_loaded = translatable("Q load");
inline constexpr std::string_view head_swr = translatable("SWR");
inline constexpr std::string_view head_c1_min = translatable("C1 from (pF)");
inline constexpr std::string_view head_c1_max = translatable("C1 to (pF)");
inline constexpr std::string_view head_c2_min = translatable("C2 from (pF)");
inline constexpr std::string_view head_c2_max = translatable("C2 to (pF)");
inline constexpr std::string_view head_unmatched = translatable("unmatched (°)");
inline constexpr std::string_view head_c1_current_max = translatable("I C1 max (A)");
inline constexpr std::string_view head_l_current_max = translatable("I L max (A)");
inline constexpr std::string_view head_l_peak_max = translatable("L pk max (V)");
inline constexpr std::string_view head_c2_peak_max = translatable("C2 pk max (V)");
inline constexpr std::string_view head_c2_current_max = translatable("I C2 max (A)");
inline constexpr std::string_view head_f_low = translatable("f low (MHz)");
inline constexpr std::string_view head_f_high = translatable("f high (MHz)");
inline constexpr std::string_view head_tune = translatable("f tune (MHz)");
inline constexpr std::string_view head_c1_low = translatable("C1 low (pF)");
inline constexpr std::string_view head_c1_high = translatable("C1 high (pF)");
inline constexpr std::string_view head_c2_low = translatable("C2 low (pF)");
inline constexpr std::string_view head_c2_high = translatable("C2 high (pF)");
inline constexpr std::string_view head_q_low = translatable("Q low");
inline constexpr std::string_view head_q_high = translatable("Q high");
inline constexpr std::string_view head_c1_too_small = translatable("C1 too small");
inline constexpr std::string_view head_q_min_for_c1 = translatable("Q for C1 min");

inline constexpr std::string_view head_load_x = translatable("X load (Ω)");
inline constexpr std::string_view head_zin_r = translatable("R in (Ω)");
inline constexpr std::string_view head_zin_x = translatable("X in (Ω)");
inline constexpr std::string_view head_load_power = translatable("P load (W)");

// Refusals of a network held.
// The held coil (uH) matches no load at the frequency (MHz): the largest
// that does, as limit_text quotes it.
std::string coil_unmatched(double frequency, double inductance, std::string_view largest);
// The coil held from the band's tuning frequency matches nothing at an edge.
std::string edge_unmatched(double frequency, double inductance, std::string_view largest);

// The options of the coil's loss and the harmonics' levels.
inline constexpr std::string_view help_q0 =
    translatable("the coil's unloaded Q, or auto from -D, -l; retunes C1, C2");
inline constexpr std::string_view help_conduction_angle =
    translatable("anode current of cosine pulses: harmonics in dBc");

// Usage errors of those options.
inline constexpr std::string_view range_q0 = translatable("above 0, or auto");
inline constexpr std::string_view range_conduction_angle = translatable("above 0 and at most 360");
inline constexpr std::string_view losses_need_design = translatable(
    "--q0 and --conduction-angle go with a design, not with --inductance, --table or --analyse");
inline constexpr std::string_view q0_auto_needs_coil =
    translatable("--q0 auto estimates the coil's Q from its sizes: give -D and -l");

// No C1 and C2 present R_a with the coil of that Q0 in the network.
std::string q0_unmatched(double q0);

// What the help says of the coil's loss and the harmonics' levels.
inline constexpr std::string_view help_loss_figures = translatable(
    "--q0 Q0 gives the tank coil the series resistance r = X_L / Q0 and retunes C1\n"
    "and C2, L held, so that the network still presents R_a (c1_tuned_pf,\n"
    "c2_tuned_pf; C1 and C2 stay the lossless design's); the ratings, H2, H3 and\n"
    "Q load are then the tuned network's. q_n = X_L / (r + Re Z2), Z2 what the coil\n"
    "looks into; the tank efficiency is the power into the load over the power into\n"
    "the network, 1 - q_n / Q0; the coil dissipates P out (1 - efficiency).\n"
    "--q0 auto estimates Q0 = X_L / r_ac of the coil as wound: copper of 1.72e-8\n"
    "ohm m, N turns of pi D each of the wire (--wire, or the least), the current in\n"
    "a skin of depth sqrt(rho / (pi f mu0)), a ring of area pi delta (d - delta),\n"
    "times the proximity factor of Medhurst's measured table (1947) for l / D and\n"
    "the pitch l / N over the wire, linear between its points and held at its edge.\n"
    "Well-made single-layer coils are found not to exceed Q0 = 100 r sqrt(f) (r the\n"
    "radius in cm, f in MHz, q0_ceiling): the figures use the lower (q0_used).\n"
    "H2 Ra, H3 Ra (h2_ra_db, h3_ra_db) are the attenuation for a source of internal\n"
    "resistance R_a rather than a current source: the load voltage at f over that\n"
    "at n f for the same source voltage, the coil's r grown to r sqrt(n) at n f\n"
    "(the skin effect), as many calculators quote it; with --q0 H2 and H3 take that\n"
    "r sqrt(n) too. --conduction-angle DEG gives the harmonics' levels at the load\n"
    "relative to the carrier (h2_dbc, h3_dbc, dBc) for an anode current of cosine\n"
    "pulses of that angle: 20 log10(I_n / I_1) of their Fourier coefficients less\n"
    "H2 or H3; a harmonic below 1e-12 of the fundamental is none (—).\n");

// The band plan in text: its column heads, the lines above the table and
// the notes below it.
inline constexpr std::string_view plan_band = translatable("band");
inline constexpr std::string_view plan_edges = translatable("edges (MHz)");
inline constexpr std::string_view plan_tune = translatable("tune");
inline constexpr std::string_view plan_c1_low = translatable("C1 low");
inline constexpr std::string_view plan_c1_high = translatable("C1 high");
inline constexpr std::string_view plan_c2_low = translatable("C2 low");
inline constexpr std::string_view plan_c2_high = translatable("C2 high");
inline constexpr std::string_view plan_c1_buy = translatable("C1 range");
inline constexpr std::string_view plan_c2_buy = translatable("C2 range");
inline constexpr std::string_view plan_heading_load = translatable("R_a %s Ω into R_L %s Ω");
inline constexpr std::string_view plan_heading_q = translatable("Q %s (%s)");
inline constexpr std::string_view plan_heading_held = translatable("the coil held (--hold-l)");
inline constexpr std::string_view plan_heading_swr = translatable("SWR up to %s");
inline constexpr std::string_view plan_heading_tube = translatable("C tube %s pF");
inline constexpr std::string_view plan_heading_c1_min = translatable("C1 min %s pF");
inline constexpr std::string_view plan_heading_tune = translatable(
    "Each band designed at its %s frequency, L held; C1 and C2 (pF) at its low and high edge,\n"
    "C1 the capacitor to fit (less C tube); the ranges cover both edges and every load.");
inline constexpr std::string_view plan_tune_low = translatable("low");
inline constexpr std::string_view plan_tune_centre = translatable("centre");
inline constexpr std::string_view plan_tune_high = translatable("high");
inline constexpr std::string_view plan_note_unmatched =
    translatable("%s: %s degrees of the SWR circle cannot be matched with this L");
inline constexpr std::string_view plan_note_c1_q =
    translatable("%s: C1 must go below %s pF; a loaded Q (-Q) of %s keeps it there or above");
inline constexpr std::string_view plan_note_c1 = translatable("%s: C1 must go below %s pF");
inline constexpr std::string_view plan_to_buy =
    translatable("Over every band: L %s to %s µH, C1 %s pF, C2 %s pF.");

// The coil as wound, the blocking capacitor and the anode's swing.
inline constexpr std::string_view help_wire =
    translatable("the wire's diameter, mm (default the least wire)");
// What the help says of them.
inline constexpr std::string_view help_wound_figures = translatable(
    "The round-wire coil is N circular turns of the wire (--wire, else the least\n"
    "wire) at the pitch l/N: each turn's own inductance at HF, mu0 a (ln(8a/rho) - 2)\n"
    "(a = D/2, rho the wire's radius), and every pair's mutual inductance by\n"
    "elliptic integrals, exact for whole N; the turns for L are interpolated\n"
    "linearly in N between the two whole numbers around them. For the chosen\n"
    "method's turns, turn_gap_mm is the pitch less the wire and volts_per_turn_v the\n"
    "coil's RF peak over the turns; gap_fits asks at least 1 mm of air per kV of\n"
    "that peak across a turn (wire_fits is pitank's own check, close-wound).\n"
    "The anode is shunt-fed: the blocking capacitor Cp carries the DC and stands in\n"
    "series with |1 / (1/R_a - j omega C_tube)|; cp_min_pf makes its reactance 5 %\n"
    "of that, cp_current_a = sqrt(P out / R_a) * sqrt(1 + (omega C_tube R_a)^2) RMS,\n"
    "cp_rf_v is the peak RF voltage across the least Cp and cp_dc_v the supply\n"
    "(rate it 25 to 50 % above). C1 pk+DC (c1_peak_dc_v) is for C1 fed in series,\n"
    "without a blocking capacitor. anode_swing is the anode's RF peak\n"
    "sqrt(2 P out R_a) over V; a design whose swing exceeds 1 is refused (swing),\n"
    "naming the greatest efficiency and the least K that make it possible.\n");
// The anode's RF peak exceeds the supply: the swing, the peak and the
// supply, the greatest efficiency at the factor K and the least K at the
// efficiency, each beside its value.
std::string swing_too_large(double swing, double peak, double voltage,
                            std::string_view greatest_efficiency, std::string_view efficiency,
                            std::string_view least_factor, std::string_view factor);
// The round-wire coil was asked for a winding length of 0.
std::string round_wire_needs_length();
// The round-wire coil was asked for a wire too thick for its turns.
std::string wire_too_thick_for_turns(double wire, std::string_view thickest);
// The coil calculator's round-wire coil has no wire: neither --wire nor --power.
inline constexpr std::string_view round_wire_needs_wire =
    translatable("the round-wire coil alone needs --wire, or --power and -f for the least wire");
inline constexpr std::string_view head_turns_round_wire = translatable("turns round wire");
inline constexpr std::string_view head_turn_gap = translatable("gap (mm)");
inline constexpr std::string_view head_volts_per_turn = translatable("V/turn");
inline constexpr std::string_view head_gap_fits = translatable("gap fits");
inline constexpr std::string_view head_cp_min = translatable("Cp min (pF)");
inline constexpr std::string_view head_cp_current = translatable("I Cp (A)");
inline constexpr std::string_view head_cp_rf = translatable("Cp pk (V)");
inline constexpr std::string_view head_cp_dc = translatable("Cp DC (V)");
inline constexpr std::string_view head_anode_swing = translatable("swing");

// The network of two sections, the Pi-L.
inline constexpr std::string_view help_network =
    translatable("network: pi (the default) or pi-l, an L section after");
inline constexpr std::string_view help_r_mid =
    translatable("pi-l: R between the sections, ohm (300) or geometric");
inline constexpr std::string_view help_l2_diameter =
    translatable("pi-l: L2's former diameter, cm (with --l2-length)");
inline constexpr std::string_view help_l2_length =
    translatable("pi-l: L2's winding length, cm (with --l2-diameter)");
// What the help says of the Pi-L.
inline constexpr std::string_view help_pi_l = translatable(
    "--network pi-l puts an L section after the Pi: C1 to earth, L1 in the line, C2\n"
    "to earth, L2 in the line to the load. The Pi steps R_a down to R_mid (--r-mid,\n"
    "300 ohm by default, or geometric: sqrt(R_a R_L)), the L section R_mid down to\n"
    "R_L. -Q is the input section's Q1 = R_a / X_C1. R_v = R_a / (1 + Q1^2) is the\n"
    "least the Pi reaches, Q2 = sqrt(R_mid / R_v - 1), Q3 = sqrt(R_mid / R_L - 1);\n"
    "X_C1 = R_a / Q1, X_L1 = (Q1 + Q2) R_v, X_C2 = R_mid / (Q2 + Q3), X_L2 = Q3 R_L.\n"
    "R_mid must lie above R_L and R_v (status r_mid). 2500 to 50 ohm through 300 ohm\n"
    "at 14.2 MHz, Q1 12: C1 53.799 pF, L1 3.1015 uH, C2 234.838 pF, L2 1.2531 uH.\n"
    "L (l_uh) is L1; the ratings, Q load, H2 and H3 are the four parts', a band or\n"
    "an SWR circle holds L1 and L2 and retunes C1 and C2, --l2-diameter and\n"
    "--l2-length wind L2 from the same power, and --analyse C1,L1,C2,L2 takes one.\n"
    "With --q0 both coils have that Q0, and coil_loss_w is what the two dissipate.\n");

// Usage errors of the network options.
inline constexpr std::string_view network_words = "pi, pi-l";
// --r-mid's value is neither a number nor "geometric".
std::string r_mid_not_usable(std::string_view option, std::string_view value);
inline constexpr std::string_view pi_l_options =
    translatable("--r-mid, --l2-diameter and --l2-length are for --network pi-l");
inline constexpr std::string_view pi_l_total_q = translatable(
    "--q-method total does not go with --network pi-l: its Q is the input section's, Q1");
inline constexpr std::string_view pi_l_append =
    translatable("--append does not go with --network pi-l: the table file has no columns for L2");
inline constexpr std::string_view pi_l_hold_l =
    translatable("--hold-l holds the Pi's one coil: give no --hold-l with --network pi-l");
inline constexpr std::string_view l2_both_sizes =
    translatable("L2's coil needs both sizes, --l2-diameter and --l2-length");
inline constexpr std::string_view analyse_network =
    translatable("--analyse takes C1,L,C2 for --network pi and C1,L1,C2,L2 for --network pi-l");

// Refusals of the resistance between the sections: it is at most the
// load's, or at most R_v, the least the input section reaches at its Q,
// with the least Q at which it does reach below (as limit_text quotes it)
// beside the Q as typed.
std::string mid_below_load(double mid_resistance, std::string_view load);
std::string mid_below_pi(double mid_resistance, double least_resistance, std::string_view least_q,
                         std::string_view q);

// Column heads and heading labels of the Pi-L.
inline constexpr std::string_view head_network = translatable("network");
inline constexpr std::string_view head_r_mid = translatable("R_mid (Ω)");
inline constexpr std::string_view head_l2 = translatable("L2 (µH)");
inline constexpr std::string_view head_l2_current = translatable("I L2 (A)");
inline constexpr std::string_view head_l2_peak = translatable("L2 pk (V)");
inline constexpr std::string_view head_l2_turns = translatable("L2 turns");
inline constexpr std::string_view head_l2_wire = translatable("L2 wire (mm)");
inline constexpr std::string_view head_l2_fits = translatable("L2 fits");
// The band plan's heading for a Pi-L: R_mid; L is L1, L2 is in csv and json.
inline constexpr std::string_view plan_heading_pi_l =
    translatable("Pi-L, R_mid %s Ω (L is L1; L2 in csv and json)");

}  // namespace pitank::calculator::texts
