#pragma once

class TListeCV;

// The 3D track of one kite as the elements write it (DirectX): one call per element, with the
// element's number for the builder's refusals. The demonstration's keyframe builder implements
// it. Headings are in degrees, 0 nose up, 90 nose to the right.
class TConstructeurCV {
public:
    // Finds the builder of a kite list's kite in the current scene, or null.
    using TRecherche = TConstructeurCV* (*)(const TListeCV* liste);

    // The builder of liste's kite in the current demonstration; null while no scene is built.
    static TConstructeurCV* DeLaDemo(const TListeCV* liste);
    // The demonstration says how its builders are found.
    static void SetRecherche(TRecherche recherche);

    virtual void Point(int num, float t, float x, float y) = 0;
    virtual void Segment(int num, float t, float x, float y, float dtVirage) = 0;
    virtual void SegRevo(int num, float t, float x, float y, float angle) = 0;
    virtual void Arc(int num, float t, float cx, float cy, float x, float y, bool sens) = 0;
    virtual void ArcRevo(int num, float t, float cx, float cy, float x, float y, bool sens, float angle) = 0;
    virtual void Derapage(int num, float t, float x, float y) = 0;
    virtual void Pose2(int num, float tArrivee, float t) = 0;
    virtual void PoseGauche(int num, float tArrivee, float t) = 0;
    virtual void PoseDroite(int num, float tArrivee, float t) = 0;
    virtual void AxelG(int num, float t, float duree) = 0;
    virtual void AxelD(int num, float t, float duree) = 0;
    virtual void Flat540G(int num, float t) = 0;
    virtual void Flat540D(int num, float t) = 0;
    virtual void Stop(int num, float t) = 0;
    virtual void Rot(int num, float t, float angle) = 0;
    virtual void Va(int num, float t, float x, float y, float z, float Zx, float Zy, float Zz, float Yx, float Yy,
                    float Yz) = 0;

protected:
    ~TConstructeurCV() = default;

private:
    inline static TRecherche Recherche = nullptr;
};
