#include "files/FiguresRecuperation.h"

#include <algorithm>

#include "elements/TFigure.h"
#include "model/Routine.h"

namespace {

// The file of figure f and those of the figures it holds, in dossier; a name already there keeps
// the file it got first, as the reading would find it.
void Joint(TFigure& f, const std::string& dossier, std::vector<TRecoveryCopy::TJoint>& joints) {
    const std::string chemin = dossier + "/" + f.OctetsNom;
    if (std::none_of(joints.begin(), joints.end(), [&](const auto& j) { return j.Chemin == chemin; }))
        joints.push_back({chemin, f.Octets ? *f.Octets : std::string()});
    for (TElt* e = static_cast<TElt*>(f.pListeFigure->Init2()); e; e = e->GetEltSuivant())
        if (auto* interieure = dynamic_cast<TFigure*>(e))
            Joint(*interieure, dossier, joints);
}

} // namespace

std::string DossierFigureRecuperee(int cv, int index) {
    return std::to_string(cv) + "-" + std::to_string(index);
}

std::vector<TRecoveryCopy::TJoint> FiguresRecuperation() {
    std::vector<TRecoveryCopy::TJoint> joints;
    for (int k = 0; k < nbCV; ++k) {
        int index = 0;
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant(), ++index)
            if (auto* figure = dynamic_cast<TFigure*>(e))
                Joint(*figure, DossierFigureRecuperee(k, index), joints);
    }
    return joints;
}
