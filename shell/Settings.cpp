/*
 * Wraps SettingsFile in the small QSettings-like interface the shell uses, passing keys and values
 * over as std::string. Points are written in the @Point(x y) form, so files written by Qt's
 * settings still read back as a QPoint, and every other value is kept as its text. A file that
 * cannot be opened is reported once on stderr and the game keeps its defaults. Changes reach the
 * disk only on sync, which the destructor also runs.
 */
#include "shell/Settings.h"

#include <QFile>
#include <QPoint>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>

namespace {

SettingsFile open(const QString& path, std::optional<std::string>& problem) {
    return SettingsFile(QFile::encodeName(path).toStdString(), problem);
}

// How Qt's settings wrote a point, kept so either reads the other's file.
const QRegularExpression PointPattern(QStringLiteral("^@Point\\((-?\\d+) (-?\\d+)\\)$"));

}  // namespace

Settings::Settings() : Settings(playersFile()) {}

Settings::Settings(const QString& path)
    : file_([&] {
          std::optional<std::string> problem;
          SettingsFile file = open(path, problem);
          if (problem) {
              std::fprintf(stderr, "korvalis: the settings %s are not used (%s); the game plays on with its defaults\n",
                           QFile::encodeName(path).constData(), problem->c_str());
              // told_ is declared before file_, so it is already false when this lambda runs.
              // Setting it here keeps a later write failure on the same file from printing a
              // second message.
              told_ = true;
          }
          return file;
      }()) {}

QString Settings::playersFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KORVALIS/KORVALIS.conf");
}

QString Settings::fileName() const { return QFile::decodeName(QByteArray::fromStdString(file_.path())); }

bool Settings::contains(const QString& key) const { return file_.value(key.toStdString()).has_value(); }

QVariant Settings::value(const QString& key) const {
    const std::optional<std::string> text = file_.value(key.toStdString());
    if (!text) return {};
    const QString value = QString::fromStdString(*text);
    // Only a whole value in the exact form becomes a point: "@Point(-5 12)" gives QPoint(-5, 12),
    // while "@Point(1,2)" stays text.
    if (const QRegularExpressionMatch point = PointPattern.match(value); point.hasMatch())
        return QPoint(point.captured(1).toInt(), point.captured(2).toInt());
    return value;
}

void Settings::setValue(const QString& key, const QVariant& value) {
    QString text = value.toString();
    // Any other type is stored through toString, so a bool true reads back as the text "true".
    if (value.typeId() == QMetaType::QPoint) {
        const QPoint p = value.toPoint();
        text = QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    file_.set(key.toStdString(), text.toStdString());
}

void Settings::remove(const QString& key) { file_.remove(key.toStdString()); }

Settings::~Settings() { sync(); }

void Settings::sync() {
    std::string problem;
    if (!file_.write(problem)) tell(problem);
}

void Settings::tell(const std::string& problem) {
    // Only the first problem is printed, whether it came from opening or from writing.
    if (told_) return;
    told_ = true;
    std::fprintf(stderr, "korvalis: the settings %s cannot be written (%s); the game plays on without keeping them\n",
                 file_.path().c_str(), problem.c_str());
}
