/*
 * Sends one screen hit as an HTTP GET and logs what comes back. The sending half returns at once;
 * control comes back later through the callback registered on the request, with this node as its
 * target. The node stores nothing about a hit, so the answering half works from the response
 * alone.
 */
#include "common/GoogleAnalytics.h"

#include <cstdio>

#include "common/AnalyticsSettings.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"

GoogleAnalytics::GoogleAnalytics() = default;
GoogleAnalytics::~GoogleAnalytics() = default;

GoogleAnalytics* GoogleAnalytics::create() {
    auto* node = new GoogleAnalytics();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

void GoogleAnalytics::call_google_analytics(const char* screenName) {
    const eng::Size win = eng::Director::shared().winSize();
    const std::string url = analyticsHitUrl(AnalyticsSettings::current(), win.width, win.height, screenName);
    if (url.empty()) {
        // A null name is swapped for an empty string because %s must not be given a null pointer.
        eng::log("GoogleAnalytics: no endpoint configured, screen hit \"%s\" not sent", screenName ? screenName : "");
        return;
    }
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setRequestType(eng::HttpRequest::Type::Get);
    request->setUrl(url);
    request->setResponseCallback(this, httpresponse_selector(GoogleAnalytics::onHttpRequestCompleted));
    request->setTag("POST test1");
    eng::HttpClient::shared().send(request);
    // Gives up the reference that new created, so it must come after send, the last use of request
    // here.
    request->release();
}

void GoogleAnalytics::onHttpRequestCompleted(eng::Node*, void* data) {
    auto* response = static_cast<eng::HttpResponse*>(data);
    if (!response) return;
    const std::string& tag = response->getTag();
    if (!tag.empty()) eng::log("%s completed", tag.c_str());

    const int statusCode = response->getResponseCode();
    // Bounded: a long tag is cut at 63 characters instead of overrunning the buffer.
    char statusString[64];
    // With a three-digit status the fixed text takes 18 + 3 + 8 = 29 characters, which leaves 34
    // for the tag.
    std::snprintf(statusString, sizeof statusString, "HTTP Status Code: %d, tag = %s", statusCode, tag.c_str());
    eng::log("response code: %d", statusCode);
    eng::log("response code: %s", statusString);
    if (statusCode == 200) eng::log("Success. Thank You");

    if (!response->isSucceed()) {
        eng::log("response failed");
        eng::log("error buffer: %s", response->getErrorBuffer());
        return;
    }

    const std::vector<char>* body = response->getResponseData();
    std::fputs("Http Test, dump data: ", stdout);
    // Written by length, since the body is raw bytes with no terminator; an empty body still
    // yields the label and a newline.
    if (body && !body->empty()) std::fwrite(body->data(), 1, body->size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
