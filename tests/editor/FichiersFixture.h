/*
 * Gives each test a frame and its own temporary folder, removed with its contents afterwards.
 * Place builds an element on a sheet and appends it to a kite's list, and Point and Segment add
 * its time settings on top. The other helpers write and read back whole files, and pick out what
 * the program showed in its status bar and modals.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/TFenListe.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "files/FichierTexte.h"
#include "platform/win/Fichiers.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Interaction.h"
#include "tests/editor/FrameFixture.h"

// An editor frame on a fresh routine, a private folder for files, and helpers to build trajectories
// of the real kinds.
class FichiersFixture : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // mkdtemp writes the unique name over the six X's, so this must be a writable array.
        char modele[] = "/tmp/voltige-files-XXXXXX";
        Dossier = mkdtemp(modele);
        TElt::NbElt = 0;
    }

    void TearDown() override {
        FrameFixture::TearDown();
        std::filesystem::remove_all(Dossier);
    }

    std::string Chemin(const std::string& nom) const { return (Dossier / nom).string(); }

    // Adds sheets until sheet n exists, with its spare.
    void Feuilles(int n) {
        // Stops once NbFeuilles exceeds n: for n = 2, at 3 or more.
        while (Cadre->NbFeuilles <= n)
            Cadre->AddFeuille();
    }

    template <class T, class... Args> T* Place(int k, int feuille, float x, float y, Args... args) {
        Feuilles(feuille);
        auto* e = new T(TPoint(0, 0), Feuille(feuille), Cadre->pFenListe, &TabLElt[k], args...);
        // The constructor's TPoint is a placeholder; the float position, such as 2.7, is set here
        // before the list receives the element.
        e->Setp2Param(TPointf(x, y));
        TabLElt[k].Append(e);
        // Kite k needs a count of at least k + 1; placing on a lower kite later never shrinks it.
        nbCV = std::max(nbCV, k + 1);
        return e;
    }

    TPt* Point(int k, int feuille, float x, float y, float t) {
        TPt* e = Place<TPt>(k, feuille, x, y);
        e->Set(0, ContrainteTemps, t);
        return e;
    }

    TSegment* Segment(int k, int feuille, float x, float y, float t, int contrainte = ContrainteTemps) {
        TSegment* e = Place<TSegment>(k, feuille, x, y);
        e->Set(0, contrainte, t, 0.4f);
        return e;
    }

    static std::string Contenu(const std::string& chemin) {
        std::string octets;
        // Not an ASSERT, which would need a void function; after a failure the caller still gets a
        // string.
        EXPECT_TRUE(LitFichier(chemin, octets)) << chemin;
        return octets;
    }

    // 4 KiB of bytes that make no text, NULs among them.
    static std::string Binaire() {
        std::string octets;
        // 251 is prime, so the bytes run through 0 to 250 in a fixed scrambled order (0, 138,
        // 25...), with a NUL every 251 bytes.
        for (int i = 0; i < 4096; ++i)
            octets += static_cast<char>((i * 7919) % 251);
        return octets;
    }

    static void Ecrit(const std::string& chemin, const std::string& octets) {
        ASSERT_TRUE(EcritFichierSur(chemin, [&](int fichier) { EcritTexte(fichier, octets); }));
    }

    std::string Statut() const { return Cadre->StatusBar->GetText(); }

    // The records of one kind of modal, in order.
    static std::vector<TInteractionSeam::TRecord> Demandes(const std::string& kind) {
        std::vector<TInteractionSeam::TRecord> r;
        for (const auto& record : TInteractionSeam::Records())
            if (record.kind == kind)
                r.push_back(record);
        return r;
    }

    std::filesystem::path Dossier;
};
