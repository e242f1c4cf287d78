#pragma once

#include <string>
#include <vector>

namespace bake {

struct ProcessResult {
    bool succeeded = false;
    std::string output;  ///< Both standard streams.
};

/// Runs a program from the PATH to its end. No shell reads the arguments. Throws if it cannot start.
ProcessResult runProcess(std::vector<std::string> command);

}  // namespace bake
