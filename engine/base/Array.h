// An ordered list of engine objects that retains its elements (menu item lists, touch sets).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

class Array : public Object, private LiveCounter<Array> {
public:
    // An empty, autoreleased array.
    static Array* create();
    // From a null-terminated argument list of Object pointers.
    static Array* createWithObjects(Object* first, ...);
    // From a null-terminated va_list that starts after first.
    static Array* createWithList(Object* first, std::va_list rest);

    ~Array() override;

    void add(Object* obj);  // retains obj; null is ignored
    void removeAll();
    [[nodiscard]] std::size_t count() const { return m_items.size(); }
    [[nodiscard]] Object* at(std::size_t i) const { return m_items.at(i); }
    [[nodiscard]] auto begin() const { return m_items.begin(); }
    [[nodiscard]] auto end() const { return m_items.end(); }

private:
    Array() = default;
    std::vector<Object*> m_items;
};

}  // namespace eng
