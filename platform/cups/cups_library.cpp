/*
 * Fills one table of libcups function pointers by name at the first call of cups_library, and
 * gives every later caller the same answer. Loading is all or nothing: a caller that gets a
 * non-null table can use each pointer in it without a check of its own.
 */
#include "platform/cups/cups_library.h"

#include "platform/shared_library.h"

namespace pitank {

namespace {

CupsLibrary* load()
{
    // Static, because the address returned below must stay valid after this function ends.
    static CupsLibrary f{};
    SharedLibrary library("libcups.so.2");
    if (!library) return nullptr;
    // The chain stops at the first name that does not resolve, leaving the later pointers null;
    // such a table is never handed out.
    const bool complete = library.resolve("cupsSetPasswordCB2", f.set_password_cb2) &&
                          library.resolve("cupsServer", f.server) &&
                          library.resolve("ippPort", f.ipp_port) &&
                          library.resolve("cupsEncryption", f.encryption) &&
                          library.resolve("httpConnect2", f.http_connect2) &&
                          library.resolve("httpClose", f.http_close) &&
                          library.resolve("httpSetTimeout", f.http_set_timeout) &&
                          library.resolve("cupsGetNamedDest", f.get_named_dest) &&
                          library.resolve("cupsFreeDests", f.free_dests) &&
                          library.resolve("cupsGetOption", f.get_option) &&
                          library.resolve("cupsAddOption", f.add_option) &&
                          library.resolve("cupsFreeOptions", f.free_options) &&
                          library.resolve("cupsCreateJob", f.create_job) &&
                          library.resolve("cupsStartDocument", f.start_document) &&
                          library.resolve("cupsWriteRequestData", f.write_request_data) &&
                          library.resolve("cupsFinishDocument", f.finish_document) &&
                          library.resolve("cupsCancelJob2", f.cancel_job2) &&
                          library.resolve("cupsLastError", f.last_error) &&
                          library.resolve("cupsLastErrorString", f.last_error_string) &&
                          library.resolve("ippErrorString", f.ipp_error_string);
    if (!complete) return nullptr;
    // The pointers lead into the library, so it has to stay loaded when this local owner goes.
    library.keep();
    return &f;
}

}  // namespace

const CupsLibrary* cups_library()
{
    // The initializer runs once, even with several threads calling; a failed load is remembered as
    // nullptr and not tried again.
    static const CupsLibrary* const functions = load();
    return functions;
}

}  // namespace pitank
