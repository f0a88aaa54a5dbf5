// What the Windows files of the platform share: names as Windows takes them,
// handles kept in C run-time descriptors, and which file a handle is.
#pragma once

#include <windows.h>

#include <string>

#include "platform/unique_fd.h"

namespace pitank::windows {

// The name as Windows takes it: UTF-16 from the UTF-8 name.
std::wstring wide_name(const std::string& name);

// Opens the name with the access and disposition, letting every other
// program read, write and remove the file meanwhile (as POSIX does); the
// handle lives in a C run-time descriptor, so that UniqueFd closes it. 0, or
// the Windows error code.
int open_shared(const std::string& name, DWORD access, DWORD disposition, UniqueFd& fd);

// True when the name stands for a folder.
bool is_folder(const std::string& name);

// The handle inside the descriptor.
HANDLE handle_of(const UniqueFd& fd);

// True when the name stands for the very file the handle has open.
bool names_file(const std::string& name, HANDLE h);

}  // namespace pitank::windows
