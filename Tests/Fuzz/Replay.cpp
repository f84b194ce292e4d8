// Runs a fuzz target's entry point over files and folders of inputs, without the fuzzer: this is how
// the seed corpus and every input that once broke a reader stay checked in the ordinary builds.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void RunOne(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv)
{
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file()) RunOne(entry.path()), ++count;
        } else if (std::filesystem::is_regular_file(path)) {
            RunOne(path), ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
    // An empty corpus would check nothing.
    return count > 0 ? 0 : 1;
}
