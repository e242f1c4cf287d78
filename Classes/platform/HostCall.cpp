#include "platform/HostCall.h"

#include "engine/core/Console.h"

namespace hostcall {

vorla::HostMethod find(const char* method, const char* signature) {
    return vorla::Host::current().findStatic(kActivity, method, signature);
}

std::optional<vorla::HostValue> call(const char* method, const char* signature, const Arguments& arguments,
                                     const char* missingLine) {
    if (const auto found = find(method, signature)) return found(arguments);
    vorla::console::log("%s", missingLine);
    return std::nullopt;
}

}  // namespace hostcall
