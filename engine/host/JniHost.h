#pragma once

#include <jni.h>

#include "engine/host/Host.h"

namespace vorla {

/// A Java app as the host, reached through JNI from any thread.
///
/// No call leaves a Java exception pending or a local reference behind. Texts cross as UTF-16,
/// because JNI's own form of UTF-8 garbles whatever lies beyond the basic plane.
class JniHost : public Host {
public:
    /// Make it on the thread that loads the library: threads that Java did not start cannot find the
    /// app's classes without that thread's class loader.
    explicit JniHost(JavaVM* machine);

    HostMethod findStatic(const std::string& className, const std::string& method,
                          const std::string& signature) override;

    /// UTF-8; empty for null.
    static std::string toString(JNIEnv* env, jstring text);

private:
    jclass findClass(JNIEnv* env, const std::string& name) const;

    JavaVM* m_Machine;
    std::shared_ptr<_jobject> m_ClassLoader;
};

}  // namespace vorla
