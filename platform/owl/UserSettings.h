#pragma once

#include <memory>
#include <string>

class QSettings;

// The user's settings of the program (~/.config/voltige/voltige.conf, after XDG_CONFIG_HOME), the
// one thing it keeps between runs with its recovery copy.
std::unique_ptr<QSettings> UserSettings();

// A whole number among the settings ("Groupe/Cle"); defaut when it is missing, unreadable or not
// above 0.
long long UserSettingCount(const std::string& key, long long defaut);

// The folder of the program's own files in the user's data (~/.local/share/voltige, after
// XDG_DATA_HOME), made when missing.
std::string UserDataFolder();
