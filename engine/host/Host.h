#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vorla {

/// An argument or a result of a host method: nothing, a Java int, a boolean or a UTF-8 text.
using HostValue = std::variant<std::monostate, int, bool, std::string>;

/// A static method of the host, found and ready to call. It gives nothing if the method has no
/// result or fails.
using HostMethod = std::function<HostValue(const std::vector<HostValue>& arguments)>;

/// The app around the game, seen as static methods named in the manner of JNI.
///
/// This base is also the null form: a host without any methods. A host is installed before the
/// launch and may then be asked from any thread.
class Host {
public:
    static Host& current();
    /// Null restores the null form.
    static void install(std::unique_ptr<Host> host);

    virtual ~Host() = default;

    /// Looks up, for example, ("org/example/Activity", "showBanner", "(I)V"). Empty if the host lacks it.
    virtual HostMethod findStatic(const std::string& className, const std::string& method,
                                  const std::string& signature);

    /// Tells the player something in the host's own style. The null form writes it to the console.
    virtual void showMessageBox(const std::string& title, const std::string& message);
};

}  // namespace vorla
