// One HTTP request for the shared client: type, URL, tag, optional body and the response callback.
// The request keeps its callback target alive until the callback has run (or the request is dropped).
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"

namespace eng {

// The response callback (SEL_HttpResponse) gets sender = the target when it is a node (else null) and
// data = the HttpResponse*.

class HttpRequest : public Object, private LiveCounter<HttpRequest> {
public:
    using LiveCounter<HttpRequest>::live;
    enum class Type { Get, Post };

    // A new GET request with one owner (the caller); see also create().
    HttpRequest() = default;
    // A new request owned by the autorelease pool.
    static HttpRequest* create();

    void setRequestType(Type type) { m_type = type; }
    [[nodiscard]] Type getRequestType() const { return m_type; }
    void setUrl(std::string url) { m_url = std::move(url); }
    [[nodiscard]] const std::string& getUrl() const { return m_url; }
    // A label for the caller; not sent.
    void setTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] const std::string& getTag() const { return m_tag; }
    // The body a POST sends (counted bytes).
    void setRequestData(const char* data, std::size_t size) { m_data.assign(data, data + size); }
    [[nodiscard]] const std::vector<char>& getRequestData() const { return m_data; }

    // target->*selector runs on the game thread when the answer (or failure) is in; target is retained
    // until then. T derives from Object; a Node target is also the callback's sender.
    template <class T>
    void setResponseCallback(T* target, SEL_HttpResponse selector) {
        Node* sender = nullptr;
        if constexpr (std::is_base_of_v<Node, T>) sender = static_cast<Node*>(target);
        bindCallback(static_cast<Object*>(target), sender, selector);
    }
    [[nodiscard]] Object* getTarget() const { return m_target.get(); }
    [[nodiscard]] Node* getSender() const { return m_sender; }
    [[nodiscard]] SEL_HttpResponse getSelector() const { return m_selector; }
    // Drops the target (the client does this once the callback has run). Game thread.
    void releaseTarget();

private:
    void bindCallback(Object* target, Node* sender, SEL_HttpResponse selector);

    Type m_type = Type::Get;
    std::string m_url;
    std::string m_tag;
    std::vector<char> m_data;
    RefPtr<Object> m_target;
    Node* m_sender = nullptr;  // the same object as m_target when it is a node
    SEL_HttpResponse m_selector = nullptr;
};

}  // namespace eng
