#pragma once

#include <string>
#include <utility>

class QCursor;

// System cursor ids.
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_IBEAM = 32513;
inline constexpr int IDC_WAIT = 32514;
inline constexpr int IDC_CROSS = 32515;
inline constexpr int IDC_SIZEALL = 32646;
inline constexpr int IDC_HAND = 32649;

// A cursor: a system cursor by id, or a resource cursor by name, loaded from
// ":/cursors/<name>.png" with its hot spot at the centre.
class TCursor {
public:
    TCursor() = default;
    explicit TCursor(int systemId) : SystemId(systemId) {}
    explicit TCursor(const char* resourceName) : ResourceName(resourceName ? resourceName : "") {}
    explicit TCursor(std::string resourceName) : ResourceName(std::move(resourceName)) {}

    bool IsResource() const { return !ResourceName.empty(); }
    int GetSystemId() const { return SystemId; }
    const std::string& GetResourceName() const { return ResourceName; }
    bool operator==(const TCursor&) const = default;

    // The Qt cursor to set on a widget; an unknown id or missing resource gives the arrow.
    QCursor ToQCursor() const;

private:
    int SystemId = IDC_ARROW;
    std::string ResourceName;
};
