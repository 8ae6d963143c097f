#pragma once

#include <algorithm>
#include <vector>

// The components of one kind that are live, oldest first, for an engine pass to walk.
// A component adds itself in OnEnable and removes itself in OnDisable.
template <class T>
class LiveSet
{
public:
    static void Add(T* component)
    {
        if (_walks == 0 && List().size() == List().capacity()) // while nothing is drawn, no walk closes the gaps
            std::erase(List(), nullptr);
        List().push_back(component);
    }

    // Leaves a gap, so that a whole scene can leave quickly and a walk is not disturbed.
    static void Remove(T* component)
    {
        const auto place = std::find(List().rbegin(), List().rend(), component);
        if (place != List().rend())
            *place = nullptr;
    }

    // The visitor may enable and disable components; those it enables are met next time.
    template <class Visitor>
    static void ForEach(Visitor visitor)
    {
        if (_walks++ == 0)
            std::erase(List(), nullptr);
        for (std::size_t i = 0, count = List().size(); i < count; ++i)
            if (T* component = List()[i])
                visitor(*component);
        --_walks;
    }

private:
    static std::vector<T*>& List()
    {
        static std::vector<T*> list;
        return list;
    }

    static inline int _walks = 0;
};
