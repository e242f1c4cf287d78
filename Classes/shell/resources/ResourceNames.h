#pragma once

#include <string>
#include <vector>

/// How the files of atlases and numbered groups are named.
namespace resnames {

/// The name up to its last dot.
std::string stemOf(const std::string& name);

/// Member 2 of "Waiting_#.plist" is "Waiting_#2.plist".
std::string atlasMember(const std::string& group, int index);

/// Whether "%d" in the name stands for a member's number.
bool isPattern(const std::string& name);

/// The files of a pattern or else of an atlas group, from member 0 up to the first that is missing.
std::vector<std::string> existingMembers(const std::string& group);

}  // namespace resnames
