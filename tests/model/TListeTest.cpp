/*
 * Pins down a linked list that has a sentinel at each end, Debut and Fin, and a cursor, pCourant,
 * which many operations move as a side effect. The table test runs one operation per row on a
 * fresh list a, b, c, then compares the answer, the cursor and the order of the nodes. The other
 * tests cover the empty list, removal during a walk, stored positions, moving one list into
 * another, and destruction. A list deletes the nodes it holds, so they are made with new.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/TListe.h"

namespace {

// The count is shared by all the nodes and keeps growing from test to test, so a test that relies
// on it must first set it to 0.
struct TNoeudNomme : TNoeud {
    explicit TNoeudNomme(std::string n) : Nom(std::move(n)) {}
    ~TNoeudNomme() override { ++Detruits; }
    std::string Nom;
    static int Detruits;
};
int TNoeudNomme::Detruits = 0;

// The list a, b, c with named nodes, and a node of another list.
struct ListeABC {
    // The list owns a, b and c; the pointers kept here only watch them, and dangle once a test
    // removes the node. x stands for a node that is absent from l.
    ListeABC() {
        for (const char* nom : {"a", "b", "c"})
            l.Append(new TNoeudNomme(nom));
        a = l.GetPt(0);
        b = l.GetPt(1);
        c = l.GetPt(2);
        autre.Append(new TNoeudNomme("x"));
        x = autre.Init2();
    }
    std::string Nom(const TNoeud* n) const {
        if (!n)
            return "null";
        // The sentinels are ruled out before the cast, since they are not TNoeudNomme and have no
        // Nom.
        if (n == l.pDebut)
            return "Debut";
        if (n == l.pFin)
            return "Fin";
        return static_cast<const TNoeudNomme*>(n)->Nom;
    }
    // Follows the links directly instead of calling Init and Suivant, which would move the cursor
    // under test.
    std::string Ordre() const {
        std::string s;
        for (const TNoeud* n = l.Debut.pSuivant; n != l.pFin; n = n->pSuivant)
            s += Nom(n);
        return s;
    }
    TListe l;
    TListe autre;
    TNoeud* a;
    TNoeud* b;
    TNoeud* c;
    TNoeud* x;
};

struct CasCurseur {
    const char* operation;
    const char* curseurAvant;
    std::function<TNoeud*(ListeABC&)> action;
    const char* resultat;
    const char* curseurApres;
    const char* ordre;
};

// An operation that answers nothing.
std::function<TNoeud*(ListeABC&)> Fait(std::function<void(ListeABC&)> action) {
    // The action is captured by copy because the returned function outlives this call. The null it
    // answers reads as "null" in the table.
    return [action](ListeABC& f) -> TNoeud* {
        action(f);
        return nullptr;
    };
}

TNoeud* Nouveau() {
    return new TNoeudNomme("n");
}

void PlaceCurseur(ListeABC& f, const std::string& ou) {
    if (ou == "Debut")
        f.l.pCourant = f.l.pDebut;
    else if (ou == "Fin")
        f.l.pCourant = f.l.pFin;
    else
        f.l.pCourant = ou == "a" ? f.a : ou == "b" ? f.b : f.c;
}

} // namespace

TEST(TListe, OperationsLeaveTheCursorAsTabled) {
    // Init and VaFin move the cursor, while Init2 and VaFin2 only answer. Stepping off the end
    // with Suivant() answers the sentinel, and null only from there on, whereas Suivant(node)
    // answers null for the last node. A search that fails leaves the cursor on Fin. Insere(n)
    // keeps the cursor where it was, but Insere(n, b) leaves it on Fin. Supprime puts it on the
    // node before the one removed, which is Debut when the first goes.
    const CasCurseur cas[] = {
        {"Init", "c", [](ListeABC& f) { return f.l.Init(); }, "a", "a", "abc"},
        {"Init2", "c", [](ListeABC& f) { return f.l.Init2(); }, "a", "c", "abc"},
        {"VaFin", "a", [](ListeABC& f) { return f.l.VaFin(); }, "c", "c", "abc"},
        {"VaFin2", "a", [](ListeABC& f) { return f.l.VaFin2(); }, "c", "a", "abc"},
        {"Premier", "b", [](ListeABC& f) { return f.l.Premier(); }, "a", "b", "abc"},
        {"Dernier", "b", [](ListeABC& f) { return f.l.Dernier(); }, "c", "b", "abc"},
        {"Suivant past the last", "c", [](ListeABC& f) { return f.l.Suivant(); }, "Fin", "Fin", "abc"},
        {"Suivant on Fin", "Fin", [](ListeABC& f) { return f.l.Suivant(); }, "null", "Fin", "abc"},
        {"Precedent before the first", "a", [](ListeABC& f) { return f.l.Precedent(); }, "Debut", "Debut",
         "abc"},
        {"Precedent on Debut", "Debut", [](ListeABC& f) { return f.l.Precedent(); }, "null", "Debut", "abc"},
        {"Suivant(b)", "a", [](ListeABC& f) { return f.l.Suivant(f.b); }, "c", "c", "abc"},
        {"Suivant(last)", "a", [](ListeABC& f) { return f.l.Suivant(f.c); }, "null", "Fin", "abc"},
        {"Suivant(absent)", "a", [](ListeABC& f) { return f.l.Suivant(f.x); }, "null", "Fin", "abc"},
        {"Precedent(b)", "c", [](ListeABC& f) { return f.l.Precedent(f.b); }, "a", "a", "abc"},
        {"Precedent(first)", "c", [](ListeABC& f) { return f.l.Precedent(f.a); }, "null", "Debut", "abc"},
        {"Precedent(absent)", "a", [](ListeABC& f) { return f.l.Precedent(f.x); }, "null", "Fin", "abc"},
        {"Existe(b)", "a", [](ListeABC& f) { return f.l.Existe(f.b) ? f.b : nullptr; }, "b", "b", "abc"},
        {"Existe(absent)", "a", [](ListeABC& f) { return f.l.Existe(f.x) ? f.x : nullptr; }, "null", "Fin",
         "abc"},
        {"GetPt(1)", "c", [](ListeABC& f) { return f.l.GetPt(1); }, "b", "c", "abc"},
        {"GetPt(nb)", "b", [](ListeABC& f) { return f.l.GetPt(3); }, "null", "b", "abc"},
        {"GetPt(-1)", "b", [](ListeABC& f) { return f.l.GetPt(-1); }, "null", "b", "abc"},
        {"Ajoute", "b", Fait([](ListeABC& f) { f.l.Ajoute(Nouveau()); }), "null", "b", "nabc"},
        {"Insere before cursor", "b", Fait([](ListeABC& f) { f.l.Insere(Nouveau()); }), "null", "b", "anbc"},
        {"Insere on Fin appends", "Fin", Fait([](ListeABC& f) { f.l.Insere(Nouveau()); }), "null", "Fin",
         "abcn"},
        {"Insere on Debut", "Debut", Fait([](ListeABC& f) { f.l.Insere(Nouveau()); }), "null", "Debut",
         "nabc"},
        {"Insere(n, b)", "a", Fait([](ListeABC& f) { f.l.Insere(Nouveau(), f.b); }), "null", "Fin", "anbc"},
        {"Insere(n, pFin)", "a", Fait([](ListeABC& f) { f.l.Insere(Nouveau(), f.l.pFin); }), "null", "Fin",
         "abcn"},
        {"Append", "a", Fait([](ListeABC& f) { f.l.Append(Nouveau()); }), "null", "Fin", "abcn"},
        {"Supprime()", "b", Fait([](ListeABC& f) { f.l.Supprime(); }), "null", "a", "ac"},
        {"Supprime() of the first", "a", Fait([](ListeABC& f) { f.l.Supprime(); }), "null", "Debut", "bc"},
        {"Supprime() on Fin", "Fin", Fait([](ListeABC& f) { f.l.Supprime(); }), "null", "Fin", "abc"},
        {"Supprime() on Debut", "Debut", Fait([](ListeABC& f) { f.l.Supprime(); }), "null", "Debut", "abc"},
        {"Supprime(c)", "a", Fait([](ListeABC& f) { f.l.Supprime(f.c); }), "null", "b", "ab"},
        {"Supprime(absent)", "a", Fait([](ListeABC& f) { f.l.Supprime(f.x); }), "null", "Fin", "abc"},
        {"Vide", "b", Fait([](ListeABC& f) { f.l.Vide(); }), "null", "Fin", ""},
    };
    for (const CasCurseur& c : cas) {
        SCOPED_TRACE(c.operation);
        // A new list for each row, since many of the operations change it.
        ListeABC f;
        PlaceCurseur(f, c.curseurAvant);
        TNoeud* resultat = c.action(f);
        EXPECT_EQ(f.Nom(resultat), c.resultat);
        EXPECT_EQ(f.Nom(f.l.GetNoeudCourant()), c.curseurApres);
        EXPECT_EQ(f.Ordre(), c.ordre);
        // Each node's name is one letter, so the length of the expected order is also the expected
        // count: "nabc" gives 4.
        EXPECT_EQ(f.l.nbNoeud(), static_cast<int>(std::string(c.ordre).size()));
        // Inserted nodes must also name this list as their owner. The loop ends because GetSuivant
        // answers null after the last node, not the sentinel.
        for (TNoeud* n = f.l.Init2(); n; n = n->GetSuivant())
            EXPECT_EQ(n->GetpListe(), &f.l);
    }
}

TEST(TListe, NewListIsEmptyWithTheCursorOnFin) {
    TListe l;
    EXPECT_TRUE(l.IsVide());
    EXPECT_TRUE(l.IsFin());
    EXPECT_EQ(l.nbNoeud(), 0);
    EXPECT_EQ(l.Init2(), nullptr);
    EXPECT_EQ(l.Premier(), nullptr);
    EXPECT_EQ(l.Dernier(), nullptr);
    EXPECT_EQ(l.VaFin2(), nullptr);
    // The sentinel has no position, and asking for it does not number the list: IndexAJour stays
    // false.
    EXPECT_EQ(l.GetIndex(l.pFin), -1);
    EXPECT_FALSE(l.IndexAJour);
    EXPECT_EQ(l.Init(), nullptr);
    EXPECT_TRUE(l.IsFin());
    // VaFin on an empty list answers the head sentinel, not null.
    EXPECT_EQ(l.VaFin(), l.pDebut);
    EXPECT_TRUE(l.IsDebut());

    TNoeud* n = new TNoeudNomme("n");
    l.Insere(n, l.pFin);
    EXPECT_EQ(l.Init2(), n);
    EXPECT_TRUE(l.IsPremier(n));
    EXPECT_TRUE(l.IsDernier(n));
    // The neighbours are the two sentinels here, and both are answered as null.
    EXPECT_EQ(n->GetSuivant(), nullptr);
    EXPECT_EQ(n->GetPrecedent(), nullptr);
}

TEST(TListe, InsertBeforeANodeOfAnotherListInsertsNothing) {
    ListeABC f;
    // On the stack, because the refused insertion must leave the node with the caller; a list that
    // took it would later delete it.
    TNoeudNomme n("n");
    f.l.Insere(&n, f.x);
    EXPECT_EQ(f.Ordre(), "abc");
    EXPECT_EQ(n.GetpListe(), nullptr);
    EXPECT_TRUE(f.l.IsFin());
}

TEST(TListe, WalkingWhileRemovingVisitsEveryNode) {
    ListeABC f;
    std::string vus;
    // Removing a puts the cursor back on Debut, so the step that follows reaches b; removing b
    // does the same, and the next step reaches c. If Supprime moved forward instead, this loop
    // would skip a node.
    for (f.l.Init(); !f.l.IsFin(); f.l.Suivant()) {
        vus += f.Nom(f.l.GetNoeudCourant());
        if (f.l.GetNoeudCourant() == f.a || f.l.GetNoeudCourant() == f.b)
            f.l.Supprime();
    }
    EXPECT_EQ(vus, "abc");
    EXPECT_EQ(f.Ordre(), "c");
}

TEST(TListe, PositionsAreComputedOnceAfterEachChange) {
    ListeABC f;
    f.l.pCourant = f.b;
    // The first question numbers all the nodes and sets IndexAJour, without moving the cursor from
    // b.
    EXPECT_EQ(f.l.GetIndex(f.c), 2);
    EXPECT_TRUE(f.l.IndexAJour);
    EXPECT_EQ(f.l.GetNoeudCourant(), f.b);
    // Without a change the stored position is answered as it is: no walk.
    f.c->Index = 42;
    EXPECT_EQ(f.l.GetIndex(f.c), 42);

    f.l.Ajoute(new TNoeudNomme("n"));
    EXPECT_FALSE(f.l.IndexAJour);
    // The order is now n, a, b, c. The change made the numbering stale, so it is done again and
    // the 42 written by hand gives way to 3.
    EXPECT_EQ(f.l.GetIndex(f.c), 3);
    EXPECT_EQ(f.l.GetIndex(f.a), 1);
    f.l.Supprime(f.a);
    EXPECT_EQ(f.l.GetIndex(f.x), -1);
    // With a gone the order is n, b, c, which puts b at 1; the node of the other list still
    // answers -1.
    EXPECT_EQ(f.l.GetIndex(f.b), 1);
}

TEST(TListe, LookupsByPositionStayRightAcrossChanges) {
    ListeABC f;
    EXPECT_EQ(f.Nom(f.l.GetPt(2)), "c");
    EXPECT_EQ(f.Nom(f.l.GetPt(1)), "b"); // behind the last lookup
    // The removal leaves b, c, so position 1 is c; with n added in front it is b again. A place
    // remembered from an earlier lookup must not outlive such a change.
    f.l.Supprime(f.a);
    EXPECT_EQ(f.Nom(f.l.GetPt(1)), "c");
    f.l.Ajoute(new TNoeudNomme("n"));
    EXPECT_EQ(f.Nom(f.l.GetPt(1)), "b");
    EXPECT_EQ(f.Nom(f.l.GetPt(2)), "c");
    // Vide deletes the nodes, so a lookup that still started from a remembered one would read
    // freed memory.
    f.l.Vide();
    f.l.Append(new TNoeudNomme("z"));
    EXPECT_EQ(f.Nom(f.l.GetPt(0)), "z");
    EXPECT_EQ(f.l.GetPt(1), nullptr);
}

TEST(TListe, InsereListeMovesEveryNodeAndLeavesTheSourceReusable) {
    ListeABC f;
    TListe l2;
    l2.Append(new TNoeudNomme("x"));
    l2.Append(new TNoeudNomme("y"));
    TNoeud* x = l2.Premier();
    f.l.pCourant = f.a;

    // The nodes are relinked, not copied: x is the same object afterwards, now owned by f.l. The
    // cursor stays on a, and c moves from position 2 to 4.
    EXPECT_TRUE(f.l.InsereListe(&l2, f.b));
    EXPECT_EQ(f.Ordre(), "axybc");
    EXPECT_EQ(f.l.nbNoeud(), 5);
    EXPECT_EQ(f.l.GetNoeudCourant(), f.a);
    EXPECT_EQ(x->GetpListe(), &f.l);
    EXPECT_EQ(f.l.GetIndex(f.c), 4);
    EXPECT_TRUE(l2.IsVide());
    EXPECT_TRUE(l2.IsFin());
    EXPECT_EQ(l2.nbNoeud(), 0);

    l2.Append(new TNoeudNomme("z"));
    // A null place means the end of the list.
    EXPECT_TRUE(f.l.InsereListe(&l2, nullptr));
    EXPECT_EQ(f.Ordre(), "axybcz");
    // Checks the backward link at the joint, which the forward walk in Ordre does not see.
    EXPECT_EQ(f.l.Dernier()->GetPrecedent(), f.c);

    // The source was emptied by the call before, so there is nothing to move: the answer is false
    // and the order stays.
    EXPECT_FALSE(f.l.InsereListe(&l2, nullptr));
    EXPECT_EQ(f.Ordre(), "axybcz");
}

TEST(TListe, TheListDestroysItsNodes) {
    TNoeudNomme::Detruits = 0;
    {
        ListeABC f;
        // Removing b makes 1, and Vide adds a and c for 3. The end of the block destroys n and x,
        // which makes 5.
        f.l.Supprime(f.b);
        EXPECT_EQ(TNoeudNomme::Detruits, 1);
        f.l.Vide();
        EXPECT_EQ(TNoeudNomme::Detruits, 3);
        f.l.Append(new TNoeudNomme("n"));
    }
    // The new node and the other list's node go with their lists.
    EXPECT_EQ(TNoeudNomme::Detruits, 5);
}
