// The tests' side of the private CUPS server that with_private_cupsd.sh runs:
// its folder, its admin tools, its jobs and what its printer received.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/cups/cups_handles.h"

namespace pitank::cups_test {

class PrivateCups {
public:
    PrivateCups()
        : dir_(environment("PITANK_TEST_CUPS_DIR")), script_(environment("PITANK_TEST_CUPSD"))
    {
    }

    const std::string& dir() const { return dir_; }
    std::string socket() const { return dir_ + "/run/cups.sock"; }

    // Runs a CUPS tool against the server, e.g. tool("cupsdisable", "tbl");
    // true when it succeeded.
    bool tool(const std::string& name, const std::string& arguments) const
    {
        return run(name + " -h '" + socket() + "' " + arguments);
    }
    // Runs one of the fixture's commands: start, stop, add-printer.
    bool fixture(const std::string& command) const
    {
        return run("'" + script_ + "' " + command + " '" + dir_ + "'");
    }

    // The number of jobs on the server in one of libcups' classes
    // (CUPS_WHICHJOBS_ALL, _ACTIVE, _COMPLETED), or -1 when it cannot be told.
    static int jobs(int which)
    {
        const cups::Http http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                           HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr));
        if (!http) return -1;
        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(http.get(), &list, nullptr, 0, which);
        cupsFreeJobs(count, list);
        return count;
    }

    // Waits until every job has been printed; false after ten seconds.
    static bool wait_idle()
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(10);
        while (steady_clock::now() < deadline) {
            if (jobs(CUPS_WHICHJOBS_ACTIVE) == 0) return true;
            std::this_thread::sleep_for(milliseconds(20));
        }
        return false;
    }

    // The bytes of the last job the printer printed.
    std::string printed() const { return contents(dir_ + "/printer.out"); }
    // The last job's document format and options, as its filter saw them.
    std::string job_info() const { return contents(dir_ + "/job.info"); }

private:
    static std::string environment(const char* name)
    {
        const char* value = std::getenv(name);
        if (!value || !*value)
            throw std::runtime_error(std::string(name) +
                                     " is not set: run under with_private_cupsd.sh");
        return value;
    }
    static bool run(const std::string& command)
    {
        return std::system((command + " >/dev/null").c_str()) == 0;
    }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string dir_;
    std::string script_;
};

}  // namespace pitank::cups_test
