// A fresh folder under the system's temporary folder for one test, removed with all it holds
// when the test ends (made writable again first, should a test have locked it).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace tarvok_test {

class TempFolder {
public:
    TempFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::random_device random;
        // A parameterised test's name holds a "/".
        std::string name = test != nullptr ? test->name() : "test";
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() /
                ("tarvok-" + name + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

// Root reads and writes regardless of permissions; tests of refused access skip there.
bool RunningAsRoot();

#ifndef _WIN32
// Runs `work` in a child process that has become the unprivileged user "nobody", and gives back
// the text it returns; std::nullopt when there is no such user or the change fails. For tests of
// refused access when they run as root.
std::optional<std::string> AsUnprivilegedUser(const std::function<std::string()>& work);
#endif

} // namespace tarvok_test
