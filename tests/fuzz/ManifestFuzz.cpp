// The data manifest, compared with the one in the package as at launch.

#include "FuzzInput.h"
#include "platform/Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* kPackaged =
        R"({"url": "", "dataversion": 120, "assets": {"a": {"md5": "0", "path": "a"}}})";
    const Common::Manifest packaged(kPackaged);
    const Common::Manifest manifest(fuzz::text(data, size));
    packaged.isOlderThan(manifest);
    manifest.versionEquals(&packaged);
    packaged.genDiff(&manifest);
    manifest.genDiff(&packaged);
    Common::Manifest::DownloadUnits units;
    manifest.genResumeAssetsList(&units);
    return 0;
}
