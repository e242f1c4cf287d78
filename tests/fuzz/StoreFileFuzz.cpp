// The key-value store's file, and the verified values in it.

#include <filesystem>

#include "FuzzInput.h"
#include "engine/io/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text(data, size);
    const auto entries = vorla::UserDefault::parse(text);
    vorla::UserDefault store(fuzz::scratchFile(text));
    if (entries) {
        for (const auto& [key, bytes] : *entries) {
            if (store.getData(key) != bytes) __builtin_trap();
        }
    }
    store.setData("key", "value");
    store.flush();
    // A damaged file is set aside under a new name each time.
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::scratchFolder())) {
        if (entry.path().filename().string().starts_with("input.damaged"))
            std::filesystem::remove(entry.path());
    }
    return 0;
}
