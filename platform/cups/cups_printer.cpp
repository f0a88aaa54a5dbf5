#include "platform/cups/cups_printer.h"

#include <array>

#include "platform/cups/cups_library.h"
#include "platform/cups/printer_text.h"

namespace pitank {

namespace {

struct JobOption {
    const char* name;
    const char* value;
};

// The text filter's layout for a table line of 153 characters. Landscape
// gives a line the page's long side: Letter (11 in) less the usual half-inch
// margins at either end leaves 10 in, A4 (11.69 in) 10.69 in; at 17
// characters an inch 153 characters take 9.0 in, so they fit with room for
// wider printer margins. 8 lines an inch keeps the rows readable.
constexpr std::array<JobOption, 3> job_options{{
    {"orientation-requested", "4"},  // landscape
    {"cpi", "17"},
    {"lpi", "8"},
}};

constexpr const char* job_title = "pitank";
constexpr const char* document_name = "result table";
// How long one output, while the program waits for nothing else, may wait
// for the server in all: the connection and every request and answer.
constexpr std::chrono::milliseconds output_budget{10000};
// How often a wait for the server's answer looks at the clock.
constexpr double wait_step_seconds = 0.5;

// The program owns the terminal: libcups must never prompt on it.
const char* no_password(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

// Tells libcups whether to go on waiting for the server: until the deadline.
int before_deadline(http_t*, void* deadline)
{
    return std::chrono::steady_clock::now() <
           *static_cast<const std::chrono::steady_clock::time_point*>(deadline);
}

// The value of one of a destination's attributes, or "" when it has none.
std::string_view dest_option(const CupsLibrary& cups, const cups_dest_t& dest, const char* name)
{
    const char* value = cups.get_option(name, dest.num_options, dest.options);
    return value ? value : "";
}

}  // namespace

CupsPrinter::CupsPrinter() = default;

CupsPrinter::~CupsPrinter()
{
    deadline_ = std::chrono::steady_clock::now() + output_budget;
    abandon_job();
}

void CupsPrinter::open()
{
    deadline_ = std::chrono::steady_clock::now() + output_budget;
    abandon_job();
    stage_ = Stage::unstarted;
}

// A connection to the server libcups finds as usual (CUPS_SERVER, the user's
// and the system's client configuration), whose every wait ends at the
// output's deadline; none once the deadline has passed.
cups::Http CupsPrinter::connect()
{
    const CupsLibrary& cups = *cups_library();
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(deadline_ - steady_clock::now());
    if (left <= milliseconds::zero()) return {};
    cups::Http http(cups.http_connect2(cups.server(), cups.ipp_port(), nullptr, AF_UNSPEC,
                                       cups.encryption(), 1, static_cast<int>(left.count()),
                                       nullptr));
    if (http) cups.http_set_timeout(http.get(), wait_step_seconds, before_deadline, &deadline_);
    return http;
}

int CupsPrinter::write(std::string_view bytes)
{
    if (stage_ == Stage::unstarted) {
        failure_.clear();
        stage_ = start_job() ? Stage::printing : Stage::not_ready;
    }
    switch (stage_) {
        case Stage::not_ready:
            return io_printer_not_ready;
        case Stage::failed:
            return io_printer_fault;
        default:
            return send(bytes);
    }
}

int CupsPrinter::close()
{
    const Stage stage = stage_;
    stage_ = Stage::unstarted;
    if (stage != Stage::printing) {
        abandon_job();
        return 0;
    }
    if (cups_library()->finish_document(http_.get(), destination_.c_str()) >
        IPP_STATUS_OK_EVENTS_COMPLETE) {
        refuse("the print job was not accepted");
        abandon_job();
        return io_printer_fault;
    }
    job_id_ = 0;
    http_.reset();
    return 0;
}

// Checks that the default destination can print now and starts its job; on
// any refusal nothing is left on the server. libcups is loaded here, by the
// first printout.
bool CupsPrinter::start_job()
{
    const CupsLibrary* const library = cups_library();
    if (library == nullptr) {
        failure_ = "the print service's library libcups cannot be loaded";
        return false;
    }
    const CupsLibrary& cups = *library;
    // libcups keeps the callback for each thread: set it on the one that prints.
    cups.set_password_cb2(no_password, nullptr);
    http_ = connect();
    if (!http_) {
        failure_ = std::string("the print service at ") + cups.server() + " cannot be reached";
        return false;
    }
    cancel_left_over_jobs();
    const cups::Dest dest(cups.get_named_dest(http_.get(), nullptr, nullptr));
    if (!dest) return refuse("no default printer");
    destination_ = dest->name;
    // A stopped printer would still queue the job; it is not ready all the same.
    if (dest_option(cups, *dest, "printer-state") == "5") {
        failure_ = "printer " + destination_ + " is stopped";
        http_.reset();
        return false;
    }
    if (dest_option(cups, *dest, "printer-is-accepting-jobs") == "false") {
        failure_ = "printer " + destination_ + " is not accepting jobs";
        http_.reset();
        return false;
    }
    cups::Options options;
    for (const auto& option : job_options) options.add(option.name, option.value);
    job_id_ = cups.create_job(http_.get(), destination_.c_str(), job_title, options.count(),
                              options.get());
    if (job_id_ == 0) return refuse("the print job could not be created");
    if (cups.start_document(http_.get(), destination_.c_str(), job_id_, document_name,
                            CUPS_FORMAT_TEXT, 1) != HTTP_STATUS_CONTINUE) {
        refuse("the print job could not be started");
        abandon_job();
        return false;
    }
    return true;
}

// Sends one piece of the output into the running job.
int CupsPrinter::send(std::string_view bytes)
{
    const std::string text = printer_text(bytes);
    if (text.empty()) return 0;
    if (cups_library()->write_request_data(http_.get(), text.data(), text.size()) ==
        HTTP_STATUS_CONTINUE)
        return 0;
    refuse("the print job was broken off");
    abandon_job();
    stage_ = Stage::failed;
    return io_printer_fault;
}

// Keeps libcups' account of a refusal; always false. The status is read
// first: the text alone can be left over from an earlier call.
bool CupsPrinter::refuse(std::string_view what)
{
    const CupsLibrary& cups = *cups_library();
    const ipp_status_t status = cups.last_error();
    failure_ = std::string(what) + ": " + cups.ipp_error_string(status) + " (" +
               cups.last_error_string() + ")";
    http_.reset();
    return false;
}

// Cancels a job that was started but not submitted, and lets go of the
// server. The old connection may stand in the middle of a document, so the
// cancel goes over a fresh one; when the server cannot be reached the job
// is cancelled at the next output.
void CupsPrinter::abandon_job()
{
    http_.reset();
    if (job_id_ == 0) return;
    // A job was started, so libcups is loaded.
    const CupsLibrary& cups = *cups_library();
    const cups::Http http = connect();
    // Any answer but a server error means the server has done with the job.
    if (!http ||
        cups.cancel_job2(http.get(), destination_.c_str(), job_id_, 0) >= IPP_STATUS_ERROR_INTERNAL)
        left_over_.push_back({destination_, job_id_});
    job_id_ = 0;
}

// Cancels the jobs earlier outputs had to leave on the server.
void CupsPrinter::cancel_left_over_jobs()
{
    for (const Job& job : left_over_)
        cups_library()->cancel_job2(http_.get(), job.destination.c_str(), job.id, 0);
    left_over_.clear();
}

}  // namespace pitank
