#pragma once

#include <string>
#include <vector>

namespace brenvale::utils {

// One item of an editor chooser's list.
template <class T>
struct LabelData {
    std::string label;
    T data;
};

template <class T>
using LabelDataList = std::vector<LabelData<T>>;

}  // namespace brenvale::utils
