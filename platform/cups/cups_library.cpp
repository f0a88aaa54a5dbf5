#include "platform/cups/cups_library.h"

#include <dlfcn.h>

namespace pitank {

namespace {

// The function named, from the library, in the type of the field it fills.
template <class Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

CupsLibrary* load()
{
    static CupsLibrary f{};
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    const bool complete = resolve(library, "cupsSetPasswordCB2", f.set_password_cb2) &&
                          resolve(library, "cupsServer", f.server) &&
                          resolve(library, "ippPort", f.ipp_port) &&
                          resolve(library, "cupsEncryption", f.encryption) &&
                          resolve(library, "httpConnect2", f.http_connect2) &&
                          resolve(library, "httpClose", f.http_close) &&
                          resolve(library, "cupsGetNamedDest", f.get_named_dest) &&
                          resolve(library, "cupsFreeDests", f.free_dests) &&
                          resolve(library, "cupsGetOption", f.get_option) &&
                          resolve(library, "cupsAddOption", f.add_option) &&
                          resolve(library, "cupsFreeOptions", f.free_options) &&
                          resolve(library, "cupsCreateJob", f.create_job) &&
                          resolve(library, "cupsStartDocument", f.start_document) &&
                          resolve(library, "cupsWriteRequestData", f.write_request_data) &&
                          resolve(library, "cupsFinishDocument", f.finish_document) &&
                          resolve(library, "cupsCancelJob2", f.cancel_job2) &&
                          resolve(library, "cupsLastError", f.last_error) &&
                          resolve(library, "cupsLastErrorString", f.last_error_string) &&
                          resolve(library, "ippErrorString", f.ipp_error_string);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return &f;
}

}  // namespace

const CupsLibrary* cups_library()
{
    static const CupsLibrary* const functions = load();
    return functions;
}

}  // namespace pitank
