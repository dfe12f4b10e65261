#pragma once

#include <string>

#include "platform/win/WinConst.h"

// A font asked for by face, height and weight. The height is in logical units of the device
// context it is selected into: negative for the character height, positive for the cell
// height (characters plus internal leading), 0 for a default size.
class TFont {
public:
    explicit TFont(const char* face, int height = 0, int width = 0, int escapement = 0, int orientation = 0,
                   int weight = FW_NORMAL, bool italic = false, bool underline = false)
        : Face(face ? face : ""), Height(height), Width(width), Escapement(escapement),
          Orientation(orientation), Weight(weight), Italic(italic), Underline(underline) {}
    const std::string& GetFace() const { return Face; }
    int GetHeight() const { return Height; }
    int GetWidth() const { return Width; }
    int GetEscapement() const { return Escapement; }
    int GetOrientation() const { return Orientation; }
    int GetWeight() const { return Weight; }
    bool IsItalic() const { return Italic; }
    bool IsUnderline() const { return Underline; }

private:
    std::string Face;
    int Height;
    int Width;
    int Escapement;
    int Orientation;
    int Weight;
    bool Italic;
    bool Underline;
};
