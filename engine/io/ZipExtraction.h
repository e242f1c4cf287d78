#pragma once

#include <optional>
#include <string>

namespace vorla {

/// Extracts every entry of an archive into the folder that holds it; none can land outside that folder.
/// Gives what went wrong, if anything, in words that call the archive a `kind`. The files written
/// before a failure stay.
std::optional<std::string> extractZip(const std::string& archive, const std::string& password = "",
                                      const std::string& kind = "zip file");

}  // namespace vorla
