#pragma once

#include <string>

// The label of one tab; at most MaxLabel characters are kept.
class TTabItem {
public:
    static constexpr int MaxLabel = 10;

    explicit TTabItem(const char* label = nullptr);
    void SetLabel(const char* label);
    const char* GetLabel() const { return Label.c_str(); }

private:
    std::string Label;
};
