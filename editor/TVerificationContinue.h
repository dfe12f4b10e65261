#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "demo3d/RapportVerification.h"
#include "model/TPointf.h"

class TDC;
class TElt;
class TEltsFeuille;
class TFenCadre2;
class TFenDessin;
class TTextGadget;
class TVerification;

// The routine check kept up to date while the user edits ("Vérification continue"): each change
// of the routine starts it again once the changes have paused, the tracks built on the editing
// thread in slices short enough not to be felt, then sampled in a worker thread of lower priority
// that the next change cancels. Its result, or that of the command, is shown everywhere the user
// looks: the count of findings in the status bar (a click opens the report), and a red mark on
// the sheet where each finding happens, until the check runs again or the element changes.
class TVerificationContinue : public QObject {
public:
    // After the last change, in milliseconds.
    static constexpr int Delai = 300;

    explicit TVerificationContinue(TFenCadre2& cadre);
    ~TVerificationContinue() override;

    bool Active() const { return bActive; }
    // "Vérification continue": off, the check under way stops and the count goes.
    void SetActive(bool active);
    // The routine changed: what is under way stops, and starts again Delai after the last change.
    void Change();
    // A check finished, by the command or the live run: its report, count and marks are shown.
    void Publie(std::shared_ptr<TVerification> verification);

    int NbAlertes() const { return Alertes; }
    // The status bar's field of the count.
    TTextGadget* GadgetAlertes() const { return Gadget; }
    const std::vector<TLigneRapport>& Lignes() const { return LignesRapport; }
    // The last check shown; null before any.
    const TVerification* Resultat() const { return pResultat.get(); }
    // Whether a check is waiting, being built or sampled.
    bool EnCours() const { return Attente.isActive() || pEnConstruction || bTravail; }
    // The report of the last check, as the command shows it.
    void MontreRapport();
    // The marks of the findings on feuille, its elements being elts.
    void PeintMarques(TFenDessin& feuille, TDC& dc, const TEltsFeuille& elts);

private:
    struct TMarque {
        TElt* pElt;
        // The element as the check saw it: a mark goes once its element changes.
        float t2;
        TPointf p2;
        TPointf Lieu;
        int Feuille;
    };

    void Demarre();
    // One slice of the building of the tracks, then the worker.
    void Construit();
    void Lance();
    // Stops the worker, if any, and waits for it: it stops at its next step.
    void Arrete();
    void Recu(unsigned generation, std::shared_ptr<TVerification> verification);
    void MontreCompte();

    TFenCadre2& Cadre;
    TTextGadget* Gadget;
    bool bActive = true;
    QTimer Attente;
    QTimer Tranches;
    // Counts the changes: a result of an older routine is dropped.
    unsigned Generation = 0;
    std::unique_ptr<TVerification> pEnConstruction;
    std::thread Travail;
    std::atomic<bool> Annule{false};
    bool bTravail = false;
    std::shared_ptr<TVerification> pResultat;
    std::vector<TLigneRapport> LignesRapport;
    int Alertes = -1;
    bool bCompte = false;
    std::vector<TMarque> Marques;
};
