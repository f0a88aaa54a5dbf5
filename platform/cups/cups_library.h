// The libcups functions the printer uses, loaded at run time on the first
// print.
//
// Linking libcups would load some thirty libraries (TLS, Kerberos, Avahi,
// D-Bus) at every start of every host, before the first frame: about 5 ms
// and 5 MB, paid by every run though few ever print. Loading it when a
// printout starts keeps that off the start.
#pragma once

#include <cups/cups.h>

namespace pitank {

struct CupsLibrary {
    decltype(&cupsSetPasswordCB2) set_password_cb2;
    decltype(&cupsServer) server;
    decltype(&ippPort) ipp_port;
    decltype(&cupsEncryption) encryption;
    decltype(&httpConnect2) http_connect2;
    decltype(&httpClose) http_close;
    decltype(&httpSetTimeout) http_set_timeout;
    decltype(&cupsGetNamedDest) get_named_dest;
    decltype(&cupsFreeDests) free_dests;
    decltype(&cupsGetOption) get_option;
    decltype(&cupsAddOption) add_option;
    decltype(&cupsFreeOptions) free_options;
    decltype(&cupsCreateJob) create_job;
    decltype(&cupsStartDocument) start_document;
    decltype(&cupsWriteRequestData) write_request_data;
    decltype(&cupsFinishDocument) finish_document;
    decltype(&cupsCancelJob2) cancel_job2;
    decltype(&cupsLastError) last_error;
    decltype(&cupsLastErrorString) last_error_string;
    decltype(&ippErrorString) ipp_error_string;
};

// libcups' functions, or nullptr when libcups cannot be loaded. Loaded once
// and kept for the life of the process; a program that links libcups itself
// shares it.
const CupsLibrary* cups_library();

}  // namespace pitank
