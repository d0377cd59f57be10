#pragma once
// The player's settings as the game's parts use them: the language, the
// display size and the window's place, kept in the file that Qt's settings
// used before ($XDG_CONFIG_HOME/KORVALIS/KORVALIS.conf, else
// ~/.config/KORVALIS/KORVALIS.conf), read and written by the rules of every
// file the game writes (state/SettingsFile.h). Settings that cannot be read
// or written are said once on stderr, and the game plays on with its
// defaults: they never stop it from starting, playing or ending.
#include "state/SettingsFile.h"

#include <QString>
#include <QVariant>

class Settings {
public:
    // The player's settings file.
    Settings();
    // The settings in `path` (the tests' own files).
    explicit Settings(const QString& path);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QString fileName() const;
    bool contains(const QString& key) const;
    // A point as a QPoint, everything else as its text.
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes the changes (also done when the settings go).
    void sync();

    // Where the player's settings live.
    static QString playersFile();

private:
    void tell(const std::string& problem);

    bool told_ = false;  // a problem was said on stderr
    SettingsFile file_;
};
