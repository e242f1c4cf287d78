// Feeds each kept input to a target's entry point, as the fuzzer would, without the fuzzer.

#include <cstdio>
#include <filesystem>
#include <vector>

#include "FuzzInput.h"
#include "engine/io/FileUtils.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int index = 1; index < argc; ++index) {
        if (fs::is_directory(argv[index])) {
            // Folders are read one level deep, in no particular order.
            for (const auto& entry : fs::directory_iterator(argv[index])) inputs.push_back(entry.path());
        } else {
            inputs.emplace_back(argv[index]);
        }
    }
    // Having nothing to replay counts as a failure, so that an empty folder does not pass for a
    // successful run.
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const fs::path& input : inputs) {
        const auto bytes = vorla::FileUtils::readFile(input);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        std::printf("%s\n", input.c_str());
        // The name is flushed before the input runs, so after a crash the last line printed tells
        // which input caused it.
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    }
    std::printf("%zu inputs\n", inputs.size());
    return 0;
}
