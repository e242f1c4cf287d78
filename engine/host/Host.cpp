/*
 * Holds the current host, which is never null: the base class stands in until another is
 * installed.
 */
#include "engine/host/Host.h"

#include "engine/core/Console.h"

namespace vorla {
namespace {

std::unique_ptr<Host>& installedHost() {
    // The holder is never freed, so it still works during static destruction.
    static auto* host = new std::unique_ptr(std::make_unique<Host>());
    return *host;
}

}  // namespace

Host& Host::current() {
    return *installedHost();
}

void Host::install(std::unique_ptr<Host> host) {
    // Destroys the previous host, which ends references taken from `current`.
    installedHost() = host ? std::move(host) : std::make_unique<Host>();
}

HostMethod Host::findStatic(const std::string&, const std::string&, const std::string&) {
    return {};
}

void Host::showMessageBox(const std::string& title, const std::string& message) {
    console::log("%s: %s", title.c_str(), message.c_str());
}

}  // namespace vorla
