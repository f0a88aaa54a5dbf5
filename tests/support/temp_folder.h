// A fresh temporary folder that is the current folder while it lives.
#pragma once

#include <filesystem>
#include <string>

namespace pitank::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The bytes of a file in the folder ("" when it is missing).
    std::string read(const std::string& name) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace pitank::test
