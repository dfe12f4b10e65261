#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/owl/TDialog.h"

class TListBox;

// The report of "Vérifier la routine": its lines in a list; choosing a line calls Choix with its
// index, the report staying open so that the user can go from one line to the next.
class TBD_Verification : public TDialog {
public:
    TBD_Verification(TWindow* parent, const char* ressource, std::vector<std::string> lignes,
                     std::function<void(int)> choix);

    void SetupWindow() override;

    TListBox* Liste;

private:
    std::vector<std::string> Lignes;
    std::function<void(int)> Choix;
};
