#pragma once
// A list that hands out its items one at a time in a shuffled order that repeats. It reshuffles
// only when its size has changed by two or more since the last shuffle, so one item added after
// a shuffle joins the cycle at the end. Otherwise it is an ordinary vector.

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "Framework/Utils/Utils.h"

namespace Qel::Utility {

template <class T>
class RandomList : public std::vector<T> {
public:
    static constexpr int neverShuffled = -3;

    RandomList() = default;
    explicit RandomList(int capacity) { this->reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0)); }
    RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}
    RandomList(std::initializer_list<T> items) : std::vector<T>(items) {}

    // The next item of the cycle; the default value for an empty list.
    T Get()
    {
        int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(lastShuffled_ - count) >= 2) {
            Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
            lastShuffled_ = count;
            index = 0;
        }
        // An index set from outside, negative or past the end, wraps into the list.
        index = ((index + 1) % count + count) % count;
        return (*this)[static_cast<std::size_t>(index)];
    }
    void ForceShuffle() { lastShuffled_ = neverShuffled; }
    int LastShuffled() const { return lastShuffled_; }

    // The position handed out last.
    int index = 0;

private:
    int lastShuffled_ = neverShuffled;
};

}  // namespace Qel::Utility
