// The JVM tests' main: one Java VM for the whole run (a process can create only one), with the
// compiled stand-ins on its class path, installed as the game installs its Android native part.
// LOVEDROPS_JNI_CHECK=1 starts it with -Xcheck:jni, which prints a warning for every misuse of
// JNI (the CTest that runs with it fails on any).

#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/bridge/jni/java_bridge.h"
#include "game/android/java_natives.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    std::vector<std::string> options = {std::string("-Djava.class.path=") + LOVEDROPS_JNI_CLASSES,
                                        "-Xrs"};  // leave the signals to the test process
    const char* check = std::getenv("LOVEDROPS_JNI_CHECK");
    if (check && std::string(check) == "1") options.push_back("-Xcheck:jni");
    std::vector<JavaVMOption> vmOptions;
    for (std::string& option : options) vmOptions.push_back({option.data(), nullptr});
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = jint(vmOptions.size());
    arguments.options = vmOptions.data();
    arguments.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
        std::fprintf(stderr, "cannot create the Java VM\n");
        return 1;
    }
    if (!game::installJavaNatives(vm, nullptr)) {
        std::fprintf(stderr, "cannot register the game's message method\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    engine::JavaBridge::uninstall();
    return result;  // the VM is left to the process's end: destroying it waits for its threads
}
