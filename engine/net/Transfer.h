#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorla {

/// One blocking GET, for any thread.
///
/// The address and every redirect must be http or https, certificates are checked, and an error
/// status, a body that is cut off and a stalled connection are all failures.
struct Transfer {
    struct Result {
        int code = 0;  ///< libcurl's.
        std::string error;

        explicit operator bool() const { return code == 0; }
    };

    std::string url;
    /// Takes the body piece by piece; false ends the transfer as a failure.
    std::function<bool(std::string_view)> onData;
    /// In bytes; the total is 0 while it is unknown. May be empty.
    std::function<void(double total, double received)> onProgress;
    std::int64_t resumeFrom = 0;
    int connectTimeoutSeconds = 8;

    Result perform() const;
};

}  // namespace vorla
