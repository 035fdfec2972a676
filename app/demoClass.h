// The calls the game makes into the host activity through JNI. No state: each call looks a static
// Java method up and calls it; a method that cannot be found is simply not called.
#pragma once

class demoClass {
public:
    // "showMore" of the main activity: show the cross-promotion button.
    static void QUBPromotion_ShowMoreButton();
    // "hideMore" of the main activity: hide the cross-promotion button.
    static void QUBPromotion_HideMoreButton();
    // "mainScreenTrue" when on, else "mainScreenFalse": the home-screen popup.
    static void QUBPromotion_ShowHomeScreenPopup(bool on);
    // The engine activity's "showInterstitialAd", through the shared application.
    static void ShowFullScreenAd();
    // "getInstance" of the main activity, between the log lines "Open Web View......" and "Back Key Click".
    static void getInstance();
};
