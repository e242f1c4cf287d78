/*
 * Looks up and calls static Java methods from whichever thread asks. The constructor keeps its
 * thread's class loader; `findStatic` resolves the class, with that loader's help if need be, and
 * returns a closure holding the class and the method id. Constructor, lookup and call each open a
 * `LocalFrame`, which attaches the thread and later frees its local references. Texts pass through
 * code points on their way between UTF-8 and UTF-16.
 */
#include "engine/host/JniHost.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Utf8.h"

namespace vorla {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
// Half of a surrogate pair carries ten bits, hence 0x400 values.
constexpr char32_t kSurrogateRange = 0x400;
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

/// Attaches the calling thread, if need be, until it ends. Null when the machine refuses.
JNIEnv* environmentOf(JavaVM* machine) {
    struct Attachment {
        JavaVM* machine = nullptr;
        ~Attachment() {
            if (machine) machine->DetachCurrentThread();
        }
    };
    // Its destructor runs as the thread ends, when JNI requires an attached native thread to
    // detach. For threads that were attached already, `machine` stays null and they are left
    // alone.
    thread_local Attachment attachment;

    void* env = nullptr;
    // A daemon thread does not hold up the shutdown of the Java machine.
    if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        machine->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        attachment.machine = machine;
    }
    return static_cast<JNIEnv*>(env);
}

/// The calling thread's environment. The local references made while it lives go with it.
class LocalFrame {
public:
    explicit LocalFrame(JavaVM* machine) : m_Env(environmentOf(machine)) {
        constexpr int kCapacity = 16;
        // Without an environment there is nothing to push. A failed push leaves an
        // OutOfMemoryError pending; it is cleared, and the null environment then keeps the
        // destructor from popping a frame that was never pushed.
        if (!m_Env || m_Env->PushLocalFrame(kCapacity) == JNI_OK) return;
        m_Env->ExceptionClear();
        m_Env = nullptr;
    }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (m_Env) m_Env->PopLocalFrame(nullptr);
    }

    operator JNIEnv*() const { return m_Env; }
    JNIEnv* operator->() const { return m_Env; }

private:
    JNIEnv* m_Env;
};

/// For methods that every such object has. Null if the method throws.
jobject callGetter(JNIEnv* env, jobject object, const char* name, const char* signature) {
    jobject result =
        env->CallObjectMethod(object, env->GetMethodID(env->GetObjectClass(object), name, signature));
    env->ExceptionClear();
    return result;
}

/// Logs and clears a pending exception; false when there was none.
bool caughtException(JNIEnv* env) {
    jthrowable exception = env->ExceptionOccurred();
    if (!exception) return false;
    // Must come before `toString` is called, since JNI allows very few calls while an exception is
    // pending.
    env->ExceptionClear();
    const auto text = static_cast<jstring>(callGetter(env, exception, "toString", "()Ljava/lang/String;"));
    console::log("Java exception: %s", JniHost::toString(env, text).c_str());
    return true;
}

// Turns a local reference into a shared global one, which outlives the frame and is valid on other
// threads. The last owner may let go on any thread, so the deleter asks for the environment of the
// thread it runs on.
std::shared_ptr<_jobject> keep(JavaVM* machine, JNIEnv* env, jobject object) {
    if (!object) return nullptr;
    return {env->NewGlobalRef(object), [machine](jobject reference) {
                if (JNIEnv* current = environmentOf(machine)) current->DeleteGlobalRef(reference);
            }};
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::vector<jchar> units;
    units.reserve(text.size() + 1);  // An empty text needs an address too.
    for (const char32_t point : decodeUtf8(text)) {
        if (point < kBeyondBasicPlane) {
            units.push_back(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD800 + 0x3D and 0xDC00 + 0x200, the
            // pair D83D DE00. The remainder needs no subtraction because 0x10000 is a multiple of
            // 0x400.
            units.push_back(kHighSurrogates + (point - kBeyondBasicPlane) / kSurrogateRange);
            units.push_back(kLowSurrogates + point % kSurrogateRange);
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

jvalue toArgument(JNIEnv* env, const HostValue& value) {
    // Starts as zero bits, so a value that holds nothing is passed as a null reference.
    jvalue argument{.j = 0};
    if (const auto* number = std::get_if<int>(&value)) argument.i = *number;
    if (const auto* flag = std::get_if<bool>(&value)) argument.z = *flag;
    if (const auto* text = std::get_if<std::string>(&value)) argument.l = toJava(env, *text);
    return argument;
}

HostValue invoke(JNIEnv* env, jclass owner, jmethodID method, const std::string& signature,
                 const jvalue* arguments) {
    // The end of the signature names the result type and so selects the JNI call; what matches
    // none of the three takes the void call.
    if (signature.ends_with(")I")) return int{env->CallStaticIntMethodA(owner, method, arguments)};
    if (signature.ends_with(")Z"))
        return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
    if (signature.ends_with(")Ljava/lang/String;")) {
        jobject text = env->CallStaticObjectMethodA(owner, method, arguments);
        // After an exception the text must not be read; the caller logs and clears it.
        if (!env->ExceptionCheck()) return JniHost::toString(env, static_cast<jstring>(text));
    } else {
        env->CallStaticVoidMethodA(owner, method, arguments);
    }
    return {};
}

}  // namespace

JniHost::JniHost(JavaVM* machine) : m_Machine(machine) {
    const LocalFrame env(machine);
    // The loader then stays null, and `findClass` has `FindClass` alone.
    if (!env) return;
    jclass threads = env->FindClass("java/lang/Thread");
    jobject thread = env->CallStaticObjectMethod(
        threads, env->GetStaticMethodID(threads, "currentThread", "()Ljava/lang/Thread;"));
    if (caughtException(env)) return;
    m_ClassLoader =
        keep(machine, env, callGetter(env, thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
}

jclass JniHost::findClass(JNIEnv* env, const std::string& name) const {
    jclass found = env->FindClass(name.c_str());
    if (found || !m_ClassLoader) return found;
    // The failed `FindClass` left an exception that would forbid the calls below. One thrown by
    // `loadClass` stays pending for `findStatic` to catch.
    env->ExceptionClear();

    // `loadClass` expects dots: org/example/Activity becomes org.example.Activity.
    std::string dotted = name;
    std::ranges::replace(dotted, '/', '.');
    jmethodID loadClass = env->GetMethodID(env->GetObjectClass(m_ClassLoader.get()), "loadClass",
                                           "(Ljava/lang/String;)Ljava/lang/Class;");
    return static_cast<jclass>(env->CallObjectMethod(m_ClassLoader.get(), loadClass, toJava(env, dotted)));
}

HostMethod JniHost::findStatic(const std::string& className, const std::string& method,
                               const std::string& signature) {
    const LocalFrame lookup(m_Machine);
    if (!lookup) return {};
    jclass found = findClass(lookup, className);
    if (caughtException(lookup)) return {};
    jmethodID id = lookup->GetStaticMethodID(found, method.c_str(), signature.c_str());
    if (caughtException(lookup)) return {};

    // Captures no `this`, so the method may outlive the host. The global reference keeps the class
    // loaded, without which the method id would become invalid.
    return [machine = m_Machine, owner = keep(m_Machine, lookup, found), id,
            signature](const std::vector<HostValue>& values) -> HostValue {
        // A fresh frame, because the caller's thread need not be the one that did the lookup.
        const LocalFrame env(machine);
        if (!env) return {};
        std::vector<jvalue> arguments;
        for (const HostValue& value : values) {
            arguments.push_back(toArgument(env, value));
            // Making a Java text can fail, and the method must not be called with an exception
            // pending.
            if (caughtException(env)) return {};
        }
        HostValue result = invoke(env, static_cast<jclass>(owner.get()), id, signature, arguments.data());
        if (caughtException(env)) return {};
        return result;
    };
}

std::string JniHost::toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    // The bounds test lets the pair check below look one past the last unit, so a high surrogate
    // at the very end counts as lone.
    const auto within = [&](std::size_t index, char32_t first) {
        return index < units.size() && units[index] >= first && units[index] < first + kSurrogateRange;
    };
    std::u32string points;
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (within(index, kHighSurrogates) && within(index + 1, kLowSurrogates)) {
            // Steps on to the low half as well. D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200,
            // which is U+1F600.
            const char32_t high = units[index++] - kHighSurrogates;
            points += kBeyondBasicPlane + high * kSurrogateRange + (units[index] - kLowSurrogates);
        } else {
            const bool lone = within(index, kHighSurrogates) || within(index, kLowSurrogates);
            points += lone ? kReplacement : char32_t{units[index]};
        }
    }
    return encodeUtf8(points);
}

}  // namespace vorla
