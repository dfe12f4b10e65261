// Writes the kite models CV<team>_<kite>.x and the backdrop Nuages.bmp into a folder.
//
// A kite's frame origin is its flying point; the nose points along +y, the sail lies in the
// x-y plane and its front faces -z, towards the pilot and the default camera. The lowest point
// (the tail) is 2.7 below the origin and the wing tips about 5 from it, the heights of a kite
// landed flat or on one tip. Faces turn clockwise seen from the front (left-handed axes); each
// sail face is written for both sides.

#include <QColor>
#include <QImage>
#include <QVector3D>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float Pi = 3.14159265f;

struct TMateriau {
    const char* Nom;
    QVector3D Couleur;
};

struct TTriangle {
    QVector3D P[3];
    int Materiau;
};

// The sheet colours of the six kites.
const QVector3D CouleursCV[6] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}};
const QVector3D Blanc{0.95f, 0.95f, 0.95f};
const QVector3D Gris{0.18f, 0.18f, 0.2f};

enum { Voile, Decor, Fourreau };

// One cut: the right half of the sail between its leading edge (nose to tip, taken at s in
// 0..1) and the inner chain through its corners (nose down the spine, then the trailing edge
// out to the tip).
struct TCoupe {
    std::function<QVector3D(float)> BordAttaque;
    std::vector<QVector3D> Interieur;
    float Diedre;   // how far the tips come forward
    float Creux;    // how far the sail billows back between its edges
    std::function<int(float s, float v)> Panneau; // material of a cell, s along, v across 0..1
};

QVector3D Lerp(const QVector3D& a, const QVector3D& b, float t) {
    return a + (b - a) * t;
}

// n + 1 points along a polyline, its corners among them, spaced about evenly.
std::vector<QVector3D> Echantillons(const std::vector<QVector3D>& coins, int n) {
    const int segments = int(coins.size()) - 1;
    float total = 0;
    for (int k = 0; k < segments; ++k)
        total += (coins[k + 1] - coins[k]).length();
    std::vector<int> parts(segments);
    int reste = n;
    for (int k = 0; k < segments; ++k) {
        parts[k] = std::max(1, int(std::lround(n * (coins[k + 1] - coins[k]).length() / total)));
        reste -= parts[k];
    }
    // What rounding left over goes to the longest piece.
    parts[std::max_element(parts.begin(), parts.end()) - parts.begin()] += reste;
    std::vector<QVector3D> points{coins[0]};
    for (int k = 0; k < segments; ++k)
        for (int i = 1; i <= parts[k]; ++i)
            points.push_back(Lerp(coins[k], coins[k + 1], float(i) / parts[k]));
    return points;
}

// Delta stunt kites: nose at (0, nose), tips at (demiEnvergure, pointe), tail at (0, -2.7),
// trailing edge through the given points from the tail to the tip.
std::function<QVector3D(float)> BordDelta(float nez, float demiEnvergure, float pointe, float courbe) {
    return [=](float s) {
        // A slight outward curve of the leading edge near the nose.
        const QVector3D droite = Lerp({0, nez, 0}, {demiEnvergure, pointe, 0}, s);
        return droite + QVector3D(0, courbe * std::sin(Pi * s), 0);
    };
}

TCoupe Coupe(int team) {
    switch (team) {
    case 1: // classic delta, white chevron across the wings
        return {BordDelta(1.9f, 4.8f, -1.9f, 0.1f),
                std::vector<QVector3D>{{0, 1.9f, 0}, {0, -2.7f, 0}, {0.6f, -2.2f, 0}, {2.6f, -2.05f, 0}, {4.8f, -1.9f, 0}},
                1.0f, 0.25f,
                [](float, float v) { return v < 0.15f ? Fourreau : (v > 0.45f && v < 0.65f) ? Decor : Voile; }};
    case 2: // swept delta with a scalloped trailing edge and white tips
        return {BordDelta(1.8f, 4.8f, -2.2f, 0.1f),
                std::vector<QVector3D>{{0, 1.8f, 0}, {0, -2.7f, 0}, {0.8f, -2.1f, 0}, {1.75f, -2.45f, 0}, {2.8f, -2.0f, 0},
                                       {3.85f, -2.3f, 0}, {4.8f, -2.2f, 0}},
                1.2f, 0.3f, [](float s, float v) { return v < 0.15f ? Fourreau : s > 0.8f ? Decor : Voile; }};
    case 3: // wide, narrow-chord delta with a deep tail notch and a white nose
        return {BordDelta(1.3f, 5.0f, -1.6f, 0.1f),
                std::vector<QVector3D>{{0, 1.3f, 0}, {0, -1.8f, 0}, {0.5f, -2.7f, 0}, {1.4f, -1.9f, 0}, {5.0f, -1.6f, 0}},
                0.9f, 0.2f, [](float s, float v) { return v < 0.15f ? Fourreau : s < 0.15f ? Decor : Voile; }};
    case 4: // quad-line kite: wide leading edge curved in an arc, short scalloped chord, white band
        return {[](float s) {
                    const float x = 5.2f * s;
                    return QVector3D(x, 0.9f - 1.4f * s * s, 0);
                },
                std::vector<QVector3D>{{0, 0.9f, 0}, {0, -2.7f, 0}, {0.9f, -2.4f, 0}, {1.8f, -2.7f, 0}, {2.7f, -2.4f, 0},
                                       {3.6f, -2.65f, 0}, {4.5f, -2.3f, 0}, {5.2f, -1.5f, 0}, {5.2f, -0.5f, 0}},
                1.6f, 0.35f,
                [](float, float v) { return v < 0.15f ? Fourreau : (v > 0.45f && v < 0.65f) ? Decor : Voile; }};
    default: // wide-nosed delta with a convex trailing edge and a white leading edge
        return {BordDelta(1.3f, 4.9f, -1.9f, 0.2f),
                std::vector<QVector3D>{{0, 1.3f, 0}, {0, -2.7f, 0}, {1.6f, -2.55f, 0}, {3.3f, -2.3f, 0}, {4.9f, -1.9f, 0}},
                1.1f, 0.25f, [](float, float v) { return v < 0.15f ? Decor : Voile; }};
    }
}

void AjouteFace(std::vector<TTriangle>& faces, QVector3D a, QVector3D b, QVector3D c, int materiau) {
    QVector3D n = QVector3D::crossProduct(b - a, c - a);
    if (n.length() < 1e-5f)
        return;
    // Front first: its normal must face -z.
    if (n.z() > 0)
        std::swap(b, c);
    faces.push_back({{a, b, c}, materiau});
    faces.push_back({{a, c, b}, materiau});
}

std::vector<TTriangle> Cerf(int team) {
    const TCoupe coupe = Coupe(team);
    constexpr int N = 20; // along the edges
    constexpr int M = 5;  // across the sail
    const float demiEnvergure = coupe.BordAttaque(1).x();
    const std::vector<QVector3D> chaine = Echantillons(coupe.Interieur, N);
    auto point = [&](int i, int j, float signe) {
        const float s = float(i) / N;
        const float v = float(j) / M;
        const QVector3D bord = coupe.BordAttaque(s), interieur = chaine[i];
        const QVector3D p = Lerp(bord, interieur, v);
        // The billow fades where the edges meet.
        const float corde = std::min((bord - interieur).length() / 3.0f, 1.0f);
        const float z = -coupe.Diedre * std::fabs(p.x()) / demiEnvergure + coupe.Creux * corde * std::sin(Pi * v);
        return QVector3D(signe * p.x(), p.y(), z);
    };
    std::vector<TTriangle> faces;
    for (float signe : {1.0f, -1.0f})
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < M; ++j) {
                const QVector3D a = point(i, j, signe), b = point(i + 1, j, signe);
                const QVector3D c = point(i + 1, j + 1, signe), d = point(i, j + 1, signe);
                const int m = coupe.Panneau((i + 0.5f) / N, (j + 0.5f) / M);
                AjouteFace(faces, a, b, c, m);
                AjouteFace(faces, a, c, d, m);
            }
    return faces;
}

std::string Nombre(float f) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.6f", std::fabs(f) < 5e-7f ? 0.0f : f);
    return texte;
}

std::string Couleur(const QVector3D& c) {
    return Nombre(c.x()) + ";" + Nombre(c.y()) + ";" + Nombre(c.z());
}

bool EcritModele(const std::string& chemin, int team, int kite) {
    const std::vector<TTriangle> faces = Cerf(team);
    const TMateriau materiaux[3] = {{"Voile", CouleursCV[kite - 1]}, {"Decor", Blanc}, {"Fourreau", Gris}};
    FILE* f = std::fopen(chemin.c_str(), "w");
    if (!f)
        return false;
    std::fprintf(f, "xof 0303txt 0032\n\n");
    std::fprintf(f, "Frame FRAME_CV%d {\n FrameTransformMatrix {\n  1.000000,0.000000,0.000000,0.000000,"
                    "0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,"
                    "0.000000,0.000000,0.000000,1.000000;;\n }\n",
                 kite);
    for (int m = 0; m < 3; ++m) {
        std::vector<const TTriangle*> liste;
        for (const TTriangle& t : faces)
            if (t.Materiau == m)
                liste.push_back(&t);
        if (liste.empty())
            continue;
        // Corners shared between faces are written once.
        std::vector<std::string> sommets;
        std::map<std::string, size_t> index;
        std::vector<size_t> coins;
        for (const TTriangle* t : liste)
            for (const QVector3D& p : t->P) {
                const std::string texte = Nombre(p.x()) + ";" + Nombre(p.y()) + ";" + Nombre(p.z()) + ";";
                const auto [it, nouveau] = index.emplace(texte, sommets.size());
                if (nouveau)
                    sommets.push_back(texte);
                coins.push_back(it->second);
            }
        std::fprintf(f, " Mesh %s_CV%d {\n  %zu;\n", materiaux[m].Nom, kite, sommets.size());
        for (size_t i = 0; i < sommets.size(); ++i)
            std::fprintf(f, "  %s%s\n", sommets[i].c_str(), i + 1 == sommets.size() ? ";" : ",");
        std::fprintf(f, "  %zu;\n", liste.size());
        for (size_t i = 0; i < liste.size(); ++i)
            std::fprintf(f, "  3;%zu,%zu,%zu;%s\n", coins[3 * i], coins[3 * i + 1], coins[3 * i + 2],
                         i + 1 == liste.size() ? ";" : ",");
        std::fprintf(f, "  MeshMaterialList {\n   1;\n   %zu;\n", liste.size());
        for (size_t i = 0; i < liste.size(); ++i)
            std::fprintf(f, "   0%s\n", i + 1 == liste.size() ? ";" : ",");
        // The material is written in place: the reader resolves references by name poorly.
        const TMateriau& mat = materiaux[m];
        std::fprintf(f,
                     "   Material %s {\n    %s;1.000000;;\n    0.000000;\n    0.000000;0.000000;0.000000;;\n"
                     "    %s;;\n   }\n  }\n }\n",
                     mat.Nom, Couleur(mat.Couleur).c_str(), Couleur(mat.Couleur * 0.3f).c_str());
    }
    std::fprintf(f, "}\n");
    return std::fclose(f) == 0;
}

// Smooth value noise in 0..1, periodic in x over the image width.
float Bruit(float x, float y, int periode, unsigned graine) {
    auto hasard = [&](int i, int j) {
        i = ((i % periode) + periode) % periode;
        unsigned h = unsigned(i) * 374761393u + unsigned(j) * 668265263u + graine * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
    };
    const int i = int(std::floor(x)), j = int(std::floor(y));
    const float fx = x - i, fy = y - j;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float haut = hasard(i, j) + (hasard(i + 1, j) - hasard(i, j)) * sx;
    const float bas = hasard(i, j + 1) + (hasard(i + 1, j + 1) - hasard(i, j + 1)) * sx;
    return haut + (bas - haut) * sy;
}

// A light sky, deeper blue at the top, with soft white clouds thinning towards the horizon.
QImage Nuages(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    const QVector3D zenith(0.52f, 0.70f, 0.90f), horizon(0.80f, 0.88f, 0.96f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = float(y) / (h - 1);
            QVector3D ciel = Lerp(zenith, horizon, std::pow(v, 0.8f));
            float n = 0, amplitude = 0.5f;
            for (int octave = 0; octave < 5; ++octave) {
                const int periode = 6 << octave;
                n += amplitude * Bruit(x * periode / float(w), y * periode / float(w) * 1.8f, periode, 7 + octave);
                amplitude *= 0.5f;
            }
            const float densite = std::clamp((n - 0.48f) * 3.2f, 0.0f, 1.0f) * (0.35f + 0.65f * (1 - v));
            // The underside of a cloud is a little grey.
            const QVector3D nuage = Lerp({1, 1, 1}, {0.82f, 0.85f, 0.9f}, std::clamp((n - 0.55f) * 2.5f, 0.0f, 1.0f));
            const QVector3D c = Lerp(ciel, nuage, densite * 0.85f);
            image.setPixel(x, y, qRgb(int(c.x() * 255), int(c.y() * 255), int(c.z() * 255)));
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    const std::string dossier = argv[1];
    for (int team = 1; team <= 5; ++team)
        for (int kite = 1; kite <= 6; ++kite) {
            const std::string chemin = dossier + "/CV" + std::to_string(team) + "_" + std::to_string(kite) + ".x";
            if (!EcritModele(chemin, team, kite)) {
                std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
                return 1;
            }
        }
    if (!Nuages(1024, 512).save(QString::fromStdString(dossier + "/Nuages.bmp"), "BMP")) {
        std::fprintf(stderr, "cannot write Nuages.bmp\n");
        return 1;
    }
    return 0;
}
