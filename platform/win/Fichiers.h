#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Files by name: read whole, and written so that a failure never destroys the previous file.

// The whole content of a file; false when it cannot be opened or read.
bool LitFichier(const std::string& chemin, std::string& octets);

// chemin from the root, as the current folder makes it now ("." and ".." resolved, links kept).
std::string CheminAbsolu(const std::string& chemin);

// What tells one state of a file from the next: its size and the time of its last change, as text;
// empty when there is no such file.
std::string EmpreinteFichier(const std::string& chemin);

// Writes the file chemin with ecrit, which writes through EcritTexte to the file number it is
// given, numbers in the C locale. What it writes is gathered in memory, then written beside the
// target at once, and replaces it only once complete; on any failure (a target marked read-only
// included) the previous file is left as it was.
bool EcritFichierSur(const std::string& chemin, const std::function<void(int)>& ecrit);
// Why the last failed EcritFichierSur or EcritFichierPrive of this thread failed: the error number
// of the system call that failed (EACCES for a target marked read-only), and the size of the file
// it was to write.
struct TEchecEcriture {
    int Erreur = 0;
    std::size_t Taille = 0;
};
const TEchecEcriture& DernierEchecEcriture();
// The same for a file that only its owner may read or write (mode 0600), whatever the umask and
// the mode of the file it replaces.
bool EcritFichierPrive(const std::string& chemin, const std::function<void(int)>& ecrit);

// Removes the temporary files that saves of chemin left beside it when their process ended
// before the rename (a kill, a crash): chemin.XXXXXX, older than this process. Every save does it
// first; the recovery copy's folder is seen to at start.
void SupprimeTemporairesPerimes(const std::string& chemin);

// What ecrit writes through EcritTexte to the file number it is given, appended to octets as it
// goes (ecrit may read octets between its writes), numbers in the C locale.
void EcritEnMemoire(const std::function<void(int)>& ecrit, std::string& octets);

// Writes all of texte to the file number fichier: a file being composed by EcritFichierSur, or a
// descriptor; false on failure.
bool EcritTexte(int fichier, std::string_view texte);
// The bytes of the file number fichier when it is being composed in memory (by EcritFichierSur or
// EcritEnMemoire), to append to; null for a descriptor.
std::string* TexteEnCours(int fichier);
