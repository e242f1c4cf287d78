// What libtavo.so offers to a Java host.

#include "engine/core/Console.h"
#include "engine/host/JniHost.h"
#include "platform/hall/InvokeGameDelegate.h"
#include "shell/AppDelegate.h"

using namespace vorla;

extern "C" {

JNIEXPORT void vorla_android_app_init(JNIEnv*) {
    console::log("vorla_android_app_init");
    if (!Application::getInstance())
        new AppDelegate;  // It registers itself, and lasts as long as the process.
}

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    Host::install(std::make_unique<JniHost>(machine));
    vorla_android_app_init(static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_com_dravonic_xogame_decompressiongame_protocol_JniCommunicator_nativeInvokeGame(
    JNIEnv* env, jobject, jstring text) {
    pInvokeGameDelegate->processJson(JniHost::toString(env, text));
}

/// The host announces a video that was watched to its end; the game needs no such word.
JNIEXPORT void Java_org_vorla2dx_cpp_AppActivity_playsuccess(JNIEnv*, jobject) {}
}
