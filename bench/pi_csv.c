/* The peer of pitank-calc's csv in the performance table: the same classic
 * Pi-network designs, by the same arithmetic, of the frequencies in a file,
 * written as the same csv with every number in %.17g. It knows only the
 * default methods (classic Q, K = 2, efficiency 0.7, no valve capacitance)
 * and designs that are made; what it lacks, pitank-calc's own figures would
 * show.
 *
 *   pi_csv VOLTAGE_V CURRENT_MA Q LOAD_OHM FILE
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const double two_pi = 6.283185307179586477;
static const double efficiency = 0.7;
static const double blocking_share = 0.05;

typedef struct {
    double re, im;
} complex_t;

static complex_t times(complex_t a, complex_t b)
{
    complex_t z = {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
    return z;
}

static complex_t over(complex_t a, complex_t b)
{
    complex_t z;
    if (fabs(b.re) >= fabs(b.im)) {
        const double r = b.im / b.re, d = b.re + b.im * r;
        z.re = (a.re + a.im * r) / d;
        z.im = (a.im - a.re * r) / d;
    } else {
        const double r = b.re / b.im, d = b.im + b.re * r;
        z.re = (a.re * r + a.im) / d;
        z.im = (a.im * r - a.re) / d;
    }
    return z;
}

static double magnitude(complex_t z)
{
    const double x = fabs(z.re), y = fabs(z.im);
    const double larger = x > y ? x : y, smaller = x > y ? y : x;
    if (larger == 0) return 0;
    const double ratio = smaller / larger;
    return larger * sqrt(1 + ratio * ratio);
}

static double squared(complex_t z)
{
    return z.re * z.re + z.im * z.im;
}

/* The Pi from the load to the anode at one ampere in the load. */
typedef struct {
    complex_t anode, c1_current, l_current, l_voltage, c2_current, transfer, input;
    double dissipated, reactive;
} sweep_t;

static sweep_t sweep(double c1, double l, double c2, double f, double load)
{
    sweep_t s;
    const complex_t z2 = {0, -1e6 / ((c2 * two_pi) * f)};
    const complex_t zl = {0, l * (f * two_pi)};
    const complex_t z1 = {0, -1e6 / ((c1 * two_pi) * f)};
    complex_t v = {load, 0}, i = {1, 0};
    s.c2_current = over(v, z2);
    i.re += s.c2_current.re;
    i.im += s.c2_current.im;
    s.l_current = i;
    s.l_voltage = times(zl, i);
    v.re += s.l_voltage.re;
    v.im += s.l_voltage.im;
    s.c1_current = over(v, z1);
    i.re += s.c1_current.re;
    i.im += s.c1_current.im;
    s.reactive = squared(s.c2_current) * fabs(z2.im) / 4 + squared(s.l_current) * fabs(zl.im) / 4 +
                 squared(s.c1_current) * fabs(z1.im) / 4;
    s.dissipated = load / 2;
    s.anode = v;
    const complex_t l_c = {load, 0};
    s.transfer = over(l_c, i);
    s.input = over(v, i);
    return s;
}

static double transfer_at(double c1, double l, double c2, double f, double load)
{
    return magnitude(sweep(c1, l, c2, f, load).transfer);
}

/* |V_load / V_source| for a source of the resistance driving the Pi. */
static double source_transfer_at(double c1, double l, double c2, double f, double load,
                                 double source)
{
    const sweep_t s = sweep(c1, l, c2, f, load);
    const complex_t driven = {s.input.re + source, s.input.im};
    return magnitude(over(s.transfer, driven));
}

static void design(double v, double ma, double q, double f, double load)
{
    const double r_a = ((v * (2.0 / 2.0)) * 500) / ma;
    const double x_c1 = r_a / q, ratio = r_a / load, q2 = q * q + 1;
    const double x_c2 = load * sqrt(ratio / (q2 - ratio));
    const double x_l = (q * r_a + (r_a * load) / x_c2) / q2;
    const double c1 = 1e6 / ((x_c1 * two_pi) * f), c2 = 1e6 / ((x_c2 * two_pi) * f);
    const double l = x_l / (f * two_pi);
    const double supplied = v * (ma / 1000), power = efficiency * supplied;
    const sweep_t s = sweep(c1, l, c2, f, load);
    const double scale = sqrt(power) / sqrt(s.dissipated), root_2 = sqrt(2.0);
    const double anode = magnitude(s.anode) * scale;
    const double t = magnitude(s.transfer);
    const double h2 = 20 * log10(t / transfer_at(c1, l, c2, 2 * f, load));
    const double h3 = 20 * log10(t / transfer_at(c1, l, c2, 3 * f, load));
    const double t_ra = source_transfer_at(c1, l, c2, f, load, r_a);
    const double h2_ra = 20 * log10(t_ra / source_transfer_at(c1, l, c2, 2 * f, load, r_a));
    const double h3_ra = 20 * log10(t_ra / source_transfer_at(c1, l, c2, 3 * f, load, r_a));
    /* The blocking capacitor of the anode feed: a twentieth of R_a's
     * reactance, no valve capacitance beside it. */
    const double blocking_x = blocking_share * r_a, omega = two_pi * f * 1e6;
    const double cp_current = sqrt(power / r_a);
    printf(
        "%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,ok,,%.17g,%.17g,classic,"
        "%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,0,%.17g,%.17g,"
        "%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,pi\r\n",
        v, ma, q, f, load, r_a, c1, l, c2, supplied, efficiency, 2.0, power, anode, v + anode,
        magnitude(s.c1_current) * scale / root_2, magnitude(s.l_current) * scale / root_2,
        magnitude(s.l_voltage) * scale, load * scale, magnitude(s.c2_current) * scale / root_2, h2,
        h3, c1, s.reactive / s.dissipated, h2_ra, h3_ra, 1 / (omega * blocking_x * 1e-12), cp_current,
        root_2 * cp_current * blocking_x, v, sqrt(2 * power * r_a) / v);
}

static int separator(char c)
{
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int main(int argc, char** argv)
{
    if (argc != 6) {
        fputs("usage: pi_csv VOLTAGE_V CURRENT_MA Q LOAD_OHM FILE\n", stderr);
        return 2;
    }
    const double v = atof(argv[1]), ma = atof(argv[2]), q = atof(argv[3]), load = atof(argv[4]);
    FILE* in = fopen(argv[5], "rb");
    if (!in) {
        perror(argv[5]);
        return 1;
    }
    static char out_buffer[1 << 16];
    setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    fputs(
        "voltage_v,current_ma,q,frequency_mhz,load_ohm,anode_load_ohm,c1_pf,l_uh,c2_pf,power_w,"
        "status,message,efficiency,factor_k,q_method,power_out_w,c1_peak_v,c1_peak_dc_v,"
        "c1_current_a,l_current_a,l_peak_v,c2_peak_v,c2_current_a,h2_db,h3_db,tube_c_pf,"
        "c1_net_pf,q_loaded,h2_ra_db,h3_ra_db,cp_min_pf,cp_current_a,cp_rf_v,cp_dc_v,anode_swing,"
        "network\r\n",
        stdout);
    /* A piece of the file at a time; a number cut at a piece's end is kept
     * for the next. */
    char buffer[(1 << 16) + 64];
    size_t kept = 0;
    for (;;) {
        const size_t got = fread(buffer + kept, 1, (1 << 16), in);
        const size_t end = kept + got;
        size_t at = 0;
        for (;;) {
            while (at < end && separator(buffer[at])) ++at;
            size_t stop = at;
            while (stop < end && !separator(buffer[stop])) ++stop;
            if (stop == end && got > 0) break; /* perhaps cut: read on */
            if (stop == at) break;
            char number[64];
            const size_t n = stop - at < 63 ? stop - at : 63;
            memcpy(number, buffer + at, n);
            number[n] = 0;
            design(v, ma, q, strtod(number, NULL), load);
            at = stop;
        }
        kept = end - at;
        memmove(buffer, buffer + at, kept);
        if (got == 0) break;
    }
    fclose(in);
    return fflush(stdout) == 0 ? 0 : 1;
}
