#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <string>
#include <vector>

// The rows of a CSV file as Python's csv module reads it (RFC 4180, UTF-8 strictly decoded); no
// row at all when Python fails on it.
inline std::vector<std::vector<std::string>> LitCsvPython(const std::string& chemin) {
    QProcess p;
    p.start("python3", {"-c",
                        "import csv, json, sys\n"
                        "with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:\n"
                        "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                        QString::fromStdString(chemin)});
    p.waitForFinished(60000);
    std::vector<std::vector<std::string>> lignes;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return lignes;
    for (const QJsonValue& ligne : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        lignes.emplace_back();
        for (const QJsonValue& champ : ligne.toArray())
            lignes.back().push_back(champ.toString().toStdString());
    }
    return lignes;
}
