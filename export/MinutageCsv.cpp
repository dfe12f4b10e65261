/*
 * Turns the element table into CSV text and hands it to the export writer. The tempo and the calls
 * are rebuilt from the sidecar's sections at each write, and TableElements lays out the rows from
 * them. The header and the rows share one line builder, which does the quoting and the line ends.
 */
#include "export/MinutageCsv.h"

#include "export/EcritureExport.h"
#include "files/TAnnexeRoutine.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"

namespace {

std::string Champ(const std::string& texte) {
    if (texte.find_first_of(",\"\r\n") == std::string::npos)
        return texte;
    // An inner quote is doubled inside the wrapping pair: a"b becomes "a""b".
    std::string c = "\"";
    for (char ch : texte) {
        if (ch == '"')
            c += '"';
        c += ch;
    }
    return c + '"';
}

void AjouteLigne(std::string& csv, const std::vector<std::string>& champs) {
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i)
            csv += ',';
        csv += Champ(champs[i]);
    }
    csv += "\r\n";
}

} // namespace

std::string TexteMinutageCsv(const std::vector<TLigneElement>& lignes) {
    std::string csv;
    // These twelve names must stay in the order of the twelve values built for each row below;
    // nothing checks that they match.
    AjouteLigne(csv, {"cv", "element", "genre", "feuille", "debut_cs", "fin_cs", "duree_cs", "debut", "fin",
                      "mesure", "reglage", "appels"});
    for (const TLigneElement& l : lignes)
        AjouteLigne(csv, {std::to_string(l.CV), std::to_string(l.Numero), l.Genre, std::to_string(l.Feuille),
                          std::to_string(l.DebutCs), std::to_string(l.FinCs), std::to_string(l.DureeCs()),
                          TexteMinutage(l.DebutCs), TexteMinutage(l.FinCs), l.Mesure, l.Reglage,
                          TexteAppels(l.Appels)});
    return csv;
}

std::string EcritMinutageCsv(const std::string& chemin) {
    const TCarteTempo tempo = TCarteTempo::DepuisSection(AnnexeRoutine.Section("tempo"));
    return EcritExport(chemin, TexteMinutageCsv(TableElements(tempo, TAppels::DepuisSection(AnnexeRoutine.Section("appels")))));
}
