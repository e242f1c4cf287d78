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
    /// Asked at least once a second; true ends the transfer as a failure. May be empty.
    std::function<bool()> cancelled;

    Result perform() const;

    /// Sets libcurl up for the process, as the first transfer would. What must shut down before
    /// libcurl cleans up at exit calls it before it arranges for that.
    static void initialise();
};

}  // namespace vorla
