#pragma once
// A fresh, empty home folder for one test, removed afterwards. It lies under the folder that the
// test runner names, or under the system's temporary folder.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine::Testing {

class TemporaryHome {
public:
    TemporaryHome()
    {
        const char* base = std::getenv("ACORN_TEST_HOME");
        std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
        std::filesystem::create_directories(root);
        std::string pattern = (root / "home-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("mkdtemp failed");
    }
    ~TemporaryHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    std::string path;
};

}  // namespace Engine::Testing
