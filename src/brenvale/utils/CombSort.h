#pragma once

#include <cstddef>
#include <span>
#include <utility>

namespace brenvale::utils {

// Sorts the first count items in place, ascending by key(item), by comb sort: no allocation,
// and quick on lists that are nearly sorted already, as a depth-sorted layer is from one sort
// to the next. Not stable. An item whose key is NaN never moves past another, since every
// comparison with it is false. Items from count on are not touched.
template <class T, class Key>
void combSort(std::span<T> items, std::size_t count, Key key) {
    if (count > items.size()) count = items.size();
    std::size_t gap = count;
    bool swapped = true;
    while (gap > 1 || swapped) {
        if (gap > 1) gap = static_cast<std::size_t>(static_cast<double>(gap) / 1.247330950103979);
        swapped = false;
        for (std::size_t i = 0; i + gap < count; ++i) {
            if (key(items[i]) > key(items[i + gap])) {
                using std::swap;
                swap(items[i], items[i + gap]);
                swapped = true;
            }
        }
    }
}

}  // namespace brenvale::utils
