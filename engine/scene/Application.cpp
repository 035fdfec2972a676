/*
 * Keeps a raw pointer to the one application, set by its constructor and cleared by its
 * destructor, and forwards host pause and resume events through it to the game's handlers.
 */
#include "engine/scene/Application.h"

#include <cassert>

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"
#include "engine/scene/DrawingView.h"

namespace eng {

namespace {
Application* g_shared = nullptr;
}

Application::Application() {
    assert(g_shared == nullptr && "only one application per process");
    g_shared = this;
}

Application::~Application() {
    if (g_shared == this) g_shared = nullptr;
}

Application* Application::shared() {
    return g_shared;
}

bool Application::run() {
    if (m_launched) return true;
    // Set before the handler runs, so a nested run() returns true instead of launching twice.
    m_launched = true;
    return applicationLaunched();
}

void Application::hostPaused() {
    if (g_shared) g_shared->applicationEnteredBackground();
}

void Application::hostResumed() {
    if (g_shared && DrawingView::shared().isAttached()) g_shared->applicationEnteringForeground();
}

void Application::ShowFullScreenAd() {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, "com/quorvane/engine/EngineActivity", "showInterstitialAd", "()V"))
        return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // A pending Java exception has to be cleared before most further JNI calls can be made on this
    // thread.
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
        log("JNI: EngineActivity.showInterstitialAd threw");
    }
    info.env->DeleteLocalRef(info.classID);
}

void Application::destroyShared() {
    // The destructor resets g_shared; deleting null does nothing.
    delete g_shared;
}

}  // namespace eng
