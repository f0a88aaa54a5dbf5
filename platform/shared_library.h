// A shared library loaded at run time: for the devices (the sound card, the
// print service) whose large libraries most runs never need, so that no run
// pays for loading them before it uses them.
#pragma once

#include <dlfcn.h>

namespace pitank {

class SharedLibrary {
public:
    // Loads the library by its file name; false (see below) when it is missing.
    explicit SharedLibrary(const char* file_name)
        : handle_(dlopen(file_name, RTLD_NOW | RTLD_LOCAL))
    {
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    // Unloads the library unless it was kept.
    ~SharedLibrary()
    {
        if (handle_ != nullptr) dlclose(handle_);
    }

    explicit operator bool() const { return handle_ != nullptr; }

    // Fills the function pointer with the library's function of that name;
    // false when the library has none.
    template <class Function>
    bool resolve(const char* name, Function& function) const
    {
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        return function != nullptr;
    }

    // Keeps the library loaded for the rest of the run.
    void keep() { handle_ = nullptr; }

private:
    void* handle_;
};

}  // namespace pitank
