#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"

/// What the calls to the host share. A method is looked up anew for every call, and a host that lacks
/// one never stops the game.
namespace hostcall {

inline constexpr char kActivity[] = "org/vorla2dx/cpp/AppActivity";

using Arguments = std::vector<vorla::HostValue>;

/// A static method of the host activity; empty when it is missing.
vorla::HostMethod find(const char* method, const char* signature);

/// Calls a method of the activity. A missing one gives nothing, and `missingLine` on the console.
std::optional<vorla::HostValue> call(const char* method, const char* signature, const Arguments& arguments,
                                     const char* missingLine);

/// The result, or the type's empty value when the host gave something else.
template <class T>
T resultAs(const vorla::HostValue& result) {
    const T* value = std::get_if<T>(&result);
    return value ? *value : T{};
}

}  // namespace hostcall
