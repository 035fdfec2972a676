// The salon's per-strand arrays: each field of the salon layer is a view of Hair_Count entries, entry i
// belonging to strand i; the storage lives inside the animal's own layer class, sized by its profile.
#pragma once

#include <cassert>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Repeat.h"
#include "engine/base/RefPtr.h"

namespace eng {
class Sprite;
}

// A fixed-length view of one per-strand array; indexes are checked in debug builds.
template <class T>
class Strand_Array {
public:
    Strand_Array() = default;
    Strand_Array(T* data, int count) : m_data(data), m_count(count) {}

    [[nodiscard]] T& operator[](int i) const {
        assert(i >= 0 && i < m_count && "strand index out of range");
        return m_data[i];
    }
    // Hair_Count of the animal.
    [[nodiscard]] int size() const { return m_count; }
    [[nodiscard]] T* begin() const { return m_data; }
    [[nodiscard]] T* end() const { return m_data + m_count; }

private:
    T* m_data = nullptr;
    int m_count = 0;
};

// The storage behind the views, N = Hair_Count. The retained entries (RefPtr) release what they hold
// when the storage goes, which is before the gesture layer's destructor runs.
template <int N>
struct Strand_Storage {
    int Hair_Is_Curly[N]{};
    int Hair_Color_Index[N]{};
    eng::Sprite* Hair_Long[N]{};
    eng::Sprite* Hair_Short[N]{};
    int Hair_Comb_Grab[N]{};
    float Hair_Angle[N]{};
    float Hair_Target_Angle[N]{};
    eng::Animation* Blow_Animation[N]{};
    eng::RefPtr<eng::Animate> Blow_Animate[N];
    eng::RepeatForever* Blow_Forever[N]{};
    eng::Animation* Stright_Animation[N]{};
    eng::RefPtr<eng::Animate> Stright_Animate[N];
    eng::RefPtr<eng::RepeatForever> Stright_Forever[N];
    eng::Animation* Curly_Animation[N]{};
    eng::RefPtr<eng::Animate> Curly_Animate[N];
    eng::RefPtr<eng::RepeatForever> Curly_Forever[N];
};
