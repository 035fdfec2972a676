#include "app/demoClass.h"

#include "engine/base/Log.h"
#include "engine/host/JniHelper.h"
#include "engine/scene/Application.h"

namespace {

constexpr const char* kMainActivity = "com/quorvane/furnelle_new/Furnelle_New";
constexpr const char* kInstanceSignature = "()Lcom/quorvane/furnelle_new/Furnelle_New;";

// A static method of the main activity with an object result, which is dropped. The class reference
// is local to the current native frame and ends when control returns to the host.
void callMainActivity(const char* method) {
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kMainActivity, method, kInstanceSignature)) return;
    jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
        eng::log("JNI: %s.%s threw", kMainActivity, method);
    }
    if (result) info.env->DeleteLocalRef(result);
}

}  // namespace

void demoClass::QUBPromotion_ShowMoreButton() {
    callMainActivity("showMore");
}

void demoClass::QUBPromotion_HideMoreButton() {
    callMainActivity("hideMore");
}

void demoClass::QUBPromotion_ShowHomeScreenPopup(bool on) {
    callMainActivity(on ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    if (eng::Application* app = eng::Application::shared()) app->ShowFullScreenAd();
}

void demoClass::getInstance() {
    eng::log("Open Web View......");
    callMainActivity("getInstance");
    eng::log("Back Key Click");
}
