// The screen-hit node: a screen adds one to itself and sends one analytics hit through it; the node is
// the target of the hit's HTTP answer, which is only logged.
#pragma once

#include "engine/scene/Layer.h"

class GoogleAnalytics : public eng::Layer {
public:
    // A new hit node (autoreleased), or null when the layer's init fails.
    static GoogleAnalytics* create();
    ~GoogleAnalytics() override;

    // Builds the hit for this window and screenName and hands it to the engine's HTTP client with the tag
    // "POST test1"; returns at once. The request keeps this node alive until its answer was logged. With no
    // endpoint configured nothing is sent and one line is logged.
    void call_google_analytics(const char* screenName);

    // The answer, on the game thread: data is the HTTP response (null is ignored). Logs the tag, the
    // status lines and failures; writes the body to standard output.
    void onHttpRequestCompleted(eng::Node* sender, void* data);

protected:
    GoogleAnalytics();
};
