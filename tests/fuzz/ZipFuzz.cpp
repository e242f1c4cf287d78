// A zip archive, read entry by entry as the level database is.

#include "FuzzInput.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ZipReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::scratchFile(fuzz::text(data, size));
    vorla::ZipReader archive(path);
    if (archive) {
        archive.entryCount();
        // The limit keeps an archive with very many entries from taking up the run. An entry that
        // cannot be opened is stepped over, not treated as the end.
        for (int entry = 0; entry < 16; ++entry) {
            archive.entryName();
            std::string content;
            if (archive.openEntry("password")) archive.readEntry(content);
            if (!archive.next()) break;
        }
    }
    // Runs even if the reader above rejected the archive.
    vorla::FileUtils::getFileDataFromZipPassward(path, "password", "tavo2.db");
    return 0;
}
