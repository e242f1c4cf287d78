/*
 * Answers the game's host calls by name. findStatic checks the class and hands back a closure that
 * logs the call and passes the method and signature to answer, which picks the reply; the
 * arguments reach only the log. Quitting goes through SDL's event queue, where the main loop picks
 * it up.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>

#include "BuildSettings.h"
#include "desktop/QuitQuestion.h"
#include "engine/core/Console.h"

using namespace vorla;

namespace desktop {
namespace {

constexpr char kTitle[] = "Tavo";

// Queues a quit event instead of exiting, so that the main loop can finish its pass and shut the
// game down in order.
void quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

// The arguments 3, true and "a" give " 3 true a"; the leading space parts them from the method's
// name in the log.
std::string describe(const std::vector<HostValue>& arguments) {
    std::string text;
    for (const HostValue& argument : arguments) {
        if (const auto* number = std::get_if<int>(&argument)) text += format(" %d", *number);
        if (const auto* flag = std::get_if<bool>(&argument)) text += *flag ? " true" : " false";
        if (const auto* word = std::get_if<std::string>(&argument)) text += " " + *word;
    }
    return text;
}

}  // namespace

HostMethod DesktopHost::findStatic(const std::string& className, const std::string& method,
                                   const std::string& signature) {
    // There is no game hall here, and its requests, which may hold tokens, are not to be logged.
    if (!className.ends_with("/AppActivity") && !className.ends_with("/LaunchImage")) return {};
    // The strings are copied because the closure outlives this call, but the host is held by
    // pointer, so the closure must not be called once the host is gone.
    return [this, method, signature](const std::vector<HostValue>& arguments) {
        console::log("host: %s%s", method.c_str(), describe(arguments).c_str());
        return answer(method, signature);
    };
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 SDL_GL_GetCurrentWindow()) != 0)
        console::error("%s: %s (no message box can be shown: %s)", title.c_str(), message.c_str(),
                       whyNoMessageBox().c_str());
}

HostValue DesktopHost::answer(const std::string& method, const std::string& signature) {
    if (method == "getPackName") return std::string("tavo");
    if (method == "getChannel") return std::string("desktop");
    if (method == "getVerCode") return std::string(BuildSettings::kVersion);
    if (method == "openRank") showMessageBox(kTitle, "This version of Tavo has no rank board.");
    if (method == "commentApp") showMessageBox(kTitle, "This version of Tavo has no store page.");
    // CloseApp quits without a question, while openQuitAlert quits here only on a yes.
    if (method == "CloseApp" || (method == "openQuitAlert" && playerWantsToQuit(kTitle))) quit();

    // Every question with a number for an answer asks whether some ad or video is available.
    return signature.ends_with(")I") ? HostValue(0) : HostValue();
}

}  // namespace desktop
