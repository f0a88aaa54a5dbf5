#include "calc/calc_texts.h"

#include "text/numbers.h"

namespace pitank::calculator::texts {

namespace {
// A number in a message: four significant digits are enough to act on.
std::string short_number(double x)
{
    return general_real(x, 4);
}
}  // namespace

std::string help(std::string_view options_list, std::string_view band_list,
                 std::string_view region_1, std::string_view region_2)
{
    return filled(
        tr("Usage: pitank-calc -V VOLTS -I MA -Q Q -f MHZ[,MHZ...] -R OHMS\n"
           "                   [-D CM -l CM] [--format text|csv|json] [--append FILE]\n"
           "                   [-f @FILE | -f - | --sweep START:STOP:STEP]...\n"
           "                   [--fields NAME,...] [--decimal-comma]\n"
           "                   [--efficiency E] [-K K | --class AB|B|C]\n"
           "                   [--q-method classic|total] [--tube-c PF]\n"
           "                   [--coil-method classic|exact|round-wire] [--wire MM]\n"
           "                   [--q0 Q0|auto] [--conduction-angle DEG]\n"
           "                   [--network pi|pi-l [--r-mid OHMS|geometric]\n"
           "                   [--l2-diameter CM --l2-length CM]]\n"
           "       pitank-calc -V VOLTS -I MA -Q Q --bands -R OHMS [...]\n"
           "       pitank-calc --table FILE [--format text|csv|json]\n"
           "       pitank-calc --inductance UH -D CM -l CM [--coil-method METHOD]\n"
           "                   [--wire MM] [--power W -f MHZ[,MHZ...]] [--format FORMAT]\n"
           "       pitank-calc -V VOLTS -I MA -Q Q|--hold-l UH -R OHMS\n"
           "                   -f LOW-HIGH[,...]|--band-plan [--region 1|2]\n"
           "                   [--tune-at low|centre|high] [--swr S] [--c1-min PF] [...]\n"
           "       pitank-calc --analyse C1,L,C2[,L2] -R OHMS [--load-x OHMS]\n"
           "                   -f MHZ|LOW-HIGH[,...]|--sweep START:STOP:STEP\n"
           "                   [--load-power W]\n"
           "\n"
           "Designs the output Pi-network (R_a, C1, L, C2) of a valve transmitter and,\n"
           "with both coil sizes, its tank coil (turns, least wire diameter), one design\n"
           "for each frequency. Numbers are written as pitank reads them: digits with a\n"
           "decimal point and an optional exponent, such as 14.2 or 2e3.\n"
           "\n"
           "Options:\n"
           "%s\n"
           "%s\n"
           "%s\n"
           "%s\n"
           "%s\n"
           "%s\n"
           "Bands (MHz) for --bands: %s\n"
           "Band plan (MHz) for --band-plan, IARU Region 1:\n%s\n"
           "Region 2 (--region 2), the Americas:\n%s\n"
           "\n"
           "Exit status: 0 every design made; 1 a design refused, or a file that could\n"
           "not be written or read; 2 a usage error.\n"),
        {options_list, translated(help_figures), translated(help_band_figures),
         translated(help_loss_figures), translated(help_wound_figures), translated(help_pi_l),
         band_list, region_1, region_2});
}

std::string version_line(std::string_view version, std::string_view copyright)
{
    return std::string(program_name) + " " + std::string(version) + "\n" + std::string(copyright) +
           "\n";
}

// The problem may be a marked text (translated here) or a message already
// made in the user's language (which the catalogue does not hold).
std::string usage_error(std::string_view problem)
{
    return usage_line(program_name, translated(problem));
}

std::string unknown_option(std::string_view argument)
{
    return filled(tr("unknown option %s"), {quoted(argument)});
}

std::string needs_value(std::string_view option)
{
    return filled(tr("%s needs a value"), {option});
}

std::string given_twice(std::string_view option)
{
    return filled(tr("%s is given more than once"), {option});
}

std::string not_a_number(std::string_view option, std::string_view value)
{
    return filled(tr("%s: %s is not a number (digits, a decimal point, an optional exponent)"),
                  {option, quoted(value)});
}

std::string decimal_comma(std::string_view option, std::string_view value)
{
    return filled(tr("%s: %s may be one frequency with a decimal comma or two frequencies; write "
                     "the decimal point as a point, and two frequencies with one (14.0,2.0)"),
                  {option, quoted(value)});
}

std::string empty_list_item(std::string_view option)
{
    return filled(tr("%s: an empty item in the list of frequencies"), {option});
}

std::string list_unreadable(std::string_view option, std::string_view file)
{
    return filled(tr("%s: the list of frequencies %s cannot be read"), {option, quoted(file)});
}

std::string list_not_regular(std::string_view option, std::string_view file)
{
    return filled(tr("%s: %s is not a file of frequencies"), {option, quoted(file)});
}

std::string bad_sweep(std::string_view option, std::string_view value)
{
    return filled(tr("%s: %s is not START:STOP:STEP in MHz with 0 <= START <= STOP and STEP "
                     "above 0 (at most 40 digits each)"),
                  {option, quoted(value)});
}

std::string empty_field_name(std::string_view option)
{
    return filled(tr("%s: an empty item in the list of fields"), {option});
}

std::string unknown_field(std::string_view name, std::string_view names)
{
    return filled(tr("--fields: %s is no field here; the fields are %s"), {quoted(name), names});
}

std::string unknown_format(std::string_view value)
{
    return filled(tr("--format: %s is none of text, csv, json"), {quoted(value)});
}

std::string missing_entry(std::string_view option)
{
    return filled(tr("the entry %s is missing"), {option});
}

std::string unexpected_argument(std::string_view argument)
{
    return filled(tr("unexpected argument %s"), {quoted(argument)});
}

std::string list_changed(std::string_view file)
{
    return filled(tr("%s: %s: the list of frequencies changed while it was designed\n"),
                  {program_name, file});
}

std::string append_failed(std::string_view file)
{
    return filled(tr("%s: %s: the table file cannot be written; the listing stands, and the "
                     "table was left as it was\n"),
                  {program_name, file});
}

std::string output_failed_nothing_appended(std::string_view file)
{
    return filled(tr("%s: the output cannot be written; nothing was appended to %s\n"),
                  {program_name, file});
}

std::string rows_not_kept(std::string_view file)
{
    return filled(tr("%s: the rows for %s cannot be kept in a temporary file; nothing was "
                     "appended\n"),
                  {program_name, file});
}

std::string not_a_table(std::string_view file, std::string_view why)
{
    return filled(tr("%s: %s: not a pitank table: %s; nothing was appended\n"),
                  {program_name, file, translated(why)});
}

std::string torn_row_cut(std::string_view file)
{
    return filled(
        tr("%s: %s: the last row was torn by a writer that was stopped; it was cut off\n"),
        {program_name, file});
}

std::string torn_header_cut(std::string_view file)
{
    return filled(tr("%s: %s: held only the beginning of a header, left by a writer that was "
                     "stopped; the table was started anew\n"),
                  {program_name, file});
}

std::string unended_row_ended(std::string_view file)
{
    return filled(tr("%s: %s: the last row had no line end; it was ended before the new rows\n"),
                  {program_name, file});
}

std::string table_unreadable(std::string_view file)
{
    return filled(tr("%s: %s: cannot be read\n"), {program_name, file});
}

std::string table_not_regular(std::string_view file)
{
    return filled(tr("%s: %s: cannot be read: not a regular file\n"), {program_name, file});
}

std::string table_changed(std::string_view file, std::size_t line)
{
    return filled(tr("%s: %s, line %s: the file changed while it was listed; the listing is cut "
                     "short there\n"),
                  {program_name, file, std::to_string(line)});
}

std::string table_bad_line(std::string_view file, std::size_t line, std::string_view what)
{
    return filled(tr("%s: %s, line %s: not a pitank table: %s\n"),
                  {program_name, file, std::to_string(line), translated(what)});
}

std::string entry_not_positive(std::string_view entry, double value, std::string_view unit)
{
    std::string text =
        filled(tr("the %s must be above 0; it is %s"), {translated(entry), short_number(value)});
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
}

std::string result_out_of_range(std::string_view result)
{
    return filled(tr("with these entries the %s is out of range (infinite, zero or too small to "
                     "compute with)"),
                  {translated(result)});
}

std::string result_reactance(std::string_view part)
{
    return filled(tr("reactance of %s"), {part});
}

std::string result_capacitance(std::string_view part)
{
    return filled(tr("capacitance %s"), {part});
}

std::string result_inductance(std::string_view part)
{
    return filled(tr("inductance %s"), {part});
}

std::string factor_not_usable(double factor_k)
{
    return filled(tr("the factor K (-K) must be above 0 and finite; it is %s"),
                  {short_number(factor_k)});
}

std::string q_too_large(double q)
{
    return filled(tr("the loaded Q of %s is too large to compute with"), {short_number(q)});
}

std::string ratio_too_large(double ratio, double anode_load, std::string_view load,
                            std::string_view least_q, std::string_view q)
{
    // Below 1 (the total Q method matches that way too) the ratio must rise
    // to need less Q, above 1 it must fall.
    return filled(ratio < 1 ? tr("the ratio R_a/R_L of %s (%s ohm / %s ohm) needs a loaded Q of at "
                                 "least %s; it is %s (raise -Q or -V, or lower -R or -I)")
                            : tr("the ratio R_a/R_L of %s (%s ohm / %s ohm) needs a loaded Q of at "
                                 "least %s; it is %s (raise -Q, -R or -I, or lower -V)"),
                  {short_number(ratio), short_number(anode_load), load, least_q, q});
}

std::string power_too_large(double voltage, double current)
{
    return filled(tr("the supplied power of %s V at %s mA is too large to compute with"),
                  {short_number(voltage), short_number(current)});
}

std::string bad_coil_sizes(std::string_view diameter, std::string_view length,
                           std::string_view greatest)
{
    return filled(tr("a coil needs a former diameter above 0 cm and a winding length of 0 cm or "
                     "more (both at most %s cm); D is %s cm, l is %s cm"),
                  {greatest, diameter, length});
}

std::string no_coil_from_sizes(double diameter, double length)
{
    return filled(tr("the sizes D %s cm and l %s cm give no coil that can be wound (the turns or "
                     "the wire are out of range)"),
                  {short_number(diameter), short_number(length)});
}

std::string out_of_range(std::string_view option, std::string_view value, std::string_view range)
{
    return filled(tr("%s: %s must be %s"), {option, quoted(value), translated(range)});
}

std::string unknown_word(std::string_view option, std::string_view value, std::string_view listed)
{
    return filled(tr("%s: %s is none of %s"), {option, quoted(value), listed});
}

std::string tube_c_too_large(std::string_view greatest_tube_c, std::string_view tube_c,
                             std::string_view frequency, std::string_view least_q,
                             std::string_view q)
{
    return filled(tr("the valve's output capacitance (--tube-c) must be less than C1, so at most "
                     "%s pF; it is %s pF; at %s MHz this valve needs a loaded Q of at least %s; "
                     "it is %s"),
                  {greatest_tube_c, tube_c, frequency, least_q, q});
}

std::string tube_c_too_large_held(std::string_view greatest_tube_c, std::string_view tube_c)
{
    return filled(tr("the valve's output capacitance (--tube-c) must be less than C1, so at most "
                     "%s pF; it is %s pF; a smaller coil (--hold-l) gives a larger C1"),
                  {greatest_tube_c, tube_c});
}

std::string exact_needs_length()
{
    return tr(
        "the exact coil (--coil-method exact) needs a winding length (-l) above 0 cm: a "
        "current sheet has a length");
}

std::string inductance_not_positive(double inductance)
{
    return filled(tr("the inductance (--inductance) must be above 0; it is %s uH"),
                  {short_number(inductance)});
}

std::string power_not_positive(double power, double frequency)
{
    return filled(tr("the power (--power) and the frequency (-f) must be above 0; they are %s W "
                     "and %s MHz"),
                  {short_number(power), short_number(frequency)});
}

std::string analyse_parts(std::string_view option, std::string_view value)
{
    return filled(tr("%s: %s is not the three parts C1,L,C2 (pF, uH, pF) or the four C1,L1,C2,L2 "
                     "(pF, uH, pF, uH), each above 0"),
                  {option, quoted(value)});
}

std::string bad_band(std::string_view option, std::string_view item)
{
    return filled(tr("%s: %s is no band LOW-HIGH (MHz) with 0 < LOW < HIGH"),
                  {option, quoted(item)});
}

std::string coil_unmatched(double frequency, double inductance, std::string_view largest)
{
    return filled(tr("no C1 and C2 match the load at %s MHz with the coil of %s uH (--hold-l): a "
                     "coil of at most %s uH matches there"),
                  {short_number(frequency), short_number(inductance), largest});
}

std::string q0_unmatched(double q0)
{
    return filled(tr("no C1 and C2 present R_a with the coil's loss at Q0 %s: a coil of higher Q "
                     "or a smaller coil matches"),
                  {short_number(q0)});
}

std::string edge_unmatched(double frequency, double inductance, std::string_view largest)
{
    return filled(tr("at the band's edge of %s MHz no C1 and C2 match the load with the coil of %s "
                     "uH: a coil of at most %s uH matches there"),
                  {short_number(frequency), short_number(inductance), largest});
}

std::string swing_too_large(double swing, double peak, double voltage,
                            std::string_view greatest_efficiency, std::string_view efficiency,
                            std::string_view least_factor, std::string_view factor)
{
    return filled(tr("the anode's RF peak of %s V would exceed the supply of %s V (swing %s): at "
                     "K %s the efficiency (--efficiency) can be at most %s, or at the efficiency "
                     "%s K (-K) must be at least %s"),
                  {short_number(peak), short_number(voltage), short_number(swing), factor,
                   greatest_efficiency, efficiency, least_factor});
}

std::string round_wire_needs_length()
{
    return tr(
        "the round-wire coil (--coil-method round-wire) needs a winding length (-l) above 0 "
        "cm: its turns stand at the pitch l / N");
}

std::string wire_too_thick_for_turns(double wire, std::string_view thickest)
{
    return filled(tr("a wire of %s mm is too thick for a round-wire turn on this former: a turn's "
                     "own inductance needs a wire below %s mm (--wire)"),
                  {short_number(wire), thickest});
}

std::string r_mid_not_usable(std::string_view option, std::string_view value)
{
    return filled(tr("%s: %s is neither a resistance in ohm nor geometric"),
                  {option, quoted(value)});
}

std::string mid_below_load(double mid_resistance, std::string_view load)
{
    return filled(tr("the resistance between the sections (--r-mid) of %s ohm must be above the "
                     "load's, %s ohm"),
                  {short_number(mid_resistance), load});
}

std::string mid_below_pi(double mid_resistance, double least_resistance, std::string_view least_q,
                         std::string_view q)
{
    return filled(tr("the resistance between the sections (--r-mid) of %s ohm must be above %s "
                     "ohm, the least the Pi reaches at this Q, R_a/(1 + Q^2); a loaded Q of at "
                     "least %s reaches below it; it is %s (raise -Q or --r-mid)"),
                  {short_number(mid_resistance), short_number(least_resistance), least_q, q});
}

}  // namespace pitank::calculator::texts
